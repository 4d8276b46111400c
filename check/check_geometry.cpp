// Scales that start at 0 (dE2000) or round to 5 % (luminance) and grow in
// whole steps to show every value; bars and points placed on whole pixels.
#include "check/check_geometry.h"

#include <cmath>

namespace {

// Space left around both chart areas inside the client.
const int kMargin = 10;
const int kGap = 20;          // between the two charts
const int kLeftLabels = 30;   // room for the left scale's numbers
const int kRightLabels = 36;  // ... and the drift chart's right scale
const int kBottomLabels = 18; // swatches or day numbers under a chart
const int kSwatchSize = 10;
// The bar chart's scale never tops out below this, so that small errors still look small.
const double kSmallestBarTop = 5; // dE2000
const double kSmallestDriftTop = 3;
const double kLowestLuminance = 80; // percent: the scale shows at least 80 to 105
const double kHighestLuminance = 105;
const int kSmallestSpan = 30; // days

// Rounds to the nearest pixel and works in either direction. For example, from 200 to 10 at share
// 0.5 gives 200 + lround(-95) = 105.
int Lerp(int from, int to, double share) {
    return from + static_cast<int>(std::lround((to - from) * share));
}

// A value's height in plot on a scale from bottom to top.
int ScaleY(const struct ChartRect& plot, double value, double bottom, double top) {
    // The callers' scales always have top above bottom. ScaleTop gives at least its smallest, and
    // the luminance scale is at least 80 to 105.
    double share = (value - bottom) / (top - bottom);
    // A value beyond the scale is held at the plot's edge instead of drawn outside it.
    share = share < 0 ? 0 : share > 1 ? 1 : share;
    // Share 0 maps to plot.bottom, so larger values stand higher on the screen.
    return Lerp(plot.bottom, plot.top, share);
}

// The top of a scale from 0 in CHECK_AXIS_TICKS - 1 whole steps that holds
// largest, and at least smallest.
double ScaleTop(double largest, double smallest) {
    // With 6 ticks there are 5 steps. A largest of 7.3 against a smallest of 5 gives ceil(7.3 / 5)
    // = 2, so the top is 10 and the ticks are 0, 2, 4, 6, 8, 10.
    const int steps = CHECK_AXIS_TICKS - 1;
    const double step = std::ceil(std::fmax(largest, smallest) / steps);
    // Gives a top of steps only when both inputs are zero or below, so the scale never collapses.
    return steps * (step > 0 ? step : 1);
}

enum BarKind KindOfBar(const struct PatchFigures* patch, const struct CheckThresholds* t) {
    // An uncounted patch stays BAR_NOT_COUNTED whatever its dE2000. A value equal to a threshold
    // still falls on the better side.
    if (!patch->counted) return BAR_NOT_COUNTED;
    if (patch->deltaE <= t->averageDeltaE) return BAR_GOOD;
    return patch->deltaE <= t->maximumDeltaE ? BAR_FAIR : BAR_POOR;
}

void PlaceBars(const struct PatchFigures patches[CHECK_PATCH_COUNT],
               const struct CheckThresholds* thresholds, struct BarChart* chart) {
    // Integer division leaves any spare pixels at the right end of the plot.
    const int pitch = (chart->plot.right - chart->plot.left) / CHECK_PATCH_COUNT;
    const int width = pitch * 2 / 3;
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        // Centres the bar, two thirds of its slot wide, within the slot.
        const int left = chart->plot.left + k * pitch + (pitch - width) / 2;
        // A patch without a known colour gets a bar of no height at plot.bottom, but it still gets
        // a kind and a swatch.
        const double value = patches[k].colourKnown ? patches[k].deltaE : 0;
        const struct ChartRect bar = {left, ScaleY(chart->plot, value, 0, chart->top), left + width,
                                      chart->plot.bottom};
        chart->bars[k] = bar;
        const int swatchLeft = left + (width - kSwatchSize) / 2;
        // The swatch sits 4 pixels under the plot, centred on its bar; 4 + 10 fits within the 18
        // pixels kept for labels.
        const struct ChartRect swatch = {swatchLeft, chart->plot.bottom + 4,
                                         swatchLeft + kSwatchSize,
                                         chart->plot.bottom + 4 + kSwatchSize};
        chart->swatches[k] = swatch;
        chart->kinds[k] = KindOfBar(&patches[k], thresholds);
    }
}

void PlaceTicks(const struct ChartRect& plot, double top, int* tickY, double* tickValue) {
    for (int i = 0; i < CHECK_AXIS_TICKS; ++i) {
        // Multiplying before dividing keeps the tick values exact whole steps of the top.
        tickValue[i] = top * i / (CHECK_AXIS_TICKS - 1);
        tickY[i] = ScaleY(plot, tickValue[i], 0, top);
    }
}

