// Scoring of a calibrated grey scale. The ideal grey of level v has the
// target white's chromaticity and the luminance black + (white - black) x
// (v / 255) ^ gamma, with black and white as the calibrated ramp shows them;
// Lab is taken against the target white at that white luminance. The floor
// per grey is a pattern search over integer panel drive levels started from
// the ramp's own, finished by an exhaustive look at its neighbourhood.
#include "tests/bench/grey_scale_figures.h"

#include "engine/colour_difference.h"

#include <cmath>

// Verify levels are the 16 multiples of 17 from 0 to 255; between levels are the other 48
// multiples of 5, since 0, 85, 170 and 255 are both and go to verify. FINAL_REACH 2 makes the last
// look 5 x 5 x 5 = 125 trials.
enum { VERIFY_STEP = 17, BETWEEN_STEP = 5, FINAL_REACH = 2 };

struct GreyTarget {
    const struct MonitorModel* model;
    double white[3]; // reference white for Lab
    double blackY, whiteY, targetX, targetY, gamma;
};

// Level 0 gives blackY and 255 gives whiteY; at gamma 2.2, level 128 gives (128/255)^2.2 ≈ 0.22,
// so Y = blackY + 0.22 (whiteY - blackY).
static void IdealGrey(const GreyTarget* target, int level, double lab[3]) {
    double fraction = std::pow(level / 255.0, target->gamma);
    double xyz[3];
    XyzFromChromaticity(target->targetX, target->targetY,
                        target->blackY + (target->whiteY - target->blackY) * fraction, xyz);
    LabFromXyz(xyz, target->white, lab);
}

// Drive levels go to the model directly, without the ramp, so the search moves the panel's own
// levels.
static double DeltaEOfDrives(const GreyTarget* target, const int drives[3], const double ideal[3]) {
    double xyz[3], lab[3];
    MonitorXyzForDrive(target->model, drives[0], drives[1], drives[2], xyz);
    LabFromXyz(xyz, target->white, lab);
    return DeltaE2000(lab, ideal);
}

// Moves drives to a better neighbour `step` away while there is one.
static double DescendWithStep(const GreyTarget* target, const double ideal[3], int step,
                              int drives[3], double best) {
    // The six one-channel moves plus all three channels up or down together, which shifts every
    // channel in one step.
    static const int moves[8][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
                                    {0, 0, 1}, {0, 0, -1}, {1, 1, 1}, {-1, -1, -1}};
    // Each better trial is taken at once and later moves start from it; passes repeat until one
    // improves nothing, which ends because best strictly falls over finitely many drive triples.
    for (int improved = 1; improved;) {
        improved = 0;
        for (const int* move : moves) {
            int trial[3];
            for (int c = 0; c < 3; ++c)
                trial[c] = drives[c] + step * move[c];
            if (trial[0] < 0 || trial[1] < 0 || trial[2] < 0) continue;
            if (trial[0] > 255 || trial[1] > 255 || trial[2] > 255) continue;
            double error = DeltaEOfDrives(target, trial, ideal);
            // Equal errors never move the drives, which keeps the loop from cycling between ties.
            if (error >= best) continue;
            best = error, improved = 1;
            for (int c = 0; c < 3; ++c)
                drives[c] = trial[c];
        }
    }
    return best;
}

static double ExhaustNeighbourhood(const GreyTarget* target, const double ideal[3],
                                   const int centre[3], double best) {
    // Returns only the best error; the drives stay where the descent left them.
    for (int r = -FINAL_REACH; r <= FINAL_REACH; ++r)
        for (int g = -FINAL_REACH; g <= FINAL_REACH; ++g)
            for (int b = -FINAL_REACH; b <= FINAL_REACH; ++b) {
                int trial[3] = {centre[0] + r, centre[1] + g, centre[2] + b};
                if (trial[0] < 0 || trial[1] < 0 || trial[2] < 0) continue;
                if (trial[0] > 255 || trial[1] > 255 || trial[2] > 255) continue;
                double error = DeltaEOfDrives(target, trial, ideal);
                if (error < best) best = error;
            }
    return best;
}

