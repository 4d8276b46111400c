// Painting and tab clicks of the results window. It only reads the
// calibration record, the settings' white point and CorrectionRamp; the
// numbers come from results_geometry, the pictures from the start-up bitmaps.
#include "charts/results_window_win32.h"

#include "charts/results_geometry.h"
#include "common/draw_bitmap_win32.h"

#include "common/app_globals_win32.h"
#include "common/calibration_settings.h"
#include "engine/calibration_record.h"
#include "engine/gamma_ramp.h"

#include <windowsx.h>

// GDI leaves out the box's right and bottom edges, so 2 before and 3 after give a five-pixel
// marker centred on the point.
enum { MARKER_BEFORE = 2, MARKER_AFTER = 3 };

// The tab being shown. It is file-static and reset to the gamut view on WM_CREATE.
static int resultsView = GAMUT_VIEW;
// Where the strip was when the window was made; resizing does not move it.
static struct ChartRect tabStrip;

// Indexed by CalibrationSettings.whitePointIndex, so this order must match the settings' white
// point order.
static const WizardBitmap diagramBitmaps[WHITE_POINT_COUNT] = {
    CHROMATICITY_D65_BITMAP, CHROMATICITY_D50_BITMAP, CHROMATICITY_D75_BITMAP};

static struct ChartRect ClientRect(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const struct ChartRect rect = {client.left, client.top, client.right, client.bottom};
    return rect;
}

// count must not exceed CURVE_POINT_COUNT, the size of the buffer. The callers pass
// REFERENCE_TRIANGLE_POINTS, TAB_OUTLINE_POINTS and CURVE_POINT_COUNT.
static void DrawPolyline(HDC context, const struct ChartPoint* points, int count) {
    POINT line[CURVE_POINT_COUNT];
    for (int i = 0; i < count; ++i) {
        line[i].x = points[i].x;
        line[i].y = points[i].y;
    }
    Polyline(context, line, count);
}

// Outlined with the selected pen and filled with the selected brush, which DrawGamutOverlay sets
// to hollow.
static void DrawMarker(HDC context, struct ChartPoint at) {
    Ellipse(context, at.x - MARKER_BEFORE, at.y - MARKER_BEFORE, at.x + MARKER_AFTER,
            at.y + MARKER_AFTER);
}

static void DrawPrimaries(HDC context) {
    // Each primary is an (x, y) chromaticity pair from the calibration record, mapped onto the
    // diagram bitmap drawn at the margin.
    const double* primaries[3] = {CalibrationRecord.redChromaticity,
                                  CalibrationRecord.greenChromaticity,
                                  CalibrationRecord.blueChromaticity};
    struct ChartPoint corners[REFERENCE_TRIANGLE_POINTS];
    for (int k = 0; k < 3; ++k) {
        corners[k] = GamutPoint(primaries[k][0], primaries[k][1], wizardMeasures.margin);
        DrawMarker(context, corners[k]);
    }
    // Repeating the first corner as the last point makes Polyline draw the closing side of the
    // triangle.
    corners[3] = corners[0];
    DrawPolyline(context, corners, REFERENCE_TRIANGLE_POINTS);
}

// The target white's marker and the reference triangle both come from geometry fixed by the
// target, not by what was measured.
static void DrawTargetAndReference(HDC context) {
    DrawMarker(context, GamutPoint(CalibrationRecord.targetWhiteX, CalibrationRecord.targetWhiteY,
                                   wizardMeasures.margin));
    struct ChartPoint triangle[REFERENCE_TRIANGLE_POINTS];
    ReferenceTriangle(wizardMeasures.margin, triangle);
    DrawPolyline(context, triangle, REFERENCE_TRIANGLE_POINTS);
}

// The hollow brush keeps the diagram visible inside the markers. The measured primaries are drawn
// in white, and the target and reference in grey.
static void DrawGamutOverlay(HDC context) {
    HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ previousPen = SelectObject(context, whitePen);
    HGDIOBJ previousBrush = SelectObject(context, GetStockObject(HOLLOW_BRUSH));
    DrawPrimaries(context);
    SelectObject(context, previousPen);
    DeleteObject(whitePen);
    HPEN greyPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    previousPen = SelectObject(context, greyPen);
    DrawTargetAndReference(context);
    SelectObject(context, previousPen);
    DeleteObject(greyPen);
    // The brush is restored last because both pens were drawn with it. Stock objects are not
    // deleted.
    SelectObject(context, previousBrush);
}

