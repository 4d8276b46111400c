// Page numbers and the moves between them, plus the five pages that only
// show text or controls. The measuring pages live in the engine; a page that
// skips itself calls AdvancePage from inside, so up to three AdvancePage
// calls can be active at once and only the innermost sees a failure.
#include "wizard/page_controller.h"

#include "common/calibration_settings.h"
#include "common/ui_operations.h"
#include "engine/brightness_page.h"
#include "engine/calibration_run.h"
#include "engine/white_point_page.h"
#include "meter/colorimeter.h"

// Page numbers index the handler table below, from setup at 1 to saving the profile at 8.
int currentPage = PAGE_SETUP;

// A handler returns 0 when its page is shown and nonzero when it failed.
typedef int (*PageHandler)();

// Slot 0 is empty; the range check in RunCurrentPage keeps it from being called.
static const PageHandler PageHandlers[PAGE_SAVE_PROFILE + 1] = {
    nullptr,
    RunSetupPage,
    RunPrepareDarkCurrentPage,
    RunMeasureDarkCurrentPage,
    RunAttachCalibratorPage,
    RunBrightnessPage,
    RunColorControlsPage,
    RunCalibrationPage,
    RunSaveProfilePage,
};

int RunCurrentPage() {
    // The reset comes first, also when the page number turns out to be out of range.
    ResetPageControls();
    // An out-of-range number, 0 included, is taken as the setup page.
    if (currentPage < PAGE_SETUP || currentPage > PAGE_SAVE_PROFILE) currentPage = PAGE_SETUP;
    return PageHandlers[currentPage]();
}

// Where the wizard goes when a page reached by Next fails.
static int FallBackPage(int failedPage, int previousPage) {
    // A failure up to the dark current measurement returns to the page Next came from: an empty
    // description on page 2 goes back to setup, and a failed connection on page 3 back to page 2.
    // The attach page falls back to page 2, and every later page to the attach page.
    if (failedPage <= PAGE_MEASURE_DARK_CURRENT) return previousPage;
    if (failedPage == PAGE_ATTACH_CALIBRATOR) return PAGE_PREPARE_DARK_CURRENT;
    return PAGE_ATTACH_CALIBRATOR;
}

int AdvancePage() {
    int previousPage = currentPage;
    // Next from the last page wraps round to setup.
    currentPage = currentPage >= PAGE_SAVE_PROFILE ? PAGE_SETUP : currentPage + 1;
    if (RunCurrentPage() == 0) return 0;
    // Only one fallback is tried; if that page fails too, its result is returned and nothing more
    // happens.
    currentPage = FallBackPage(currentPage, previousPage);
    return RunCurrentPage();
}

// The page Prev leads to; 0 on page 1, where Prev does nothing.
static int PreviousPageOf(int page) {
    // The settings are read at each call, so changing a check box changes where Prev leads at
    // once. On the calibration page with only brightness adjustable, Prev goes to brightness; with
    // neither adjustable, to the attach page.
    int brightness = CalibrationSettings.adjustableBrightness;
    int color = CalibrationSettings.adjustableColor;
    switch (page) {
    case PAGE_PREPARE_DARK_CURRENT: return PAGE_SETUP;
    case PAGE_MEASURE_DARK_CURRENT:
    // Prev from the attach page skips the measuring page, which moves straight on when it
    // succeeds; the dark current is measured again through Next.
    case PAGE_ATTACH_CALIBRATOR: return PAGE_PREPARE_DARK_CURRENT;
    case PAGE_BRIGHTNESS: return PAGE_ATTACH_CALIBRATOR;
    case PAGE_COLOR_CONTROLS: return brightness ? PAGE_BRIGHTNESS : PAGE_ATTACH_CALIBRATOR;
    case PAGE_CALIBRATION:
        if (color) return PAGE_COLOR_CONTROLS;
        return brightness ? PAGE_BRIGHTNESS : PAGE_ATTACH_CALIBRATOR;
    // Page 6 skips itself to the calibration run when the colour controls
    // are not adjustable, so Prev from the results runs the calibration again.
    case PAGE_SAVE_PROFILE: return PAGE_COLOR_CONTROLS;
    // Setup and any number outside the pages give 0.
    default: return 0;
    }
}

