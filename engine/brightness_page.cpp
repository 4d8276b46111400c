// The brightness check: shadow greys 0, 8, ..., 64 and white into
// brightnessY, for the brightness curve window and the user's judgement.
#include "engine/brightness_page.h"

#include "common/calibration_settings.h"
#include "common/ui_operations.h"
#include "engine/adapter_ramp.h"
#include "engine/calibration_record.h"
#include "engine/measurement_errors.h"
#include "meter/colorimeter.h"
#include "text/text_format.h"

// Greys 0, 8, ..., 64 fill brightnessY entries 0 to 8 (k = 8 shows grey 64 into entry 8), and
// white takes entry 9, BRIGHTNESS_PATCH_COUNT - 1, so the nine greys and white fill all ten
// entries.
enum { SHADOW_GREY_COUNT = 9, SHADOW_GREY_STEP = 8 };

// Shows patch (grey, grey, grey) and stores its luminance in entry. The
// colour is not used, so a black read without one is taken like any other.
static int MeasureGrey(int grey, int entry) {
    YxyReading reading;
    SetTargetColor(grey, grey, grey);
    // A failed read returns 1 before the store, so that entry keeps its earlier value.
    if (ReadLuminance(&reading) != 0) return 1;
    CalibrationRecord.brightnessY[entry] = reading.Y;
    return 0;
}

static int MeasureBrightnessPatches() {
    char text[PAGE_MESSAGE_SIZE];
    for (int k = 0; k < SHADOW_GREY_COUNT; ++k) {
        FormatText(text, PAGE_MESSAGE_SIZE,
                   "Checking brightness control setting.\r\nThis will take about a minute.\r\n\r\n"
                   "Measuring shadow detail: %d of 9 ...",
                   k + 1);
        SetInstructions(text);
        // The first failed reading ends the loop: entries before it already hold this run's
        // values, while later ones keep the previous run's.
        if (MeasureGrey(SHADOW_GREY_STEP * k, k) != 0) return 1;
    }
    SetInstructions("Checking brightness control setting.\r\nThis will take about a minute.\r\n\r\n"
                    "Measuring white ...");
    // White goes into the last entry, the one ShowBrightnessAdvice reports.
    return MeasureGrey(255, BRIGHTNESS_PATCH_COUNT - 1);
}

static void ShowBrightnessAdvice() {
    char text[PAGE_MESSAGE_SIZE];
    FormatText(text, PAGE_MESSAGE_SIZE,
               "Checking brightness control setting.\r\n\r\nMeasured white luminance: %2f nits"
               "\r\n\r\nIf the measured (red) curve is close to the expected (white) curve, click "
               "Next to continue.\r\n\r\nOtherwise adjust your monitor's brightness control and "
               "click Try Again to take another reading. If the red curve lies mostly below the "
               "white curve, increase the brightness setting; otherwise decrease it. Make sure "
               "the red curve does not have an extended flat spot at the bottom left as this "
               "indicates some loss of shadow detail.",
               CalibrationRecord.brightnessY[BRIGHTNESS_PATCH_COUNT - 1]);
    SetInstructions(text);
}

int RunBrightnessPage() {
    // With no adjustable brightness the page measures nothing and moves on, returning 0.
    if (CalibrationSettings.adjustableBrightness == 0) {
        AdvancePage();
        return 0;
    }
    SetPageTitle("Set Brightness Control");
    // The linear ramp is loaded first, so the patches are measured without any earlier correction;
    // the load's result is not checked.
    LoadAdapterRamp(&LinearRamp);
    ShowTargetWindow();
    HideBrightnessWindow();
    DisableTryAgain();
    BeginMeasuring();
    // On failure EndMeasuring still pairs BeginMeasuring, while the curve window stays hidden and
    // Try Again stays disabled.
    if (MeasureBrightnessPatches() != 0) {
        EndMeasuring();
        return 1;
    }
    // The window is repainted before it is shown, so it draws the new brightnessY values.
    RepaintBrightnessWindow();
    ShowBrightnessWindow();
    ShowBrightnessAdvice();
    EnableTryAgain();
    EndMeasuring();
    Beep();
    return 0;
}
