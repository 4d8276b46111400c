// The check's report: one self-contained HTML file, with no script and no
// outside file, whose charts are inline SVG and whose every figure stands in
// tables too, for browsers that draw no inline SVG (Internet Explorer 6 on
// Windows 98 and 2000).
#pragma once

#include "check/check_figures.h"
#include "check/check_history.h"

enum { CHECK_REPORT_SIZE = 131072 };

struct CheckReport {
    const char* date; // "YYYY-MM-DD"
    const char* time; // "HH:MM:SS"
    const char* description;
    const char* profileFile;
    const char* created;
    const char* instrument; // the toolkit's firmware and revision texts
    const char* toolkit;
    double targetX, targetY, targetGamma;
    const YxyReading* readings;
    const struct PatchFigures* patches;
    const struct CheckSummary* summary;
    const struct HistoryScan* history; // the series, this check's line last
    const char* calibrationDate;       // where the drift chart starts
};

// The report's text; returns its length, or -1 when capacity is too small.
int FormatCheckReport(const struct CheckReport* report, char* text, int capacity);
// The verdict and its reasons in words, one line each ("\r\n" between).
void FormatVerdict(const struct CheckSummary* summary, char* text, int capacity);