static double FloorDeltaE(const GreyTarget* target, const GammaRamp* ramp, int level,
                          const double ideal[3]) {
    int drives[3] = {PanelDriveLevel(ramp->red, level), PanelDriveLevel(ramp->green, level),
                     PanelDriveLevel(ramp->blue, level)};
    double best = DeltaEOfDrives(target, drives, ideal);
    // Steps 16, 8, 4, 2 and 1: coarse moves first, each finer pass starting where the last one
    // stopped.
    for (int step = 16; step >= 1; step /= 2)
        best = DescendWithStep(target, ideal, step, drives, best);
    // The descent can stop in a local minimum; the full look around it can still lower the floor.
    return ExhaustNeighbourhood(target, ideal, drives, best);
}

struct Accumulator {
    double sum, largest;
    int count;
};

static void Add(Accumulator* accumulator, double value) {
    accumulator->sum += value;
    // Largest starts at 0 from the zeroed accumulator, which holds since dE and chromaticity gaps
    // are never negative.
    if (value > accumulator->largest) accumulator->largest = value;
    ++accumulator->count;
}

static Spread SpreadOf(const Accumulator* accumulator) {
    Spread spread = {0, accumulator->largest};
    // An empty accumulator gives mean 0 and largest 0 rather than dividing by zero.
    if (accumulator->count > 0) spread.mean = accumulator->sum / accumulator->count;
    return spread;
}

static void InitTarget(const struct MonitorModel* model, const GammaRamp* ramp, double targetX,
                       double targetY, double gamma, GreyTarget* target) {
    double black[3], white[3];
    // Black and white as the calibrated ramp shows them; their Y values bound every ideal grey,
    // and the Lab reference white takes the target chromaticity at the measured white Y.
    MonitorXyzForPatch(model, ramp, 0, 0, 0, black);
    MonitorXyzForPatch(model, ramp, 255, 255, 255, white);
    *target = {model, {0, 0, 0}, black[1], white[1], targetX, targetY, gamma};
    XyzFromChromaticity(targetX, targetY, white[1], target->white);
}

void MeasureGreyScale(const struct MonitorModel* model, const GammaRamp* ramp, double targetX,
                      double targetY, double gamma, struct GreyScaleFigures* figures) {
    GreyTarget target;
    InitTarget(model, ramp, targetX, targetY, gamma, &target);
    Accumulator dx = {}, dy = {}, verifyE = {}, verifyFloor = {}, betweenE = {}, betweenFloor = {};
    for (int level = 0; level <= 255; ++level) {
        // A level that is a multiple of both 17 and 5 counts as verify only.
        int verify = level % VERIFY_STEP == 0;
        if (!verify && level % BETWEEN_STEP != 0) continue;
        double xyz[3], lab[3], ideal[3];
        MonitorXyzForPatch(model, ramp, level, level, level, xyz);
        LabFromXyz(xyz, target.white, lab);
        IdealGrey(&target, level, ideal);
        double deltaE = DeltaE2000(lab, ideal);
        double floor = FloorDeltaE(&target, ramp, level, ideal);
        Add(verify ? &verifyE : &betweenE, deltaE);
        Add(verify ? &verifyFloor : &betweenFloor, floor);
        // Chromaticity only at verify levels 17 to 255, the 15 named k = 1..15; level 0 is left
        // out.
        if (!verify || level == 0) continue;
        double sum = xyz[0] + xyz[1] + xyz[2];
        Add(&dx, std::fabs(xyz[0] / sum - targetX));
        Add(&dy, std::fabs(xyz[1] / sum - targetY));
    }
    *figures = {SpreadOf(&dx),          SpreadOf(&dy),       SpreadOf(&verifyE),
                SpreadOf(&verifyFloor), SpreadOf(&betweenE), SpreadOf(&betweenFloor)};
}
