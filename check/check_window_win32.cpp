// Paints the layout that the report draws as SVG, with GDI: every pen and
// brush made and deleted within the paint, every selection undone.
#include "check/check_window_win32.h"

#include "check/check_geometry.h"
#include "check/check_pages.h"
#include "common/app_globals_win32.h"
#include "text/text_format.h"

namespace {

const COLORREF kBarColours[] = {RGB(0x33, 0xa0, 0x33), RGB(0xe8, 0x9a, 0x10), RGB(0xc8, 0x20, 0x20),
                                RGB(0xb8, 0xb8, 0xb8)};
const COLORREF kGridColour = RGB(0xdd, 0xdd, 0xdd);
const COLORREF kAxisColour = RGB(0x44, 0x44, 0x44);
const COLORREF kWhiteColour = RGB(0x20, 0x50, 0xc0);
const COLORREF kLuminanceColour = RGB(0xd0, 0x60, 0x10);
const int kMarkerRadius = 3;
const char kWhiteLegend[] = "white's dE2000 from the calibration";
const char kLuminanceLegend[] = "% of that day's light";

// FillRect takes the brush directly, so it is never selected into the device context and can be
// deleted at once.
void FillBox(HDC dc, const struct ChartRect& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT rect = {r.left, r.top, r.right, r.bottom};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The pen is swapped back out before it is deleted, because deleting a pen still selected into the
// device context would fail.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int style) {
    HPEN pen = CreatePen(style, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, NULL);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawNumber(HDC dc, int x, int y, int rightAligned, double value) {
    char text[16];
    // Adding 0.5 and truncating rounds values that are not negative. Scale values start at 0.
    FormatText(text, sizeof text, "%d", static_cast<int>(value + 0.5));
    SIZE size;
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    // The number is centred vertically on y. When right-aligned, it ends at x, so the labels left
    // of the plot end 4 pixels before it.
    TextOutA(dc, rightAligned ? x - size.cx : x, y - size.cy / 2, text, lstrlenA(text));
}

// A series' name in its colour at the top of the drift chart.
void DrawLegend(HDC dc, int x, int y, int rightAligned, const char* text, COLORREF colour) {
    const COLORREF old = SetTextColor(dc, colour);
    SIZE size;
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    TextOutA(dc, rightAligned ? x - size.cx : x, y, text, lstrlenA(text));
    SetTextColor(dc, old);
}

void DrawBars(HDC dc, const struct BarChart* c) {
    const struct ChartRect& p = c->plot;
    // Drawn in the same order as the report's SVG: grid, threshold lines, bars with their
    // swatches, and the axis on top.
    for (int i = 0; i < c->tickCount; ++i) {
        DrawLine(dc, p.left, c->tickY[i], p.right, c->tickY[i], kGridColour, PS_SOLID);
        DrawNumber(dc, p.left - 4, c->tickY[i], 1, c->tickValue[i]);
    }
    DrawLine(dc, p.left, c->averageLineY, p.right, c->averageLineY, kBarColours[1], PS_DOT);
    DrawLine(dc, p.left, c->maximumLineY, p.right, c->maximumLineY, kBarColours[2], PS_DOT);
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        FillBox(dc, c->bars[k], kBarColours[c->kinds[k]]);
        FillBox(dc, c->swatches[k],
                RGB(CheckChart[k].red, CheckChart[k].green, CheckChart[k].blue));
    }
    DrawLine(dc, p.left, p.bottom, p.right, p.bottom, kAxisColour, PS_SOLID);
}

void DrawSeries(HDC dc, const struct ChartPoint* points, int count, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    // Each point after the first is joined to the one before it, then gets its marker. Because of
    // this order, a marker is drawn over the segment that reaches it.
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            MoveToEx(dc, points[i - 1].x, points[i - 1].y, NULL);
            LineTo(dc, points[i].x, points[i].y);
        }
        // Ellipse leaves out its right and bottom edges, so the +1 makes each marker 7 pixels
        // wide, centred on the point.
        Ellipse(dc, points[i].x - kMarkerRadius, points[i].y - kMarkerRadius,
                points[i].x + kMarkerRadius + 1, points[i].y + kMarkerRadius + 1);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void DrawDrift(HDC dc, const struct DriftChart* c) {
    const struct ChartRect& p = c->plot;
    for (int i = 0; i < CHECK_AXIS_TICKS; ++i) {
        const double share = double(i) / (CHECK_AXIS_TICKS - 1);
        const int y = p.bottom + static_cast<int>((p.top - p.bottom) * share);
        DrawLine(dc, p.left, y, p.right, y, kGridColour, PS_SOLID);
        DrawNumber(dc, p.left - 4, y, 1, c->deltaETop * share);
        if (c->luminanceKnown)
            DrawNumber(dc, p.right + 4, y, 0,
                       c->luminanceBottom + (c->luminanceTop - c->luminanceBottom) * share);
    }
    DrawLine(dc, p.left, c->whiteLineY, p.right, c->whiteLineY, kWhiteColour, PS_DOT);
    if (c->luminanceKnown)
        DrawLine(dc, p.left, c->luminanceLineY, p.right, c->luminanceLineY, kLuminanceColour,
                 PS_DOT);
    DrawLine(dc, p.left, p.bottom, p.right, p.bottom, kAxisColour, PS_SOLID);
    // The 0 is centred on p.bottom + 9, and the days text hangs from p.bottom + 2, so both sit
    // just below the axis.
    DrawNumber(dc, p.left, p.bottom + 9, 0, 0);
    char days[24];
    FormatText(days, sizeof days, "%d days", c->lastDay);
    SIZE size;
    GetTextExtentPoint32A(dc, days, lstrlenA(days), &size);
    TextOutA(dc, p.right - size.cx, p.bottom + 2, days, lstrlenA(days));
    DrawSeries(dc, c->whitePoints, c->count, kWhiteColour);
    if (c->luminanceKnown) DrawSeries(dc, c->luminancePoints, c->count, kLuminanceColour);
    DrawLegend(dc, p.left + 4, p.top, 0, kWhiteLegend, kWhiteColour);
    if (c->luminanceKnown)
        DrawLegend(dc, p.right - 4, p.top, 1, kLuminanceLegend, kLuminanceColour);
}

// Nothing is drawn until a check has been measured. The layout is recomputed from Check on every
// paint, so it always matches the state. BeginPaint and EndPaint are always paired, which clears
// the update region even when nothing is drawn.
LRESULT OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (Check.measured) {
        struct BarChart bars;
        struct DriftChart drift;
        LayOutBarChart(Check.patches, &DefaultCheckThresholds, BarChartArea(), &bars);
        LayOutDriftChart(Check.history.checks, Check.history.checkCount, Check.calibrationDate,
                         &DefaultCheckThresholds, DriftChartArea(), &drift);
        HGDIOBJ oldFont = SelectObject(dc, BodyFont);
        // A transparent background keeps text from painting boxes over the grid lines.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kAxisColour);
        DrawBars(dc, &bars);
        DrawDrift(dc, &drift);
        SelectObject(dc, oldFont);
    }
    EndPaint(window, &paint);
    return 0;
}

} // namespace

// Only painting is handled here. Every other message goes to the default procedure.
LRESULT CALLBACK CheckResultsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return OnPaint(window);
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
