// The report is written into one buffer by the system's formatter, text
// from the user escaped for HTML. Its charts are the window's: the same
// layout, drawn as SVG shapes with numbers beside them.
#include "check/check_report.h"

#include "check/check_geometry.h"
#include "text/text_format.h"

#include <cmath>
#include <cstdarg>

namespace {

// Size of the one buffer that AppendEscaped escapes into, shared by every escaped field of the
// report.
enum { ESCAPED_SIZE = 8200 };

// The report being built: its buffer, that buffer's size, the characters written so far, and a
// flag that stays set once any write runs out of room.
struct ReportText {
    char* text;
    int capacity;
    int length;
    int overflowed;
};

const char* const kBarColours[] = {"#33a033", "#e89a10", "#c82020", "#b8b8b8"};
const char kWhiteColour[] = "#2050c0";
const char kLuminanceColour[] = "#d06010";
const double kHalfHundredth = 0.005;

// Each call formats at the current end of the text. A write that reaches the last byte of the room
// left marks the report overflowed, so FormatCheckReport returns -1 instead of a cut report. Later
// calls still run.
void Append(struct ReportText* out, const char* format, ...) {
    va_list values;
    va_start(values, format);
    const int room = out->capacity - out->length;
    const int written = FormatTextList(out->text + out->length, room, format, values);
    va_end(values);
    // written >= room - 1 also flags a write that exactly fills the room, because a truncated
    // write and a full one cannot be told apart.
    if (written >= room - 1) out->overflowed = 1;
    out->length += written;
}

// text with &, <, > and " as entities.
void Escape(const char* text, char* escaped, int capacity) {
    int length = 0;
    // Stops 7 short of capacity: the longest entity, "&quot;", takes 6 characters and the
    // terminator 1. With ESCAPED_SIZE, anything past about 8192 escaped characters is dropped
    // without notice.
    for (; *text && length < capacity - 7; ++text) {
        const char* entity = *text == '&'   ? "&amp;"
                             : *text == '<' ? "&lt;"
                             : *text == '>' ? "&gt;"
                             : *text == '"' ? "&quot;"
                                            : nullptr;
        if (!entity) {
            escaped[length++] = *text;
            continue;
        }
        for (; *entity; ++entity)
            escaped[length++] = *entity;
    }
    escaped[length] = 0;
}

// Only the user's text is escaped. The format goes to the formatter as written, so its own markup
// stays markup.
void AppendEscaped(struct ReportText* out, const char* format, const char* text) {
    // Static, so the 8200-byte buffer is not on the stack. Each call overwrites what the previous
    // call escaped.
    static char escaped[ESCAPED_SIZE];
    Escape(text, escaped, ESCAPED_SIZE);
    Append(out, format, escaped);
}

void AppendHead(struct ReportText* out, const struct CheckReport* r) {
    // The declared charset tells the browser to read the report's bytes as that code page,
    // including the user's text, which is only escaped and not converted.
    Append(out, "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n"
                "<meta charset=\"windows-1252\">\r\n");
    AppendEscaped(out, "<title>Check Calibration - %s</title>\r\n", r->description);
    Append(out, "<style>\r\nbody { font-family: Arial, sans-serif; margin: 24px; color: #222; }\r\n"
                "table { border-collapse: collapse; margin: 8px 0 20px; }\r\n"
                "th, td { border: 1px solid #999; padding: 2px 8px; text-align: right; }\r\n"
                "th { background: #ddd; } .name { text-align: left; }\r\n"
                ".holds { color: #206020; } .recalibrate { color: #a01818; }\r\n"
                "</style>\r\n</head>\r\n<body>\r\n<h1>Check Calibration</h1>\r\n");
}

void AppendDetails(struct ReportText* out, const struct CheckReport* r) {
    Append(out,
           "<table>\r\n<tr><th class=\"name\">Checked</th><td class=\"name\">%s %s</td></tr>\r\n",
           r->date, r->time);
    AppendEscaped(out, "<tr><th class=\"name\">Profile</th><td class=\"name\">%s</td></tr>\r\n",
                  r->description);
    AppendEscaped(out, "<tr><th class=\"name\">File</th><td class=\"name\">%s</td></tr>\r\n",
                  r->profileFile);
    Append(out, "<tr><th class=\"name\">Profile made</th><td class=\"name\">%s</td></tr>\r\n",
           r->created);
    AppendEscaped(out, "<tr><th class=\"name\">Instrument</th><td class=\"name\">%s</td></tr>\r\n",
                  r->instrument);
    AppendEscaped(out, "<tr><th class=\"name\">Toolkit</th><td class=\"name\">%s</td></tr>\r\n",
                  r->toolkit);
    // Target white and gamma are numbers rather than user text, so they are not escaped.
    Append(
        out,
        "<tr><th class=\"name\">Target white</th><td class=\"name\">x %4f, y %4f</td></tr>\r\n"
        "<tr><th class=\"name\">Target gamma</th><td class=\"name\">%2f</td></tr>\r\n</table>\r\n",
        r->targetX, r->targetY, r->targetGamma);
}

// The heading's class picks its colour from the style sheet: red when any reason is set, green
// when none is.
void AppendVerdict(struct ReportText* out, const struct CheckSummary* summary) {
    static char verdict[2000];
    FormatVerdict(summary, verdict, sizeof verdict);
    // The verdict is built from fixed formats and numbers only, so it is copied without escaping.
    Append(out, "<h2 class=\"%s\">", summary->reasons ? "recalibrate" : "holds");
    // FormatVerdict separates its lines with "\r\n". The '\r' is dropped and each '\n' becomes a
    // <br>, so every reason appears on its own line in the heading.
    for (const char* c = verdict; *c; ++c) {
        if (*c == '\r') continue;
        Append(out, *c == '\n' ? "<br>\r\n" : "%c", *c);
    }
    Append(out, "</h2>\r\n");
}

// name goes in through %s, so a literal % in it needs no doubling, and entities such as &#916;
// pass through as markup.
void AppendSummaryRow(struct ReportText* out, const char* name, double value, const char* limit,
                      double threshold) {
    Append(out, "<tr><td class=\"name\">%s</td><td>%2f</td><td>%s %2f</td></tr>\r\n", name, value,
           limit, threshold);
}

void AppendSummary(struct ReportText* out, const struct CheckSummary* s) {
    const struct CheckThresholds* t = &DefaultCheckThresholds;
    Append(out, "<h2>Summary</h2>\r\n<table>\r\n<tr><th class=\"name\">Figure</th><th>Value</th>"
                "<th>Recalibrate when</th></tr>\r\n");
    AppendSummaryRow(out, "Average &#916;E2000 from the profile", s->averageDeltaE, "above",
                     t->averageDeltaE);
    AppendSummaryRow(out, "Largest &#916;E2000 from the profile", s->maximumDeltaE, "above",
                     t->maximumDeltaE);
    AppendSummaryRow(out, "Greys' average &#916;C (UDACT)", s->averageDeltaC, "above",
                     t->averageDeltaC);
    AppendSummaryRow(out, "Greys' range of &#916;C (UDACT)", s->rangeDeltaC, "above",
                     t->rangeDeltaC);
    AppendSummaryRow(out, "White's &#916;E2000 from the calibration day", s->whiteDeltaE, "above",
                     t->whiteDeltaE);
    // The luminance threshold is shown as the lowest percent that still holds. For example, a drop
    // limit of 10 reads "below 90".
    if (s->luminanceKnown)
        AppendSummaryRow(out, "White's luminance, % of the calibration day", s->luminancePercent,
                         "below", 100 - t->luminanceDropPercent);
    else
        Append(out, "<tr><td class=\"name\">White's luminance, %% of the calibration day</td>"
                    "<td>unknown</td><td></td></tr>\r\n");
    Append(out,
           "<tr><td class=\"name\">White's &#916;E2000 from the target</td><td>%2f</td><td></td>"
           "</tr>\r\n<tr><td class=\"name\">Gamma</td><td>%2f</td><td></td></tr>\r\n"
           "<tr><td class=\"name\">Patches counted</td><td>%d of %d</td><td></td></tr>\r\n"
           "</table>\r\n",
           s->targetDeltaE, s->gamma, s->counted, CHECK_PATCH_COUNT);
}

void AppendRect(struct ReportText* out, const struct ChartRect& r, const char* fill) {
    // SVG takes width and height, so they come from the rectangle's edges. For example, left 10
    // and right 30 give width 20.
    Append(out, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\r\n", r.left,
           r.top, r.right - r.left, r.bottom - r.top, fill);
}

void AppendLine(struct ReportText* out, int x1, int y1, int x2, int y2, const char* colour,
                const char* dashes) {
    Append(
        out,
        "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"%s\" stroke-dasharray=\"%s\"/>\r\n",
        x1, y1, x2, y2, colour, dashes);
}

// The scales step in whole numbers.
void AppendLabel(struct ReportText* out, int x, int y, const char* anchor, double value) {
    // Rounded to the nearest integer, as the window's labels are.
    Append(out, "<text x=\"%d\" y=\"%d\" text-anchor=\"%s\">%d</text>\r\n", x, y, anchor,
           static_cast<int>(std::lround(value)));
}

// "#rrggbb" of a patch.
void PatchColour(const struct CheckPatch* patch, char colour[8]) {
    // Each level becomes two hex digits, high nibble then low. For example, levels 255, 128, 0
    // give "#ff8000", and 200 gives "c8".
    const char digits[] = "0123456789abcdef";
    const int levels[3] = {patch->red, patch->green, patch->blue};
    colour[0] = '#';
    for (int i = 0; i < 3; ++i) {
        colour[1 + 2 * i] = digits[levels[i] >> 4 & 15];
        colour[2 + 2 * i] = digits[levels[i] & 15];
    }
    colour[7] = 0;
}

void AppendBarChart(struct ReportText* out, const struct BarChart* c) {
    const struct ChartRect& p = c->plot;
    // Grid lines come first so that the threshold lines, the bars and the axis are drawn over
    // them. The +4 lowers each label's baseline so the number sits level with its line.
    for (int i = 0; i < c->tickCount; ++i) {
        AppendLine(out, p.left, c->tickY[i], p.right, c->tickY[i], "#dddddd", "none");
        AppendLabel(out, p.left - 4, c->tickY[i] + 4, "end", c->tickValue[i]);
    }
    AppendLine(out, p.left, c->averageLineY, p.right, c->averageLineY, "#e89a10", "4,3");
    AppendLine(out, p.left, c->maximumLineY, p.right, c->maximumLineY, "#c82020", "4,3");
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        // A bar's kind picks its fill from kBarColours. Under each bar, a swatch is filled with
        // the patch's own RGB.
        AppendRect(out, c->bars[k], kBarColours[c->kinds[k]]);
        char swatch[8];
        PatchColour(&CheckChart[k], swatch);
        AppendRect(out, c->swatches[k], swatch);
    }
    AppendLine(out, p.left, p.bottom, p.right, p.bottom, "#444444", "none");
}

