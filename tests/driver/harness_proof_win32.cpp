// A small Windows program that stands in for the wizard while the harness is
// proved: it starts like the wizard (colour-depth check, save the adapter's
// ramp and refuse without one), and has the kinds of controls the driver
// must work: an edit box, push buttons, a message box, a non-automatic check
// box, a drop-down list, a "target" patch that repaints synchronously, and a
// message loop filter that sees Enter, Esc, Tab and Shift+Tab as characters.
#include <windows.h>

#include "common/app_globals_win32.h"
#include "engine/adapter_ramp.h"

namespace {

// Control ids are what GetDlgCtrlID returns for each child, so a driver selector that names an id
// finds the control carrying it.
enum {
    ID_ANSWER = 200,
    ID_BOX = 201,
    ID_ASK = 202,
    ID_TICK = 203,
    ID_LIST = 204,
    ID_HALF_RAMP = 205,
    ID_RED = 206,
    ID_TARGET = 105,
};

HINSTANCE instance;
HWND answerLabel, targetWindow;
COLORREF targetColor = RGB(0, 0, 0);
// Saved in WinMain before the message loop and loaded back on WM_DESTROY, so the adapter ends with
// the ramp it held at start, whatever Half Ramp loaded meanwhile.
GammaRamp startRamp;

HWND AddChild(HWND parent, const char* className, const char* text, DWORD style, int id, int x,
              int y, int width, int height) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, 0);
}

void CreateControls(HWND window) {
    answerLabel = AddChild(window, "static", "Answer: none", 0, ID_ANSWER, 10, 10, 300, 20);
    AddChild(window, "edit", "", ES_AUTOHSCROLL | WS_BORDER, ID_BOX, 10, 40, 300, 24);
    AddChild(window, "Button", "Ask", BS_PUSHBUTTON, ID_ASK, 320, 40, 80, 24);
    // BS_CHECKBOX does not tick itself: a click only sends BN_CLICKED, and ToggleTick flips the
    // state, so nothing changes unless the click reaches OnCommand.
    AddChild(window, "Button", "Tick me", BS_CHECKBOX, ID_TICK, 10, 70, 150, 24);
    HWND list =
        AddChild(window, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL, ID_LIST, 170, 70, 140, 100);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("CRT"));
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("LCD"));
    // Selecting index 0 without notification starts the list on CRT without a CBN_SELCHANGE, so
    // the answer label stays at its first text.
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    AddChild(window, "Button", "Half Ramp", BS_PUSHBUTTON, ID_HALF_RAMP, 10, 100, 100, 24);
    AddChild(window, "Button", "Red", BS_PUSHBUTTON, ID_RED, 120, 100, 80, 24);
    // The "target" class must already be registered when this runs inside WM_CREATE; WinMain
    // registers it before creating the main window.
    targetWindow = AddChild(window, "target", "Place Calibrator Here", WS_CAPTION, ID_TARGET, 10,
                            140, 240, 200);
}

void SetAnswer(const char* text) {
    SetWindowTextA(answerLabel, text);
}

void Ask(HWND window) {
    char typed[200], question[260];
    GetDlgItemTextA(window, ID_BOX, typed, sizeof typed);
    wsprintfA(question, "You typed: %s", typed);
    // The box is modal, so Ask returns and the label changes only after the box is closed.
    const int choice = MessageBoxA(window, question, "Question", MB_OKCANCEL);
    SetAnswer(choice == IDOK ? "Answer: OK" : "Answer: Cancel");
}

