// The display follows the model exactly but for its luminance, its tint and
// 0.2 cd/m2 of flare of the connection space's colour.
#include "tests/check/check_fixtures.h"

namespace {

// Flare in cd/m2, added after luminance and tint so it never dims with the display: at 85 %
// luminance a white of Y 150 reads 127.5 + 0.2 = 127.7 against the day's 150, which is a little
// above 85 %.
const double kFlare = 0.2;

// Y stays as the luminance and x, y, z are each share of the sum; flare adds 0.2 times the
// connection white to every patch, so even a patch predicted at zero has a positive sum.
YxyReading ReadingOfXyz(const double xyz[3]) {
    const double sum = xyz[0] + xyz[1] + xyz[2];
    YxyReading reading = {xyz[1], xyz[0] / sum, xyz[1] / sum, xyz[2] / sum};
    return reading;
}

} // namespace

const double NoTint[3] = {1, 1, 1};
// The white is the model's white row scaled to 150 cd/m2.
const CalibrationDay DayAt150 = {{0.9642 * 150, 150, 0.8249 * 150}, 1};

ProfileModel SrgbModel() {
    ProfileModel model = {{0.4361, 0.2225, 0.0139},
                          {0.3851, 0.7169, 0.0971},
                          {0.1431, 0.0606, 0.7141},
                          {0.9642, 1.0, 0.8249},
                          {2.2, 2.2, 2.2}};
    return model;
}

void MeasureModel(const ProfileModel& model, double luminance, const double tint[3],
                  YxyReading readings[CHECK_PATCH_COUNT]) {
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        double xyz[3];
        PredictProfileXyz(&model, CheckChart[k].red, CheckChart[k].green, CheckChart[k].blue, xyz);
        for (int i = 0; i < 3; ++i)
            xyz[i] = xyz[i] * luminance * tint[i] + kFlare * ProfileConnectionWhite[i];
        readings[k] = ReadingOfXyz(xyz);
    }
}

void RunCheck(const ProfileModel& model, double luminance, const double tint[3],
              const CalibrationDay& day, CheckResult* check) {
    // Readings must be filled first, because the figures are computed from check->readings against
    // the model and the day's white.
    MeasureModel(model, luminance, tint, check->readings);
    ComputeCheckFigures(check->readings, &model, &day, ProfileConnectionWhite, check->patches,
                        &check->summary);
}