// The luminance scale in steps of 5 %, from at most 80 to at least 105.
void LuminanceScale(const struct HistoryLine* checks, int count, struct DriftChart* chart) {
    double lowest = kLowestLuminance, highest = kHighestLuminance;
    chart->luminanceKnown = 0;
    for (int i = 0; i < count; ++i) {
        if (!checks[i].luminanceKnown) continue;
        chart->luminanceKnown = 1;
        // Each known reading widens the range outward to a multiple of 5. A reading of 77.3 gives
        // 75, and one of 107.2 gives 110.
        lowest = std::fmin(lowest, 5 * std::floor(checks[i].luminancePercent / 5));
        highest = std::fmax(highest, 5 * std::ceil(checks[i].luminancePercent / 5));
    }
    chart->luminanceBottom = lowest;
    chart->luminanceTop = highest;
}

} // namespace

struct ChartRect BarChartArea() {
    // With a height of 460 and a gap of 20, the bar chart ends at 220 and the drift chart starts
    // at 240.
    const struct ChartRect area = {kMargin, kMargin, CHECK_CHART_WIDTH - kMargin,
                                   (CHECK_CHART_HEIGHT - kGap) / 2};
    return area;
}

struct ChartRect DriftChartArea() {
    const struct ChartRect area = {kMargin, (CHECK_CHART_HEIGHT + kGap) / 2,
                                   CHECK_CHART_WIDTH - kMargin, CHECK_CHART_HEIGHT - kMargin};
    return area;
}

void LayOutBarChart(const struct PatchFigures patches[CHECK_PATCH_COUNT],
                    const struct CheckThresholds* thresholds, struct ChartRect area,
                    struct BarChart* chart) {
    // Keeps room for the scale's numbers on the left and the swatches below.
    const struct ChartRect plot = {area.left + kLeftLabels, area.top, area.right,
                                   area.bottom - kBottomLabels};
    chart->plot = plot;
    double largest = 0;
    // Only patches with a known colour raise the scale.
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k)
        if (patches[k].colourKnown) largest = std::fmax(largest, patches[k].deltaE);
    chart->top = ScaleTop(largest, kSmallestBarTop);
    // Threshold lines above the scale's top are held at the plot's top edge.
    chart->averageLineY = ScaleY(plot, thresholds->averageDeltaE, 0, chart->top);
    chart->maximumLineY = ScaleY(plot, thresholds->maximumDeltaE, 0, chart->top);
    chart->tickCount = CHECK_AXIS_TICKS;
    PlaceTicks(plot, chart->top, chart->tickY, chart->tickValue);
    PlaceBars(patches, thresholds, chart);
}

void LayOutDriftChart(const struct HistoryLine* checks, int count, const char* calibrationDate,
                      const struct CheckThresholds* thresholds, struct ChartRect area,
                      struct DriftChart* chart) {
    // Also keeps room on the right for the luminance scale.
    const struct ChartRect plot = {area.left + kLeftLabels, area.top, area.right - kRightLabels,
                                   area.bottom - kBottomLabels};
    chart->plot = plot;
    // Takes the first checks, at most as many as the point arrays hold.
    chart->count = count < CHECK_DRIFT_MOST_POINTS ? count : CHECK_DRIFT_MOST_POINTS;
    const int start = DayNumber(calibrationDate);
    double largest = 0;
    // The time axis always spans at least 30 days; later checks stretch it.
    chart->lastDay = kSmallestSpan;
    for (int i = 0; i < chart->count; ++i) {
        largest = std::fmax(largest, checks[i].whiteDeltaE);
        const int day = DayNumber(checks[i].date) - start;
        if (day > chart->lastDay) chart->lastDay = day;
    }
    chart->deltaETop = ScaleTop(largest, kSmallestDriftTop);
    LuminanceScale(checks, chart->count, chart);
    for (int i = 0; i < chart->count; ++i) {
        const int day = DayNumber(checks[i].date) - start;
        // A check dated before the calibration is pinned to the left edge. Otherwise day 15 of 30
        // lies halfway across.
        const int x = Lerp(plot.left, plot.right, day < 0 ? 0 : double(day) / chart->lastDay);
        chart->whitePoints[i] = {x, ScaleY(plot, checks[i].whiteDeltaE, 0, chart->deltaETop)};
        chart->luminancePoints[i] = {x, ScaleY(plot, checks[i].luminancePercent,
                                               chart->luminanceBottom, chart->luminanceTop)};
    }
    chart->whiteLineY = ScaleY(plot, thresholds->whiteDeltaE, 0, chart->deltaETop);
    // A luminance drop of 10 puts the line at 90 %, which is 0.4 of the way up an 80 to 105 scale.
    chart->luminanceLineY = ScaleY(plot, 100 - thresholds->luminanceDropPercent,
                                   chart->luminanceBottom, chart->luminanceTop);
}