void ToggleTick(HWND window) {
    HWND box = GetDlgItem(window, ID_TICK);
    const LRESULT checked = SendMessageA(box, BM_GETCHECK, 0, 0);
    SendMessageA(box, BM_SETCHECK, checked == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
}

void ShowPicked(HWND list) {
    char item[32], text[64];
    GetWindowTextA(list, item, sizeof item);
    wsprintfA(text, "Picked: %s", item);
    SetAnswer(text);
}

// Every entry at half its linear level: 257 i / 2.
void LoadHalfRamp() {
    static GammaRamp half;
    // Integer division rounds down: entry 1 becomes 128 and entry 255 becomes 32767, about half of
    // the 65535 top.
    for (int i = 0; i < 256; ++i)
        half.red[i] = half.green[i] = half.blue[i] = static_cast<unsigned short>(257 * i / 2);
    // A nonzero result from LoadAdapterRamp is shown as a refusal, so the label tells whether the
    // adapter took the table.
    SetAnswer(LoadAdapterRamp(&half) ? "Ramp: refused" : "Ramp: half");
}

void PaintRed() {
    targetColor = RGB(255, 0, 0);
    InvalidateRect(targetWindow, 0, FALSE);
    // UpdateWindow sends WM_PAINT at once, so the patch is red before the click's handling ends
    // rather than at the next idle moment.
    UpdateWindow(targetWindow);
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    // A zero lParam means the command came from a menu or accelerator rather than a control, and
    // none of those are handled.
    if (!lParam) return;
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == ID_ASK && code == BN_CLICKED) Ask(window);
    if (id == ID_TICK && code == BN_CLICKED) ToggleTick(window);
    if (id == ID_LIST && code == CBN_SELCHANGE) ShowPicked(reinterpret_cast<HWND>(lParam));
    if (id == ID_HALF_RAMP && code == BN_CLICKED) LoadHalfRamp();
    if (id == ID_RED && code == BN_CLICKED) PaintRed();
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: CreateControls(window); return 0;
    case WM_COMMAND: OnCommand(window, wParam, lParam); return 0;
    case WM_DESTROY:
        LoadAdapterRamp(&startRamp);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TargetProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each paint fills the whole client area with targetColor, which starts black and only
    // PaintRed changes.
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    HBRUSH brush = CreateSolidBrush(targetColor);
    RECT client;
    GetClientRect(window, &client);
    FillRect(context, &client, brush);
    // The brush is made per paint and deleted here so repeated repaints do not leak GDI objects.
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
}

void RegisterClassNamed(const char* name, WNDPROC procedure, int brush) {
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(0, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(brush));
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// Enter, Esc, Tab and Shift+Tab as the wizard's filter sees them: consumed
// characters, reported on the answer label.
int FilterKey(const MSG* message) {
    // TranslateMessage turns a key press into a WM_CHAR posted for a later fetch; the filter
    // catches that fetch, and a consumed character never reaches the focused control.
    if (message->message != WM_CHAR) return 0;
    const char* name = 0;
    if (message->wParam == 13) name = "Key: Enter";
    if (message->wParam == 27) name = "Key: Esc";
    // GetKeyState reports Shift as it was when this message was generated, so a Shift released
    // since still reads as Shift+Tab.
    if (message->wParam == 9) name = GetKeyState(VK_SHIFT) < 0 ? "Key: Shift+Tab" : "Key: Tab";
    if (!name) return 0;
    SetAnswer(name);
    return 1;
}

int DisplayDepth() {
    HDC screen = GetDC(0);
    const int bits = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(0, screen);
    return bits;
}

} // namespace

int WINAPI WinMain(HINSTANCE thisInstance, HINSTANCE, LPSTR, int) {
    instance = thisInstance;
    // Below 24 bits the program only reports and exits with 0, before any window or ramp is
    // touched.
    if (DisplayDepth() < 24) {
        MessageBoxA(0, "The display has fewer than 24 bits per pixel.", "Error", MB_OK);
        return 0;
    }
    RegisterClassNamed("harness proof", MainProcedure, LTGRAY_BRUSH);
    RegisterClassNamed("target", TargetProcedure, BLACK_BRUSH);
    mainWindow = CreateWindowExA(0, "harness proof", "Harness Proof",
                                 WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0, 500, 400, 0,
                                 0, instance, 0);
    // The ramp is saved after the window exists; when there is none, DestroyWindow runs the
    // WM_DESTROY path and the program exits without a loop.
    if (SaveAdapterRamp(&startRamp)) {
        MessageBoxA(0, "The adapter has no gamma ramp.", "Warning", MB_OK);
        DestroyWindow(mainWindow);
        return 0;
    }
    MSG message;
    // GetMessageA returns 0 on WM_QUIT and -1 on error; both end the loop.
    while (GetMessageA(&message, 0, 0, 0) > 0) {
        if (FilterKey(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // WM_QUIT carries the 0 passed to PostQuitMessage.
    return static_cast<int>(message.wParam);
}
