// The main window's procedure: creates and places every child, colours the
// labels and boxes, turns Enter and Esc into Next and Prev, hands the setup
// form its commands, and runs the exit sequence when it is destroyed.
#include "wizard/main_window_win32.h"

#include <htmlhelp.h>

#include "common/app_globals_win32.h"
#include "common/app_messages.h"
#include "common/grey_box_colors_win32.h"
#include "common/text_width_win32.h"
#include "engine/adapter_ramp.h"
#include "engine/gamma_ramp.h"
#include "meter/colorimeter.h"
#include "profile/save_actions.h"
#include "wizard/page_controller.h"
#include "wizard/settings_persistence.h"
#include "wizard/setup_form_win32.h"
#include "wizard/start_up_win32.h"
#include "wizard/window_layout.h"
#include "wizard/wizard_controls_win32.h"

int exitRampSaved = 0;
// Holds every child's handle, filled in by the creation steps below.
struct WizardControls WizardControls;

// What the exit sequence asks of the help viewer.
static const UINT helpExitCommand = 128;
// There is no WS_VISIBLE, so the chart windows start hidden; the caption and thick frame let the
// user drag and resize them.
static const DWORD captionedChildStyle = WS_CAPTION | WS_THICKFRAME | WS_CLIPSIBLINGS;
// These texts are both the button captions and what TextWidth measures, so each button is as wide
// as its text needs.
static const char saveProfileText[] = "Save Profile...";
static const char saveProfileLogText[] = "Save Profile Log...";

HFONT TextWidthFont() {
    return BodyFont;
}
HWND TextWidthWindow() {
    return mainWindow;
}

static struct LayoutRect SaveProfileRect(int clientWidth) {
    return SaveProfileButtonRect(wizardMeasures, clientWidth, TextWidth(saveProfileText));
}

// The log button is placed right of the first, so it needs both widths: 266 + 90 + 5 = 361 in the
// layout tests.
static struct LayoutRect SaveProfileLogRect(int clientWidth) {
    return SaveProfileLogButtonRect(wizardMeasures, clientWidth, TextWidth(saveProfileText),
                                    TextWidth(saveProfileLogText));
}

// Created with font 0, the chart windows keep their class's own font. Each is placed from the same
// measures the size handler uses later.
static void CreateChartWindows(HWND window, SIZE client) {
    struct WizardControls& c = WizardControls;
    const struct WizardMeasures m = wizardMeasures;
    c.resultsWindow = CreateControl(window, "results", "Results", captionedChildStyle,
                                    ID_RESULTS_WINDOW, 0, ResultsWindowRect(m, client.cx));
    c.targetWindow = CreateControl(window, "target", "Place Calibrator Here", captionedChildStyle,
                                   ID_TARGET_WINDOW, 0, TargetWindowRect(m, client.cx, client.cy));
    c.brightnessWindow =
        CreateControl(window, "setbrightness", "Set Brightness Control", captionedChildStyle,
                      ID_BRIGHTNESS_WINDOW, 0, BrightnessWindowRect(m, client.cx));
    c.gaugeWindow =
        CreateControl(window, "setwhitepoint", "Set Color Controls", captionedChildStyle,
                      ID_GAUGE_WINDOW, 0, GaugeWindowRect(m, client.cx));
}

static void CreateSaveButtons(HWND window, int clientWidth) {
    struct WizardControls& c = WizardControls;
    const DWORD style = WS_VISIBLE | BS_PUSHBUTTON;
    c.saveProfileButton = CreateControl(window, "Button", saveProfileText, style, ID_SAVE_PROFILE,
                                        BodyFont, SaveProfileRect(clientWidth));
    c.saveProfileLogButton =
        CreateControl(window, "Button", saveProfileLogText, style, ID_SAVE_PROFILE_LOG, BodyFont,
                      SaveProfileLogRect(clientWidth));
}

// The order matters. Creating the panel also makes its buttons and text box, and every control
// must exist before the first page runs, since a page sets the title and instructions and shows
// its controls. Page 1 is the setup page's slot in the handler table.
static LRESULT OnCreate(HWND window) {
    struct WizardControls& c = WizardControls;
    const struct WizardMeasures m = wizardMeasures;
    const SIZE client = ClientSize(window);
    c.pageTitle = CreateControl(window, "static", "Welcome to Prismoth", WS_VISIBLE | SS_LEFT, 0,
                                TitleFont, PageTitleRect(m, client.cx), WS_EX_CLIENTEDGE);
    c.instructionsPanel = CreateControl(window, "instructions", "Instructions", WS_VISIBLE, 0, 0,
                                        InstructionsPanelRect(m, client.cx, client.cy));
    CreateSetupForm(window, client.cx);
    CreateChartWindows(window, client);
    CreateSaveButtons(window, client.cx);
    currentPage = 1;
    RunCurrentPage();
    return 0;
}

