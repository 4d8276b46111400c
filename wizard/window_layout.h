// The wizard's layout arithmetic, apart from the windows so that it can be
// checked anywhere: the measures taken from the fonts and the system, and the
// place and size of every child of the main window and of the instructions
// panel. All coordinates are client pixels of the parent window.
#pragma once

#include "common/frame_layout.h"
#include "common/wizard_measures.h"

struct WizardMeasures WizardMeasuresFor(int bodyCharacterHeight, int titleCharacterHeight,
                                        const struct FrameMetrics& system);

// The setup form's columns and rows: colX = W / 4 + 2M, fieldX = colX +
// labelW + M, row(k) = TH + 2M + k (H + M).
int ColumnX(const struct WizardMeasures& m, int clientWidth);
int FieldX(const struct WizardMeasures& m, int clientWidth, int labelWidth);
int FormRow(const struct WizardMeasures& m, int k);
// labelW: the widest label text + 2M.
int LabelWidth(const struct WizardMeasures& m, int widestLabelText);
// The form's label of row k: labelW x H at (colX, row(k)).
struct LayoutRect FormLabelRect(const struct WizardMeasures& m, int clientWidth, int labelWidth,
                                int k);
// Where every field of row k starts, whatever its kind: (fieldX, row(k)), with
// no size, for moving a field as it is.
struct LayoutRect FormFieldCorner(const struct WizardMeasures& m, int clientWidth, int labelWidth,
                                  int k);
// The form's fields of row k, at that corner: a drop-down list as wide as
// the arrow, 2M and its widest item, 4H high with its list; a check box as
// wide as its text, the box (H) and M; a text box 300 wide; both H high.
struct LayoutRect FormListRect(const struct WizardMeasures& m, int clientWidth, int labelWidth,
                               int k, int widestItemText);
struct LayoutRect FormCheckBoxRect(const struct WizardMeasures& m, int clientWidth, int labelWidth,
                                   int k, int textWidth);
struct LayoutRect FormTextBoxRect(const struct WizardMeasures& m, int clientWidth, int labelWidth,
                                  int k);

// The main window's children for a client area of W x HC.
struct LayoutRect PageTitleRect(const struct WizardMeasures& m, int clientWidth);
struct LayoutRect InstructionsPanelRect(const struct WizardMeasures& m, int clientWidth,
                                        int clientHeight);
struct LayoutRect ResultsWindowRect(const struct WizardMeasures& m, int clientWidth);
// Sized for a 600 x 600 client area, placed to centre a 400 x 400 window.
struct LayoutRect TargetWindowRect(const struct WizardMeasures& m, int clientWidth,
                                   int clientHeight);
struct LayoutRect BrightnessWindowRect(const struct WizardMeasures& m, int clientWidth);
struct LayoutRect GaugeWindowRect(const struct WizardMeasures& m, int clientWidth);
struct LayoutRect SaveProfileButtonRect(const struct WizardMeasures& m, int clientWidth,
                                        int saveProfileTextWidth);
struct LayoutRect SaveProfileLogButtonRect(const struct WizardMeasures& m, int clientWidth,
                                           int saveProfileTextWidth, int saveLogTextWidth);

// The instructions panel's buttons in a row from (M, M), each its text + 2M
// wide and M right of the one before (before is 0 for the first).
struct LayoutRect NavigationButtonRect(const struct WizardMeasures& m,
                                       const struct LayoutRect* before, int textWidth);
// The text box under the buttons for a panel client area of W' x HC'.
struct LayoutRect InstructionsBoxRect(const struct WizardMeasures& m, int panelWidth,
                                      int panelHeight);
