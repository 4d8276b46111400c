// The white point gauges: a red, a green and a blue bar, each with a centre
// mark and, once values have arrived, a pointer that many pixels right of it.
#include "charts/chart_scales.h"
#include "charts/chart_windows_win32.h"
#include "common/draw_bitmap_win32.h"

#include "common/app_globals_win32.h"
#include "common/app_messages.h"

// Three gauges, each bar BAR_WIDTH pixels wide, with its centre mark CENTRE_OFFSET pixels right of
// the margin. The pointer bitmap is drawn POINTER_TIP_COLUMN pixels to the left so that its tip
// column, not its left edge, lands on the value.
enum { GAUGE_COUNT = 3, BAR_WIDTH = 256, CENTRE_OFFSET = 128, POINTER_TIP_COLUMN = 6 };

// Each gauge's pointer offset in pixels from the centre mark, after ClampGaugeValue. Index 0 is
// red, 1 green and 2 blue, the order the window procedure and both tables below use.
static int gaugeValues[GAUGE_COUNT];
// Shared by all three gauges: the last value message's wParam decides whether any pointer is
// drawn.
static int pointersShown;

static const COLORREF barColors[GAUGE_COUNT] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
static const WizardBitmap pointerBitmaps[GAUGE_COUNT] = {RED_POINTER_BITMAP, GREEN_POINTER_BITMAP,
                                                         BLUE_POINTER_BITMAP};

// Bars are stacked with one margin between them. With margin 8 and controlHeight 20, the tops are
// 8, 36 and 64, and BarTop(3) is 92, one margin below the third bar's bottom at 84.
static int BarTop(int gauge) {
    return wizardMeasures.margin + gauge * (wizardMeasures.margin + wizardMeasures.controlHeight);
}

// The state is file-static, so each new gauge window starts from zero values with no pointers
// shown.
static LRESULT OnCreate() {
    for (int gauge = 0; gauge < GAUGE_COUNT; ++gauge)
        gaugeValues[gauge] = 0;
    pointersShown = 0;
    return 0;
}

// lParam is widened to long long before clamping so the whole value reaches ClampGaugeValue. No
// erase is requested because PaintGauges refills every bar before drawing the pointers.
static LRESULT OnGaugeValue(HWND window, int gauge, WPARAM wParam, LPARAM lParam) {
    pointersShown = static_cast<int>(wParam);
    gaugeValues[gauge] = ClampGaugeValue(static_cast<long long>(lParam));
    InvalidateRect(window, 0, FALSE);
    return 0;
}

static void FillBars(HDC context) {
    for (int gauge = 0; gauge < GAUGE_COUNT; ++gauge) {
        RECT bar = {wizardMeasures.margin, BarTop(gauge), wizardMeasures.margin + BAR_WIDTH,
                    BarTop(gauge) + wizardMeasures.controlHeight};
        HBRUSH brush = CreateSolidBrush(barColors[gauge]);
        FillRect(context, &bar, brush);
        DeleteObject(brush);
    }
}

// For example, with margin 8 and value 10, x is 8 + 128 - 6 + 10 = 140, and the tip at column 6
// falls at 146, ten pixels right of the centre at 136.
static void DrawPointers(HDC context) {
    for (int gauge = 0; gauge < GAUGE_COUNT; ++gauge) {
        const int x =
            wizardMeasures.margin + CENTRE_OFFSET - POINTER_TIP_COLUMN + gaugeValues[gauge];
        DrawBitmap(context, wizardBitmaps[pointerBitmaps[gauge]], x, BarTop(gauge),
                   DRAW_BITMAP_COPY);
    }
}

// Drawn over the pointers; a line's end pixel is not drawn.
static void DrawCentreMarks(HDC context) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ previousPen = SelectObject(context, pen);
    for (int gauge = 0; gauge < GAUGE_COUNT; ++gauge) {
        MoveToEx(context, wizardMeasures.margin + CENTRE_OFFSET, BarTop(gauge), 0);
        LineTo(context, wizardMeasures.margin + CENTRE_OFFSET,
               BarTop(gauge) + wizardMeasures.controlHeight);
    }
    SelectObject(context, previousPen);
    DeleteObject(pen);
}

static void PaintGauges(HDC context) {
    // The clip runs from the first bar's top to the third bar's bottom: BarTop(GAUGE_COUNT) less
    // one margin, 92 - 8 = 84 in the example above. Pointers that stick out past a bar's ends are
    // cut off.
    HRGN clip = CreateRectRgn(wizardMeasures.margin, wizardMeasures.margin,
                              wizardMeasures.margin + BAR_WIDTH,
                              BarTop(GAUGE_COUNT) - wizardMeasures.margin);
    SelectClipRgn(context, clip);
    FillBars(context);
    // Until a value message arrives with a nonzero wParam, only the bars and centre marks are
    // drawn.
    if (pointersShown != 0) DrawPointers(context);
    DrawCentreMarks(context);
    // The clip is removed before the region is deleted, so the context is left unclipped, which
    // matters for a caller's context under WM_PRINTCLIENT.
    SelectClipRgn(context, 0);
    DeleteObject(clip);
}

static LRESULT OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window, &paint);
    PaintGauges(context);
    EndPaint(window, &paint);
    return 0;
}

LRESULT CALLBACK GaugeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate();
    case APPMSG_GAUGE_RED: return OnGaugeValue(window, 0, wParam, lParam);
    case APPMSG_GAUGE_GREEN: return OnGaugeValue(window, 1, wParam, lParam);
    case APPMSG_GAUGE_BLUE: return OnGaugeValue(window, 2, wParam, lParam);
    case WM_PAINT: return OnPaint(window);
    // Lets PrintWindow and the tests take the picture into a context of their own.
    case WM_PRINTCLIENT: PaintGauges(reinterpret_cast<HDC>(wParam)); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