void PreviousPage() {
    // Unlike AdvancePage, PreviousPage gives a failing page no fallback; its result is dropped.
    int page = PreviousPageOf(currentPage);
    if (page == 0) return;
    currentPage = page;
    RunCurrentPage();
}

int RunSetupPage() {
    SetPageTitle("Setup");
    ShowSetupForm();
    SetInstructions(
        "Please select the type of monitor you wish to profile.\r\n\r\n"
        "If your monitor has an adjustable brightness control or adjustable color controls, "
        "check the corresponding boxes.\r\n\r\n"
        "Select the white point and gamma standards to which you wish to calibrate. A D65 "
        "(daylight balanced) white point and Gamma 2.2 are recommended for general use. D50 (a "
        "somewhat yellow white point) and Gamma 1.8 are primarily for prepress applications. "
        "D75 is a slightly blue white point that may be appropriate for matching certain cold "
        "white papers or lighting with a higher color temperature.\r\n\r\n"
        "Enter a Profile Description - you may wish to include the make and model of the "
        "monitor, the gamma and white point, and the date. The characters \":\", \"/\" and "
        "\"\\\" are legal but should be avoided as they cannot be used in filenames.\r\n\r\n"
        "Enter an optional Copyright Notice if you want to restrict the distribution rights of "
        "your profile\r\n\r\n"
        "Before proceeding, make sure the calibrator drivers have been installed and the "
        "calibrator is attached to your computer.\r\n\r\n"
        "When you are ready to begin, click Next to continue.");
    // The setup page never fails.
    return 0;
}

int RunPrepareDarkCurrentPage() {
    if (CalibrationSettings.profileDescription[0] == '\0') {
        ShowErrorMessage("You must enter a profile description");
        // Returning 1 makes AdvancePage fall back to setup, where the description can be entered.
        return 1;
    }
    SetPageTitle("Prepare to measure dark current");
    SetInstructions("Place the calibrator in its black saucer in preparation for measuring its "
                    "dark current.\r\n\r\nWhen you are ready to begin, click Next to continue.");
    // The pages that wait for the user beep when shown.
    Beep();
    return 0;
}

int RunMeasureDarkCurrentPage() {
    SetPageTitle("Measure dark current");
    SetInstructions("Connecting to calibrator...\r\nThis will take a few seconds.");
    // Each colorimeter step is bracketed by BeginMeasuring and EndMeasuring, and the bracket is
    // closed before a failure returns.
    BeginMeasuring();
    // The monitor type is passed as a flag that is nonzero only for a CRT.
    int failed = OpenColorimeter(CalibrationSettings.monitorType == MONITOR_CRT);
    EndMeasuring();
    if (failed) return 1;
    SetInstructions("Measuring dark current...\r\nThis will take a few seconds.");
    BeginMeasuring();
    failed = MeasureDarkCurrent();
    EndMeasuring();
    if (failed) return 1;
    // On success the page moves itself on to the attach page. The result of that call is not
    // looked at, and this page reports success either way.
    AdvancePage();
    return 0;
}

int RunAttachCalibratorPage() {
    SetPageTitle("Attach calibrator to monitor");
    // The target is shown white, the colour the calibrator is first placed over.
    ShowTargetWindow();
    SetTargetColor(255, 255, 255);
    SetInstructions("Attach the calibrator to the screen over the target window. The target "
                    "window can be resized or repositioned whenever necessary.\r\n\r\n"
                    "Click Next to continue.");
    Beep();
    return 0;
}

// Nothing here can fail; the save actions run from the main window's buttons.
int RunSaveProfilePage() {
    SetPageTitle("Save Profile");
    ShowSaveButtons();
    ShowResultsWindow();
    SetInstructions("Click Save Profile to save your profile and set it as the system monitor "
                    "profile.\r\n\r\nClick Save Profile Log to save a text file containing "
                    "detailed information about your monitor profile.\r\n\r\n"
                    "Click Next to continue.");
    Beep();
    return 0;
}