// The title, panel and results window are resized. The target, brightness, gauge and save controls
// only move and keep their size, so a target the user has resized stays that size.
static LRESULT OnSize(HWND window) {
    const struct WizardControls& c = WizardControls;
    const struct WizardMeasures m = wizardMeasures;
    const SIZE client = ClientSize(window);
    PlaceControl(c.pageTitle, PageTitleRect(m, client.cx));
    PlaceControl(c.instructionsPanel, InstructionsPanelRect(m, client.cx, client.cy));
    PlaceSetupForm(client.cx);
    MoveControl(c.targetWindow, TargetWindowRect(m, client.cx, client.cy));
    MoveControl(c.brightnessWindow, BrightnessWindowRect(m, client.cx));
    MoveControl(c.gaugeWindow, GaugeWindowRect(m, client.cx));
    MoveControl(c.saveProfileButton, SaveProfileRect(client.cx));
    MoveControl(c.saveProfileLogButton, SaveProfileLogRect(client.cx));
    PlaceControl(c.resultsWindow, ResultsWindowRect(m, client.cx));
    return 0;
}

static LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    // A command with no control handle, from a menu or accelerator, is ignored.
    if (control == 0) return 0;
    const int id = LOWORD(wParam);
    if (id == ID_SAVE_PROFILE || id == ID_SAVE_PROFILE_LOG) {
        // The actions tell the user of their own failures.
        if (HIWORD(wParam) == BN_CLICKED) id == ID_SAVE_PROFILE ? SaveProfile() : SaveProfileLog();
        // Commands from the save buttons go on to the default procedure; only clicks are acted on.
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
    // Every other child's command goes to the setup form, with its notification code and handle.
    OnSetupFormCommand(id, HIWORD(wParam), control);
    return 0;
}

// Labels and check boxes: white on the window's black; the page title is a
// grey box.
static LRESULT OnStaticColor(HDC context, HWND control) {
    // The page title is the only static shown grey; the stock black brush needs no deleting.
    if (control == WizardControls.pageTitle) return GreyBoxColors(context);
    SetTextColor(context, RGB(255, 255, 255));
    SetBkColor(context, RGB(0, 0, 0));
    return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
}

// Enter and Esc click Next and Prev, also while the buttons are disabled.
static LRESULT PostNavigation(int id, HWND button) {
    // The command goes to the panel, not this window, with high word 0 (BN_CLICKED) and the
    // button's handle, so the panel's handler runs it as a click.
    PostMessageA(WizardControls.instructionsPanel, WM_COMMAND, static_cast<WPARAM>(id),
                 reinterpret_cast<LPARAM>(button));
    return 0;
}

// Settings are saved and the colorimeter closed before the adapter ramp is restored and the help
// viewer is told to close. Fonts, icon and bitmaps are freed only after that, and PostQuitMessage
// then ends the message loop.
static LRESULT OnDestroy() {
    SaveSettings();
    CloseColorimeter();
    // A ramp that was never read from the adapter is not loaded into it.
    if (exitRampSaved) LoadAdapterRamp(&ExitRamp);
    HtmlHelpA(mainWindow, helpFilePath, helpExitCommand, 0);
    FreeAppResources();
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Both colour messages carry the device context in wParam; for the other messages the cast
    // goes unused.
    HDC context = reinterpret_cast<HDC>(wParam);
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_SIZE: return OnSize(window);
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    case WM_CTLCOLOREDIT: return GreyBoxColors(context);
    case WM_CTLCOLORSTATIC: return OnStaticColor(context, reinterpret_cast<HWND>(lParam));
    // These application messages become Prev and Next clicks on the panel.
    case APPMSG_GO_PREV: return PostNavigation(ID_PREV, WizardControls.prevButton);
    case APPMSG_GO_NEXT: return PostNavigation(ID_NEXT, WizardControls.nextButton);
    case WM_DESTROY: return OnDestroy();
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
