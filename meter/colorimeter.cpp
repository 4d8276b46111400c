// The colorimeter connection over the toolkit's six calls. Every failing
// call is offered again through a retry box. A reading the toolkit calls a
// success still counts as failed when its luminance is not a measurement of
// light, or when its caller uses its colour and x, y or z is NaN or
// infinite. Black's colour is never used, and an instrument may well give it
// as 0/0: refusing that would keep the user in the retry box for good.
#include "meter/colorimeter.h"

#include "common/ui_operations.h"
#include "meter/sipcal.h"

#include <cmath>

int colorimeterConnected;
char firmwareText[COLORIMETER_TEXT_SIZE];
char toolkitRevisionText[COLORIMETER_TEXT_SIZE];

namespace {

// Instrument noise takes readings of black a little below 0; anything
// further below is not a reading.
const double kLowestUsableLuminance = -0.5;

const char kConnectText[] = "Prismoth can't connect to the calibrator.\nCheck the cable and click "
                            "OK to retry or Cancel to exit";
const char kSelectText[] =
    "Error selecting calibrator monitor type.\nClick OK to retry or Cancel to exit";
const char kDarkCurrentText[] = "Cannot read dark current. Click OK to retry or Cancel to exit";
const char kReadingText[] = "Error reading monitor data. Click OK to retry or Cancel to exit";

// Repeats call(argument) until it returns 0 or the user gives up (1).
int RetryUntilDone(int (*call)(void*), void* argument, const char* text) {
    while (call(argument) != 0) {
        if (AskRetry(text)) return 1;
    }
    return 0;
}

// The toolkit's texts are trusted to be zero-terminated only within their buffer.
void CutToolkitText(char* text) {
    text[COLORIMETER_TEXT_SIZE - 1] = 0;
}

int CallOpen(void*) {
    const int result = sipOpenUSBChroma(firmwareText, 0);
    CutToolkitText(firmwareText);
    if (result != 0) firmwareText[0] = 0; // no firmware line before a connection
    return result;
}

int CallSelectCalibration(void* lcd) {
    return sipSelectCalibration(*static_cast<int*>(lcd));
}

int CallDarkCurrent(void*) {
    return sipSetDarkCurrentEx();
}

// One reading and the test of what its caller uses of it.
struct ReadingRequest {
    YxyReading* reading;
    int (*isUsable)(const YxyReading*);
};

int CallReading(void* request) {
    const ReadingRequest* taken = static_cast<ReadingRequest*>(request);
    return sipAutoMeasureYxy(1, taken->reading) != 0 || !taken->isUsable(taken->reading);
}

int ReadUntilUsable(YxyReading* reading, int (*isUsable)(const YxyReading*)) {
    ReadingRequest request = {reading, isUsable};
    return RetryUntilDone(CallReading, &request, kReadingText);
}

} // namespace

int LuminanceIsUsable(const YxyReading* reading) {
    return std::isfinite(reading->Y) && reading->Y >= kLowestUsableLuminance;
}

int ReadingIsUsable(const YxyReading* reading) {
    return LuminanceIsUsable(reading) && std::isfinite(reading->x) && std::isfinite(reading->y) &&
           std::isfinite(reading->z);
}

int OpenColorimeter(int crtFlag) {
    if (!colorimeterConnected) {
        if (RetryUntilDone(CallOpen, nullptr, kConnectText)) return 1;
        colorimeterConnected = 1;
    }
    sipGetToolkitRev(toolkitRevisionText);
    CutToolkitText(toolkitRevisionText);
    RepaintInstructionsPanel();
    int lcd = crtFlag ? 0 : 1;
    return RetryUntilDone(CallSelectCalibration, &lcd, kSelectText);
}

int MeasureDarkCurrent() {
    return RetryUntilDone(CallDarkCurrent, nullptr, kDarkCurrentText);
}

int ReadYxy(YxyReading* reading) {
    return ReadUntilUsable(reading, ReadingIsUsable);
}

int ReadLuminance(YxyReading* reading) {
    return ReadUntilUsable(reading, LuminanceIsUsable);
}

int CloseColorimeter() {
    if (!colorimeterConnected) return 0;
    const int result = sipCloseCalibrator();
    colorimeterConnected = 0;
    return result != 0 ? 1 : 0;
}