void AppendPolyline(struct ReportText* out, const struct ChartPoint* points, int count,
                    const char* colour) {
    // The points are written as "x,y" pairs separated by spaces. A circle at each point is drawn
    // after the line so that it sits on top of it.
    Append(out, "<polyline fill=\"none\" stroke=\"%s\" stroke-width=\"2\" points=\"", colour);
    for (int i = 0; i < count; ++i)
        Append(out, "%s%d,%d", i ? " " : "", points[i].x, points[i].y);
    Append(out, "\"/>\r\n");
    for (int i = 0; i < count; ++i)
        Append(out, "<circle cx=\"%d\" cy=\"%d\" r=\"3\" fill=\"%s\"/>\r\n", points[i].x,
               points[i].y, colour);
}

void AppendDriftChart(struct ReportText* out, const struct DriftChart* c) {
    const struct ChartRect& p = c->plot;
    // share runs from 0 at the bottom line to 1 at the top. y is interpolated between the plot's
    // edges, so with bottom 300 and top 100, share 0.5 gives y 200. The left scale runs from 0 to
    // deltaETop; the right scale runs from luminanceBottom to luminanceTop.
    for (int i = 0; i < CHECK_AXIS_TICKS; ++i) {
        const double share = double(i) / (CHECK_AXIS_TICKS - 1);
        const int y = p.bottom + static_cast<int>((p.top - p.bottom) * share);
        AppendLine(out, p.left, y, p.right, y, "#dddddd", "none");
        AppendLabel(out, p.left - 4, y + 4, "end", c->deltaETop * share);
        if (c->luminanceKnown)
            AppendLabel(out, p.right + 4, y + 4, "start",
                        c->luminanceBottom + (c->luminanceTop - c->luminanceBottom) * share);
    }
    AppendLine(out, p.left, c->whiteLineY, p.right, c->whiteLineY, kWhiteColour, "4,3");
    // Every luminance element is drawn only when the luminance is known: its scale, its threshold
    // line, its series and its legend.
    if (c->luminanceKnown)
        AppendLine(out, p.left, c->luminanceLineY, p.right, c->luminanceLineY, kLuminanceColour,
                   "4,3");
    AppendLine(out, p.left, p.bottom, p.right, p.bottom, "#444444", "none");
    // The time axis is labelled only at its ends: day 0 and lastDay.
    Append(out, "<text x=\"%d\" y=\"%d\" text-anchor=\"start\">0</text>\r\n", p.left,
           p.bottom + 14);
    Append(out, "<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%d days</text>\r\n", p.right,
           p.bottom + 14, c->lastDay);
    AppendPolyline(out, c->whitePoints, c->count, kWhiteColour);
    if (c->luminanceKnown) AppendPolyline(out, c->luminancePoints, c->count, kLuminanceColour);
    Append(out,
           "<text x=\"%d\" y=\"%d\" text-anchor=\"start\" fill=\"%s\">white's "
           "&#916;E2000 from the calibration</text>\r\n",
           p.left + 4, p.top + 12, kWhiteColour);
    if (c->luminanceKnown)
        Append(out,
               "<text x=\"%d\" y=\"%d\" text-anchor=\"end\" fill=\"%s\">%% of that "
               "day's light</text>\r\n",
               p.right - 4, p.top + 12, kLuminanceColour);
}

