// The page controller's UI operations on the wizard's real windows. Each acts
// at once: what a page shows is on the screen before its next measurement.
#include "common/ui_operations.h"

#include "common/app_globals_win32.h"
#include "common/app_messages.h"
#include "wizard/box_platform.h"
#include "wizard/page_controller.h"
#include "wizard/wizard_controls_win32.h"

// No UpdateWindow here: the title is repainted by the normal message loop.
void SetPageTitle(const char* text) {
    SetWindowTextA(WizardControls.pageTitle, text);
}

// UpdateWindow paints the new text at once instead of waiting for the message loop, which may be
// blocked by a measurement.
void SetInstructions(const char* text) {
    SetWindowTextA(WizardControls.instructionsBox, text);
    UpdateWindow(WizardControls.instructionsBox);
}

void SetTargetColor(int red, int green, int blue) {
    // Each channel is cut to 0–255 and packed as red + green·256 + blue·65536, the layout of a
    // COLORREF. For example, (255, 128, 0) gives 255 + 32768 = 33023, and a red of 256 becomes 0.
    const LPARAM color = (red & 255) + (green & 255) * 256 + (blue & 255) * 65536;
    SendMessageA(WizardControls.targetWindow, APPMSG_TARGET_COLOR, 0, color);
    UpdateWindow(WizardControls.targetWindow);
}

static void ShowAndRepaint(HWND window) {
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
}

// Showing does not repaint at once; SetTargetColor is the call that forces the paint.
void ShowTargetWindow() {
    ShowWindow(WizardControls.targetWindow, SW_SHOW);
}
void HideTargetWindow() {
    ShowWindow(WizardControls.targetWindow, SW_HIDE);
}
void ShowBrightnessWindow() {
    ShowAndRepaint(WizardControls.brightnessWindow);
}
void HideBrightnessWindow() {
    ShowWindow(WizardControls.brightnessWindow, SW_HIDE);
}

// The erase flag TRUE clears the background before UpdateWindow repaints the chart synchronously.
void RepaintBrightnessWindow() {
    InvalidateRect(WizardControls.brightnessWindow, 0, TRUE);
    UpdateWindow(WizardControls.brightnessWindow);
}

void ShowGaugeWindow() {
    ShowAndRepaint(WizardControls.gaugeWindow);
}
void HideGaugeWindow() {
    ShowWindow(WizardControls.gaugeWindow, SW_HIDE);
}

// There is one message per channel, each carrying the same pointersShown flag in wParam and its
// value in lParam.
void SetGaugeValues(int pointersShown, int red, int green, int blue) {
    HWND gauges = WizardControls.gaugeWindow;
    const WPARAM flag = static_cast<WPARAM>(pointersShown);
    SendMessageA(gauges, APPMSG_GAUGE_RED, flag, static_cast<LPARAM>(red));
    SendMessageA(gauges, APPMSG_GAUGE_GREEN, flag, static_cast<LPARAM>(green));
    SendMessageA(gauges, APPMSG_GAUGE_BLUE, flag, static_cast<LPARAM>(blue));
}

void ShowResultsWindow() {
    ShowWindow(WizardControls.resultsWindow, SW_SHOW);
}

void ShowSaveButtons() {
    ShowWindow(WizardControls.saveProfileButton, SW_SHOW);
    ShowWindow(WizardControls.saveProfileLogButton, SW_SHOW);
}

// A disabled control loses the keyboard focus, and with no window holding it
// keys reach the main window as system keys, which the keyboard filter does
// not look at: Enter and Esc would be dead after every measurement. The main
// window takes the focus instead (only while it is the active window, so a
// wizard in the background is not brought forward).
static void EnableControl(HWND control, BOOL enable) {
    EnableWindow(control, enable);
    // This is checked after EnableWindow, because the disabling itself is what can leave no window
    // holding the focus.
    if (!enable && GetFocus() == 0 && GetActiveWindow() == mainWindow) SetFocus(mainWindow);
}

void EnableTryAgain() {
    EnableControl(WizardControls.tryAgainButton, TRUE);
}
void DisableTryAgain() {
    EnableControl(WizardControls.tryAgainButton, FALSE);
}

// Prev, Next, Help and Exit switch together. Try Again has its own calls and is not touched here.
static void EnableNavigation(BOOL enable) {
    EnableControl(WizardControls.prevButton, enable);
    EnableControl(WizardControls.nextButton, enable);
    EnableControl(WizardControls.helpButton, enable);
    EnableControl(WizardControls.exitButton, enable);
}

void BeginMeasuring() {
    HideMouseCursor();
    EnableNavigation(FALSE);
}

// All four buttons are enabled here, Prev included, whatever the current page.
void EndMeasuring() {
    ShowMouseCursor();
    EnableNavigation(TRUE);
}

// ShowCursor moves the system's display counter up or down by one, so show and hide calls must be
// balanced.
void ShowSystemCursor(int show) {
    ShowCursor(show ? TRUE : FALSE);
}

// A BOX_ERROR box has only OK, so it returns 0. Any other kind gets OK and Cancel and returns 1
// only for Cancel. Only BOX_WARNING gets the caption "Warning"; every other kind says "Error".
int ShowModalBox(int kind, const char* text) {
    const char* caption = kind == BOX_WARNING ? "Warning" : "Error";
    const UINT buttons = kind == BOX_ERROR ? MB_OK : MB_OKCANCEL;
    return MessageBoxA(mainWindow, text, caption, buttons) == IDCANCEL ? 1 : 0;
}

void Beep() {
    MessageBeep(0);
}

// This list must name every setup-form control, or one would stay visible on later pages. It holds
// five fields, five labels and two edit boxes.
static void ShowFormControls(BOOL show) {
    const struct WizardControls& c = WizardControls;
    const int command = show ? SW_SHOW : SW_HIDE;
    const HWND controls[] = {c.monitorTypeList,
                             c.brightnessBox,
                             c.colorBox,
                             c.gammaList,
                             c.whitePointList,
                             c.formLabels[MONITOR_TYPE_LABEL],
                             c.formLabels[GAMMA_LABEL],
                             c.formLabels[WHITE_POINT_LABEL],
                             c.formLabels[DESCRIPTION_LABEL],
                             c.descriptionBox,
                             c.formLabels[COPYRIGHT_LABEL],
                             c.copyrightBox};
    for (HWND control : controls)
        ShowWindow(control, command);
}

// This clears whatever the previous page showed. Prev is enabled only past page 1, Next is
// enabled, Try Again is disabled, and the form, the save buttons and all four chart windows are
// hidden.
void ResetPageControls() {
    const struct WizardControls& c = WizardControls;
    EnableControl(c.prevButton, currentPage > 1);
    EnableControl(c.nextButton, TRUE);
    ShowFormControls(FALSE);
    ShowWindow(c.saveProfileButton, SW_HIDE);
    ShowWindow(c.saveProfileLogButton, SW_HIDE);
    HideTargetWindow();
    ShowWindow(c.brightnessWindow, SW_HIDE);
    ShowWindow(c.gaugeWindow, SW_HIDE);
    ShowWindow(c.resultsWindow, SW_HIDE);
    DisableTryAgain();
}

// The form's controls appear at once; the instructions text is set by the page itself.
void ShowSetupForm() {
    SetPageTitle("Setup");
    ShowFormControls(TRUE);
}

// The erase flag FALSE repaints the panel without clearing its background first.
void RepaintInstructionsPanel() {
    InvalidateRect(WizardControls.instructionsPanel, 0, FALSE);
    UpdateWindow(WizardControls.instructionsPanel);
}
