// The instructions panel's procedure. Its buttons drive the page controller;
// its painting draws a raised frame, an etched line under the buttons and the
// colorimeter lines, each cut to the panel's width.
#include "wizard/instructions_panel_win32.h"

#include <htmlhelp.h>

#include "common/app_globals_win32.h"
#include "common/grey_box_colors_win32.h"
#include "common/text_width_win32.h"
#include "meter/colorimeter.h"
#include "text/text_format.h"
#include "text/text_utils.h"
#include "wizard/page_controller.h"
#include "wizard/start_up_win32.h"
#include "wizard/wizard_controls_win32.h"

// Capacity of each colorimeter line buffer.
enum { LINE_TEXT_SIZE = 256 };

static const COLORREF panelGrey = RGB(192, 192, 192);
static const COLORREF shadowGrey = RGB(128, 128, 128);
static const COLORREF highlightWhite = RGB(255, 255, 255);

static struct LayoutRect TextBoxRect(HWND panel) {
    const SIZE client = ClientSize(panel);
    return InstructionsBoxRect(wizardMeasures, client.cx, client.cy);
}

// Only the text box follows the panel's size; the buttons stay where they were made.
static LRESULT OnSize(HWND panel) {
    PlaceControl(WizardControls.instructionsBox, TextBoxRect(panel));
    return 0;
}

// The five push buttons in a row on top, each right of the one before.
static void CreateNavigationButtons(HWND panel) {
    struct WizardControls& c = WizardControls;
    const struct {
        const char* text;
        int id;
        HWND* button;
    } buttons[] = {{"Next", ID_NEXT, &c.nextButton},
                   {"Prev", ID_PREV, &c.prevButton},
                   {"Try Again", ID_TRY_AGAIN, &c.tryAgainButton},
                   {"Help", ID_HELP, &c.helpButton},
                   {"Exit", ID_EXIT, &c.exitButton}};
    struct LayoutRect place;
    const struct LayoutRect* before = 0;
    for (const auto& b : buttons) {
        // On the first pass before is null, so the button starts at the margin. After that it
        // points at place, which still holds the previous button's rectangle when the call reads
        // it.
        place = NavigationButtonRect(wizardMeasures, before, TextWidth(b.text));
        *b.button = CreateControl(panel, "Button", b.text, WS_VISIBLE | BS_PUSHBUTTON, b.id,
                                  BodyFont, place);
        before = &place;
    }
}

// The buttons come first; the read-only text box gets id 0 and fills the panel below them.
static LRESULT OnCreate(HWND panel) {
    CreateNavigationButtons(panel);
    WizardControls.instructionsBox =
        CreateControl(panel, "edit", "", WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0,
                      BodyFont, TextBoxRect(panel));
    return 0;
}

// The old pen is selected back before ours is deleted, as GDI must not delete a pen still selected
// into a context.
static void DrawLine(HDC context, COLORREF color, const POINT* points, int count) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ previousPen = SelectObject(context, pen);
    Polyline(context, points, count);
    SelectObject(context, previousPen);
    DeleteObject(pen);
}

// Raised frame (white top and left, dark grey right and bottom) and an
// etched line under the row of buttons.
static void DrawPanelFrame(HDC context, SIZE client) {
    // The buttons run from M to M + H, so the rule lies M below them: 5 + 23 + 5 = 33 with the
    // classic measures.
    const int etch = wizardMeasures.controlHeight + 2 * wizardMeasures.margin;
    const POINT shadowRule[] = {{0, etch}, {client.cx, etch}};
    const POINT shadowEdge[] = {
        {client.cx - 1, 0}, {client.cx - 1, client.cy - 1}, {0, client.cy - 1}};
    const POINT lightRule[] = {{0, etch + 1}, {client.cx, etch + 1}};
    const POINT lightEdge[] = {{0, client.cy}, {0, 0}, {client.cx - 1, 0}};
    DrawLine(context, shadowGrey, shadowRule, 2);
    DrawLine(context, shadowGrey, shadowEdge, 3);
    // Drawn after the grey, the white left edge covers the left end of the grey rule.
    DrawLine(context, highlightWhite, lightRule, 2);
    DrawLine(context, highlightWhite, lightEdge, 3);
}

