#pragma once
// Building blocks the calculator panels share: the octet edits of the two validating
// formats, a row of four of them side by side with its Clear button, and the read-only joined
// lines under a row.

#include <QString>
#include <array>

class LabeledEdit;
class QLabel;
class QPushButton;
class QWidget;
class ValidatingEdit;

namespace calc {

// Left edges of the four octet edits of a row, 96 pixels apart, each 97 wide.
constexpr int kOctetLeft = 80;
constexpr int kOctetStep = 96;
constexpr int kOctetWidth = 97;
constexpr int kRowHeight = 21;

// The edits' names of a family, "VE_IP_1st_Byte" ... "VE_IP_4th_Byte" for "IP".
QString OctetName(const QString& family, int octet);

// A binary octet: only "0" and "1", at most 8 characters.
ValidatingEdit* BinaryOctetEdit(const QString& name, QWidget* parent);
// A decimal octet: digits, one "+" and one "-", at most 3 characters, 0 to 255 on leaving.
ValidatingEdit* DecimalOctetEdit(const QString& name, QWidget* parent);
// A read-only output octet of either format; a decimal one is centred.
ValidatingEdit* OutputOctetEdit(const QString& name, bool binary, QWidget* parent);
// Places four octet edits of a row at top.
void PlaceRow(const std::array<ValidatingEdit*, 4>& row, int top);
// Sets each edit of a row to "0"; an edit whose text changes so recomputes its octet.
void ClearRow(const std::array<ValidatingEdit*, 4>& row);
// The "Clear" button right of a row at top, with its hint.
QPushButton* ClearButton(const char* name, const QString& hint, int top, QWidget* parent);
// A read-only joined line whose edit starts under the first octet and spans the row, or is
// width wide.
LabeledEdit* JoinedLine(const char* name, int top, QWidget* parent,
                        int width = 3 * kOctetStep + kOctetWidth);
QLabel* RowLabel(const QString& caption, const char* name, int top, QWidget* parent);

} // namespace calc
