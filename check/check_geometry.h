// The numbers behind the check's chart, apart from their drawing, so that the
// window and the report draw the same picture and it can be checked anywhere:
// a bar per patch with its CIEDE2000, coloured against the thresholds, and
// the drift of the white, in colour and luminance, over the days since the
// calibration.
#pragma once

#include "charts/results_geometry.h"
#include "check/check_figures.h"
#include "check/check_history.h"

enum {
    CHECK_CHART_WIDTH = 440, // the client area, the results window's size
    CHECK_CHART_HEIGHT = 460,
    CHECK_AXIS_TICKS = 6,
    CHECK_DRIFT_MOST_POINTS = HISTORY_MOST_CHECKS,
};

enum BarKind { BAR_GOOD, BAR_FAIR, BAR_POOR, BAR_NOT_COUNTED };

struct BarChart {
    struct ChartRect plot;
    struct ChartRect bars[CHECK_PATCH_COUNT];
    struct ChartRect swatches[CHECK_PATCH_COUNT];
    enum BarKind kinds[CHECK_PATCH_COUNT];
    double top;       // the scale's top, in dE2000
    int averageLineY; // the thresholds of the average and the largest
    int maximumLineY;
    int tickCount;
    int tickY[CHECK_AXIS_TICKS];
    double tickValue[CHECK_AXIS_TICKS];
};

struct DriftChart {
    struct ChartRect plot;
    int count;
    struct ChartPoint whitePoints[CHECK_DRIFT_MOST_POINTS];
    struct ChartPoint luminancePoints[CHECK_DRIFT_MOST_POINTS];
    int luminanceKnown;
    int lastDay;            // the right edge, in days since the calibration
    double deltaETop;       // left scale, dE2000 from 0
    double luminanceBottom; // right scale, percent
    double luminanceTop;
    int whiteLineY; // the thresholds: the white's dE2000 and luminance
    int luminanceLineY;
};

// The bar chart of the patches' figures in area.
void LayOutBarChart(const struct PatchFigures patches[CHECK_PATCH_COUNT],
                    const struct CheckThresholds* thresholds, struct ChartRect area,
                    struct BarChart* chart);
// The drift chart of the checks since the calibration (dated "YYYY-MM-DD"),
// from the day of calibrationDate, in area.
void LayOutDriftChart(const struct HistoryLine* checks, int count, const char* calibrationDate,
                      const struct CheckThresholds* thresholds, struct ChartRect area,
                      struct DriftChart* chart);
// The two areas of the window's client, one under the other.
struct ChartRect BarChartArea();
struct ChartRect DriftChartArea();