static void DrawCurve(HDC context, const unsigned short* entries, struct ChartRect client,
                      COLORREF color) {
    struct ChartPoint points[CURVE_POINT_COUNT];
    // CurvePoints scales the ramp entries to the current client size, so the curves follow a
    // resized window while the tab strip stays put.
    CurvePoints(entries, client.right, client.bottom, wizardMeasures.margin, points);
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ previousPen = SelectObject(context, pen);
    DrawPolyline(context, points, CURVE_POINT_COUNT);
    SelectObject(context, previousPen);
    DeleteObject(pen);
}

// Blue last, so it lies on top where the channels meet.
static void DrawCurves(HDC context, struct ChartRect client) {
    DrawCurve(context, CorrectionRamp.red, client, RGB(255, 0, 0));
    DrawCurve(context, CorrectionRamp.green, client, RGB(0, 255, 0));
    DrawCurve(context, CorrectionRamp.blue, client, RGB(0, 0, 255));
}

static void DrawTab(HDC context, int view, const char* label) {
    // The outline depends on which view is current, so the active tab can be drawn differently.
    // TabOutline returns how many of the outline points to use.
    const struct ChartRect box = TabLabelRect(tabStrip, view);
    RECT text = {box.left, box.top, box.right, box.bottom};
    DrawTextA(context, label, -1, &text, DT_CENTER | DT_VCENTER);
    struct ChartPoint outline[TAB_OUTLINE_POINTS];
    const int count = TabOutline(tabStrip, view, resultsView, wizardMeasures.margin, outline);
    DrawPolyline(context, outline, count);
}

static void DrawTabStrip(HDC context) {
    // Pen, font, text colour and background mode are all saved and restored, so the context comes
    // back as it was. TRANSPARENT keeps the bitmap visible behind the labels.
    HGDIOBJ previousPen = SelectObject(context, GetStockObject(WHITE_PEN));
    HGDIOBJ previousFont = SelectObject(context, BodyFont);
    const COLORREF previousColor = SetTextColor(context, RGB(255, 255, 255));
    const int previousMode = SetBkMode(context, TRANSPARENT);
    DrawTab(context, GAMUT_VIEW, "Gamut");
    DrawTab(context, CURVES_VIEW, "Curves");
    SetBkMode(context, previousMode);
    SetTextColor(context, previousColor);
    SelectObject(context, previousFont);
    SelectObject(context, previousPen);
}

static HBITMAP DiagramBitmap() {
    const int index = CalibrationSettings.whitePointIndex;
    // An index outside the table falls back to the D65 diagram instead of reading past
    // diagramBitmaps.
    if (index < 0 || index >= WHITE_POINT_COUNT) return wizardBitmaps[CHROMATICITY_D65_BITMAP];
    return wizardBitmaps[diagramBitmaps[index]];
}

// Order matters: the background bitmap first, then the overlay or curves, and the tab strip last
// so it lies on top.
static void PaintResults(HWND window, HDC context) {
    if (resultsView == GAMUT_VIEW) {
        DrawBitmap(context, DiagramBitmap(), wizardMeasures.margin, wizardMeasures.margin,
                   DRAW_BITMAP_COPY);
        DrawGamutOverlay(context);
    } else {
        DrawBitmap(context, wizardBitmaps[CURVES_BITMAP], wizardMeasures.margin,
                   wizardMeasures.margin, DRAW_BITMAP_COPY);
        DrawCurves(context, ClientRect(window));
    }
    DrawTabStrip(context);
}

static LRESULT OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    PaintResults(window, context);
    EndPaint(window, &paint);
    return 0;
}

// Paints the same picture into the caller's context, without BeginPaint or EndPaint.
static LRESULT OnPrintClient(HWND window, HDC context) {
    PaintResults(window, context);
    return 0;
}

static LRESULT OnCreate(HWND window) {
    resultsView = GAMUT_VIEW;
    // Computed once from the client size at creation. Hit tests and tab drawing both use this
    // saved rectangle.
    tabStrip = TabStripRect(ClientRect(window));
    return 0;
}

// A click on the other tab switches the view; anything else changes nothing.
static LRESULT OnLeftButtonDown(HWND window, LPARAM lParam) {
    // ViewAfterClick returns the current view unless the click lands on the other tab, so a
    // repeated click causes no repaint.
    const int view =
        ViewAfterClick(tabStrip, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), resultsView);
    if (view == resultsView) return 0;
    resultsView = view;
    // The background is erased, so anything of the old view that the new picture leaves uncovered
    // is cleared.
    InvalidateRect(window, 0, TRUE);
    return 0;
}

LRESULT CALLBACK ResultsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(window);
    case WM_PAINT: return OnPaint(window);
    // Lets PrintWindow and the tests take the picture into a context of their own.
    case WM_PRINTCLIENT: return OnPrintClient(window, reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONDOWN: return OnLeftButtonDown(window, lParam);
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
