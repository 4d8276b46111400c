// The wizard's layout measures, taken once at start-up from its fonts and the
// system: its own windows are placed by them and the chart windows draw by
// them.
#pragma once

struct WizardMeasures {
    int textHeight;     // T: character height of the body font
    int controlHeight;  // H: T + 2 sizing-frame heights
    int margin;         // M: H / 4
    int titleHeight;    // TH: character height of the title font + 2 sizing-frame heights
    int frameWidth;     // FW: 2 sizing-frame widths, a captioned child's horizontal frame
    int frameHeight;    // FH: caption + 2 sizing-frame heights - 1
    int scrollBarWidth; // SB: a vertical scroll bar
};