void AppendCharts(struct ReportText* out, const struct CheckReport* r) {
    // Static to keep these structures off the stack. The layout comes from the same functions the
    // window paints with, so the SVG matches the window.
    static struct BarChart bars;
    static struct DriftChart drift;
    LayOutBarChart(r->patches, &DefaultCheckThresholds, BarChartArea(), &bars);
    // The drift series is the history as scanned, with this check's line already in it, counted
    // from calibrationDate.
    LayOutDriftChart(r->history->checks, r->history->checkCount, r->calibrationDate,
                     &DefaultCheckThresholds, DriftChartArea(), &drift);
    Append(out, "<h2>Charts</h2>\r\n<p>Above: &#916;E2000 of each patch from the profile, the "
                "patch's colour under its bar. Below: the white's &#916;E2000 from the calibration "
                "day (blue, left scale) and its luminance in %% of that day's (orange, right "
                "scale), over the days since the calibration.</p>\r\n");
    // The white rectangle gives the drawing a background of its own. The "%%" write a literal
    // 100%.
    Append(out,
           "<svg width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" font-family=\"Arial\" "
           "font-size=\"11\">\r\n<rect width=\"100%%\" height=\"100%%\" fill=\"#ffffff\"/>\r\n",
           CHECK_CHART_WIDTH, CHECK_CHART_HEIGHT, CHECK_CHART_WIDTH, CHECK_CHART_HEIGHT);
    AppendBarChart(out, &bars);
    AppendDriftChart(out, &drift);
    Append(out, "</svg>\r\n");
}

