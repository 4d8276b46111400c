// Fonts and system metrics, the same way in the wizard and the loader.
#include "common/screen_measures_win32.h"

#include "text/text_utils.h"

enum { FONT_FACE_LIMIT = 31 };

HFONT CreateAppFont(const char* face, int height, int weight) {
    LOGFONTA description;
    // Zeroing leaves every field that is not set below at 0, so the font mapper picks the width,
    // italics and the rest.
    FillBytes(&description, sizeof description, 0);
    description.lfHeight = height;
    description.lfWeight = weight;
    description.lfCharSet = DEFAULT_CHARSET;
    // 31 characters plus the terminator fill the 32 characters of lfFaceName.
    CopyTextLimited(face, description.lfFaceName, FONT_FACE_LIMIT);
    return CreateFontIndirectA(&description);
}

int CharacterHeight(HFONT font) {
    HDC screen = GetDC(0);
    // The font is measured on the screen's context, so no window is needed, and it is put back
    // before the context is released.
    HGDIOBJ previousFont = SelectObject(screen, font);
    TEXTMETRICA metrics;
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, previousFont);
    ReleaseDC(0, screen);
    return metrics.tmHeight;
}

struct FrameMetrics ReadFrameMetrics() {
    struct FrameMetrics system;
    system.cxFrame = GetSystemMetrics(SM_CXFRAME);
    system.cyFrame = GetSystemMetrics(SM_CYFRAME);
    system.cxBorder = GetSystemMetrics(SM_CXBORDER);
    system.cyBorder = GetSystemMetrics(SM_CYBORDER);
    system.cyCaption = GetSystemMetrics(SM_CYCAPTION);
    system.cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    return system;
}
