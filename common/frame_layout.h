// The layout pieces both programs share: what the system reports of its
// frames, a placed rectangle, and a control's height from its font. The
// wizard's layout and the log-on loader's both start from them.
#pragma once

// What the system reports (its GetSystemMetrics values) that layouts use.
struct FrameMetrics {
    int cxFrame, cyFrame;   // sizing frame (SM_CXFRAME, SM_CYFRAME)
    int cxBorder, cyBorder; // thin border (SM_CXBORDER, SM_CYBORDER)
    int cyCaption;          // caption (SM_CYCAPTION)
    int cxVScroll;          // vertical scroll bar (SM_CXVSCROLL)
};

struct LayoutRect {
    int x, y, width, height;
};

// A font's character height + 2 sizing-frame heights: H of the wizard's body
// font, TH of its title font, and the loader's H.
int ControlHeightFor(int characterHeight, const struct FrameMetrics& system);