// Two decimals; a value that rounds to 0 is shown as 0.00, not -0.00.
void AppendNumbers(struct ReportText* out, const double* values, int count) {
    // Anything under half a hundredth in size prints as 0.00. For example, -0.004 would otherwise
    // round to -0.00.
    for (int i = 0; i < count; ++i)
        Append(out, "<td>%2f</td>", std::fabs(values[i]) < kHalfHundredth ? 0.0 : values[i]);
}

void AppendPatchRow(struct ReportText* out, int k, const struct CheckReport* r) {
    const struct PatchFigures* f = &r->patches[k];
    const struct CheckPatch* patch = &CheckChart[k];
    Append(out, "<tr><td class=\"name\">%s</td><td>%d %d %d</td>", patch->name, patch->red,
           patch->green, patch->blue);
    // Without a known colour, only the measured Y from the raw reading is shown. X, Z and the
    // L*a*b* cells stay empty or "--", and so does the ΔE2000.
    if (f->colourKnown) {
        AppendNumbers(out, f->measuredXyz, 3);
        AppendNumbers(out, f->measuredLab, 3);
    } else {
        Append(out, "<td></td><td>%2f</td><td></td><td>--</td><td>--</td><td>--</td>",
               r->readings[k].Y);
    }
    // Predicted XYZ is relative to white 1, so it is scaled by 100 to match the header's "white
    // 100". For example, 0.9642 shows as 96.42.
    const double predicted[3] = {100 * f->predictedXyz[0], 100 * f->predictedXyz[1],
                                 100 * f->predictedXyz[2]};
    AppendNumbers(out, predicted, 3);
    AppendNumbers(out, f->predictedLab, 3);
    // A patch with a ΔE2000 that is left out of the summary is still listed, marked "(not
    // counted)".
    if (f->colourKnown)
        Append(out, "<td>%2f%s</td></tr>\r\n", f->deltaE, f->counted ? "" : " (not counted)");
    else
        Append(out, "<td>--</td></tr>\r\n");
}

void AppendPatches(struct ReportText* out, const struct CheckReport* r) {
    Append(out, "<h2>Patches</h2>\r\n<p>Measured XYZ in cd/m&#178;, L*a*b* against the white "
                "measured in this check; predicted XYZ relative to D50 (white 100), L*a*b* against "
                "D50, as colour-managed programs read the profile. Greys darker than 1 %% of the "
                "white are not counted.</p>\r\n<table>\r\n<tr><th class=\"name\">Patch</th>"
                "<th>RGB</th><th>X</th><th>Y</th><th>Z</th><th>L*</th><th>a*</th><th>b*</th>"
                "<th>X</th><th>Y</th><th>Z</th><th>L*</th><th>a*</th><th>b*</th>"
                "<th>&#916;E2000</th></tr>\r\n");
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k)
        AppendPatchRow(out, k, r);
    Append(out, "</table>\r\n");
}

