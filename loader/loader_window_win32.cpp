// The loader window: two radio buttons that load the calibrated or the flat
// ramp, the profile's description and file name in read-only edits, and the
// reference photograph. Without "manual" it closes itself after five seconds
// unless the user touches it.
#include "loader/loader_window_win32.h"

#include "common/draw_bitmap_win32.h"
#include "common/grey_box_colors_win32.h"
#include "common/text_width_win32.h"
#include "engine/device_ramp_win32.h"
#include "loader/loader_startup.h"
#include "loader/loader_state.h"

namespace {

// Kept so that a choice can set the checks of both buttons.
HWND calibratedButton;
HWND flatButton;
// The user's last choice, 1 for calibrated; IsFlatChosen returns its inverse.
int calibratedChosen;
// The adapter's copy of the calibrated table after its last load, for the keeper.
GammaRamp calibratedReadBack;
// 1 only while the last LoadRampOnWindow succeeded with CalibratedRamp itself; a flat load or a
// failure clears it.
int calibratedHeld;

// The place comes from loaderMeasures, the id travels in the menu argument as child windows
// require, and every control gets LoaderFont.
HWND CreateControl(HWND parent, const char* className, const char* text, int id, DWORD style,
                   enum LoaderControl control, int textWidth) {
    const struct LayoutRect place = LoaderControlRect(loaderMeasures, control, textWidth);
    HWND window = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, place.x,
                                  place.y, place.width, place.height, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleA(NULL), NULL);
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(LoaderFont), TRUE);
    return window;
}

// BS_RADIOBUTTON does not check itself when clicked, so the checks change only through BM_SETCHECK
// here and in OnRampChosen.
HWND CreateRadioButton(HWND parent, const char* text, int id, enum LoaderControl control,
                       int checked) {
    HWND button =
        CreateControl(parent, "Button", text, id, BS_RADIOBUTTON, control, TextWidth(text));
    SendMessageA(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    return button;
}

void CreateLabelAndEdit(HWND parent, const char* label, const char* text,
                        enum LoaderControl labelControl, enum LoaderControl editControl) {
    CreateControl(parent, "static", label, 0, 0, labelControl, 0);
    // Read-only, and scrolled sideways rather than cut off when the text is longer than the edit.
    CreateControl(parent, "edit", text, 0, ES_READONLY | ES_AUTOHSCROLL, editControl, 0);
}

void CreateControls(HWND window) {
    calibratedButton = CreateRadioButton(window, "Use Calibrated Lookup Tables", IDC_USE_CALIBRATED,
                                         CALIBRATED_BUTTON, 1);
    flatButton = CreateRadioButton(window, "Use Flat Lookup Tables", IDC_USE_FLAT, FLAT_BUTTON, 0);
    CreateLabelAndEdit(window, "Profile Description:", LoaderDescription, DESCRIPTION_LABEL,
                       DESCRIPTION_EDIT);
    // Only the text after the last backslash or colon: "C:\p\m.icm" shows as "m.icm".
    CreateLabelAndEdit(window, "Profile Filename:", FileNameOfPath(LoaderProfilePath),
                       FILE_NAME_LABEL, FILE_NAME_EDIT);
}

void SizeWindow(HWND window) {
    const struct LayoutRect place = LoaderWindowRect(loaderMeasures);
    // The window was created at 500 x 500; only its size changes once the controls exist, never
    // its place.
    SetWindowPos(window, NULL, 0, 0, place.width, place.height, SWP_NOMOVE | SWP_NOZORDER);
}

void StopTimer(HWND window) {
    // The timer exists only without "manual", so only then is there one to stop.
    if (!ManualMode) KillTimer(window, LOADER_TIMER_ID);
}

void OnCreate(HWND window) {
    calibratedChosen = 1;
    CreateControls(window);
    SizeWindow(window);
    // After five seconds WM_TIMER posts WM_CLOSE, unless a click or a choice stops the timer
    // first.
    if (!ManualMode) SetTimer(window, LOADER_TIMER_ID, LOADER_TIMER_PERIOD, NULL);
}

void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    const struct LayoutRect image = LoaderImageRect(loaderMeasures);
    DrawBitmap(dc, ReferenceImage, image.x, image.y, DRAW_BITMAP_COPY);
    EndPaint(window, &paint);
}

void OnRampChosen(HWND window, int calibrated) {
    StopTimer(window);
    calibratedChosen = calibrated;
    // On failure the message shows, but calibratedChosen and the checks still follow the click.
    if (LoadRampOnWindow(window, calibrated ? &CalibratedRamp : &FlatRamp) != 0)
        MessageBoxA(window, "Cannot load color lookup tables", "Error", MB_OK);
    SendMessageA(calibratedButton, BM_SETCHECK, calibratedChosen ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(flatButton, BM_SETCHECK, calibratedChosen ? BST_UNCHECKED : BST_CHECKED, 0);
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    // A zero lParam means the command came from a menu or an accelerator, not from a button.
    if (lParam == 0 || HIWORD(wParam) != BN_CLICKED) return;
    if (LOWORD(wParam) == IDC_USE_CALIBRATED) OnRampChosen(window, 1);
    if (LOWORD(wParam) == IDC_USE_FLAT) OnRampChosen(window, 0);
}

void OnDestroy(HWND window) {
    StopTimer(window);
    // Freed here when the window ends; EndWithoutWindow frees it when no window was made.
    DeleteObject(ReferenceImage);
    ReferenceImage = NULL;
    PostQuitMessage(0);
}

} // namespace

int LoadRampOnWindow(HWND window, const GammaRamp* ramp) {
    HDC dc = GetDC(window);
    GammaRamp readBack;
    const int failed = LoadDeviceRampReadingBack(dc, ramp, &readBack);
    ReleaseDC(window, dc);
    // Compared by address, so a different ramp with the same entries does not count as calibrated.
    calibratedHeld = !failed && ramp == &CalibratedRamp;
    if (calibratedHeld) calibratedReadBack = readBack;
    return failed;
}

int IsFlatChosen() {
    return !calibratedChosen;
}

const GammaRamp* CalibratedReadBack() {
    return calibratedHeld ? &calibratedReadBack : nullptr;
}

LRESULT CALLBACK LoaderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_COMMAND: OnCommand(window, wParam, lParam); return 0;
    // The only timer is the auto-close one; WM_CLOSE goes to DefWindowProc, which destroys the
    // window, and OnDestroy then ends the message loop.
    case WM_TIMER: PostMessageA(window, WM_CLOSE, 0, 0); return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: return GreyBoxColors(reinterpret_cast<HDC>(wParam));
    // A click in the client area counts as touching the window.
    case WM_LBUTTONDOWN: StopTimer(window); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
