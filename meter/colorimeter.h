// The wizard's connection to the colorimeter: the only code that calls the
// toolkit. Each operation retries a failing call, and a reading holding no
// figure its caller can use, for as long as the user clicks OK in the
// "Error" box, and gives up on Cancel.
#pragma once

#include "meter/yxy_reading.h"

enum { COLORIMETER_TEXT_SIZE = 256 };

// 1 once the toolkit's open call has succeeded; 0 again after closing.
extern int colorimeterConnected;
// What the toolkit says about itself; empty until it has told us.
extern char firmwareText[COLORIMETER_TEXT_SIZE];
extern char toolkitRevisionText[COLORIMETER_TEXT_SIZE];

// Connects (once per run), fetches the revision text, repaints the
// instructions panel and selects the CRT (crtFlag 1) or LCD calibration.
// 0 on success, 1 when the user gave up.
int OpenColorimeter(int crtFlag);
// 0 when the dark current is measured, 1 when the user gave up.
int MeasureDarkCurrent();
// Takes one reading of the patch on screen into reading, for a caller that
// uses its colour: a reading without a usable luminance or with a NaN or
// infinite x, y or z is offered again like a failed one. 0 on success, 1
// when the user gave up (reading then holds nothing to use).
int ReadYxy(YxyReading* reading);
// The same for a caller that uses the luminance alone, such as black's:
// whatever x, y and z the toolkit gives, even NaN, are accepted as they are.
int ReadLuminance(YxyReading* reading);
// Closes the connection if open. 1 when the toolkit reported a failure.
int CloseColorimeter();

// 1 when Y is a measurement of light: finite and no further below 0 than
// noise at black goes. x, y and z are not looked at.
int LuminanceIsUsable(const YxyReading* reading);
// 1 when, besides, x, y and z are finite, so that no NaN reaches the log or
// the arithmetic. A finite chromaticity such as x = y = z = 0 is left to the
// callers that compute with it.
int ReadingIsUsable(const YxyReading* reading);
