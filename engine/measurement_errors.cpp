// Texts of the measuring pages' own error boxes.
#include "engine/measurement_errors.h"

// Shown when the white and primaries cannot be stored or turned into XYZ, or when no target white
// device colour is found.
const char UnusableColorsMessage[] =
    "The measured colors cannot be those of a monitor: the red, green and blue readings do not "
    "surround the white.\r\n\r\nMake sure the calibrator lies flat on the screen over the "
    "target window, then try again.";

// Used by RefuseColourlessWhite.
const char ColourlessWhiteMessage[] =
    "The calibrator gave no usable color for white.\r\n\r\nMake sure the calibrator lies flat "
    "on the screen over the target window, then try again.";

// Used both before correcting and when the greys' luminance span is not positive.
const char DarkWhiteMessage[] =
    "The calibrator measured no more light on white than on black.\r\n\r\nMake sure the "
    "monitor is switched on and the calibrator lies flat on the screen over the target window, "
    "then try again.";