void AppendHistory(struct ReportText* out, const struct CheckReport* r) {
    Append(out,
           "<h2>History since the calibration of %s</h2>\r\n<table>\r\n<tr>"
           "<th class=\"name\">Date</th><th>White &#916;E2000</th><th>Luminance %%</th>"
           "<th>Average &#916;E2000</th><th>Largest &#916;E2000</th>"
           "<th class=\"name\">Verdict</th></tr>\r\n",
           r->calibrationDate);
    // One row per check, in the order the history holds them. A check whose luminance is unknown
    // says "unknown" instead of a number.
    for (int i = 0; i < r->history->checkCount; ++i) {
        const struct HistoryLine* line = &r->history->checks[i];
        char luminance[16] = "unknown";
        if (line->luminanceKnown)
            FormatText(luminance, sizeof luminance, "%1f", line->luminancePercent);
        Append(out,
               "<tr><td class=\"name\">%s %s</td><td>%2f</td><td>%s</td><td>%2f</td>"
               "<td>%2f</td><td class=\"name\">%s</td></tr>\r\n",
               line->date, line->time, line->whiteDeltaE, luminance, line->averageDeltaE,
               line->maximumDeltaE, line->recalibrate ? "recalibrate" : "holds");
    }
    Append(out, "</table>\r\n");
}

} // namespace

void FormatVerdict(const struct CheckSummary* s, char* text, int capacity) {
    // With no reason set, the verdict is a single line, and the table below is never read.
    if (!s->reasons) {
        FormatText(text, capacity, "The calibration holds: the screen still matches its profile.");
        return;
    }
    // length is where the next reason goes. Each FormatText return adds on, so every reason starts
    // a new "\r\n" line after "Recalibrate:".
    int length = FormatText(text, capacity, "Recalibrate:");
    const struct CheckThresholds* t = &DefaultCheckThresholds;
    // One entry per reason bit, in the order they are reported, with the figure and the threshold
    // it is compared against. The luminance entry pairs the percent kept with the drop allowed.
    // For example, 85 % against a drop of 10 %.
    const struct {
        int reason;
        const char* format;
        double value, threshold;
    } reasons[] = {
        {REASON_PROFILE_AVERAGE, "\r\nthe average dE2000 from the profile is %2f, above %z1f",
         s->averageDeltaE, t->averageDeltaE},
        {REASON_PROFILE_MAXIMUM, "\r\nthe largest dE2000 from the profile is %2f, above %z1f",
         s->maximumDeltaE, t->maximumDeltaE},
        {REASON_GREY_AVERAGE, "\r\nthe greys' average tint (dC) is %2f, above %z1f",
         s->averageDeltaC, t->averageDeltaC},
        {REASON_GREY_RANGE, "\r\nthe greys' tint ranges over %2f (dC), above %z1f", s->rangeDeltaC,
         t->rangeDeltaC},
        {REASON_WHITE_MOVED,
         "\r\nthe white has moved by dE2000 %2f since the calibration, more than %z1f",
         s->whiteDeltaE, t->whiteDeltaE},
        {REASON_LUMINANCE_DROPPED,
         "\r\nthe white's luminance is %1f %% of the calibration day's, down more than %z1f %%",
         s->luminancePercent, t->luminanceDropPercent},
    };
    // Only the reasons whose bits are set are written. With the average and white bits set, two
    // lines follow "Recalibrate:", average first.
    for (const auto& reason : reasons)
        if (s->reasons & reason.reason)
            length += FormatText(text + length, capacity - length, reason.format, reason.value,
                                 reason.threshold);
}

// Sections are written in their fixed order into the caller's buffer, with no allocation. Any
// overflow along the way makes the whole result -1, although the buffer keeps what fitted.
int FormatCheckReport(const struct CheckReport* report, char* text, int capacity) {
    struct ReportText out = {text, capacity, 0, 0};
    AppendHead(&out, report);
    AppendDetails(&out, report);
    AppendVerdict(&out, report->summary);
    AppendSummary(&out, report->summary);
    AppendCharts(&out, report);
    AppendPatches(&out, report);
    AppendHistory(&out, report);
    Append(&out, "</body>\r\n</html>\r\n");
    return out.overflowed ? -1 : out.length;
}