// One line of text from (M, top), cut where it would reach the frame.
static void DrawPanelLine(HDC context, const char* text, SIZE client, int top) {
    // The text runs from M to M short of the right edge. DT_END_ELLIPSIS ends a cut line with an
    // ellipsis, and DT_NOPREFIX shows an ampersand as itself.
    RECT line = {wizardMeasures.margin, top, client.cx - wizardMeasures.margin,
                 top + wizardMeasures.textHeight};
    DrawTextA(context, text, TextLength(text), &line,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The colorimeter's firmware and toolkit revision, once it has answered. The
// texts are copied with a limit first: they come from the toolkit.
static void DrawColorimeterLines(HDC context, SIZE client) {
    char firmware[LINE_TEXT_SIZE];
    char line[LINE_TEXT_SIZE];
    CopyTextLimited(firmwareText, firmware, LINE_TEXT_SIZE - 1);
    FormatText(line, LINE_TEXT_SIZE, "Calibrator firmware: %s", firmware);
    HGDIOBJ previousFont = SelectObject(context, BodyFont);
    SetTextColor(context, RGB(0, 0, 0));
    SetBkMode(context, TRANSPARENT);
    // The two lines sit at the bottom, one text height apart and M above the edge: with a height
    // of 658 and the classic measures they start at 623 and 638 and end at 653.
    DrawPanelLine(context, line, client,
                  client.cy - 2 * wizardMeasures.textHeight - wizardMeasures.margin);
    // The second line reuses the buffer and is drawn as the toolkit gives it, with no label in
    // front.
    CopyTextLimited(toolkitRevisionText, line, LINE_TEXT_SIZE - 1);
    DrawPanelLine(context, line, client,
                  client.cy - wizardMeasures.textHeight - wizardMeasures.margin);
    SelectObject(context, previousFont);
}

// Each paint refills the whole panel grey, with a brush made and deleted just for the fill.
static LRESULT OnPaint(HWND panel, WPARAM wParam, LPARAM lParam) {
    PAINTSTRUCT paint;
    HDC context = BeginPaint(panel, &paint);
    const SIZE client = ClientSize(panel);
    RECT whole = {0, 0, client.cx, client.cy};
    HBRUSH grey = CreateSolidBrush(panelGrey);
    FillRect(context, &whole, grey);
    DeleteObject(grey);
    DrawPanelFrame(context, client);
    // The colorimeter lines appear only once the firmware text is not empty.
    if (firmwareText[0] != 0) DrawColorimeterLines(context, client);
    EndPaint(panel, &paint);
    return DefWindowProcA(panel, WM_PAINT, wParam, lParam);
}

static void OnButtonClicked(HWND panel, int id) {
    switch (id) {
    // Help opens the help file at its contents. Exit posts WM_CLOSE, so the main window closes
    // after this handler returns. Try Again reruns the current page without moving.
    case ID_HELP: HtmlHelpA(panel, helpFilePath, HH_DISPLAY_TOC, 0); break;
    case ID_EXIT: PostMessageA(mainWindow, WM_CLOSE, 0, 0); break;
    case ID_PREV: PreviousPage(); break;
    case ID_NEXT: AdvancePage(); break;
    case ID_TRY_AGAIN: RunCurrentPage(); break;
    default: break;
    }
}

static LRESULT OnCommand(HWND panel, WPARAM wParam, LPARAM lParam) {
    // A zero lParam means no control sent the command. BN_CLICKED is 0, so the main window's
    // posted Enter and Esc commands, whose high word is 0, pass as clicks.
    if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) OnButtonClicked(panel, LOWORD(wParam));
    return 0;
}

LRESULT CALLBACK InstructionsPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate(panel);
    case WM_SIZE: return OnSize(panel);
    case WM_PAINT: return OnPaint(panel, wParam, lParam);
    // The read-only text box asks for its colours through this message, so it gets the grey box
    // colours.
    case WM_CTLCOLORSTATIC: return GreyBoxColors(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND: return OnCommand(panel, wParam, lParam);
    default: return DefWindowProcA(panel, message, wParam, lParam);
    }
}
