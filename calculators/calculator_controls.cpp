/*
 * Makes and places the widgets of a calculator row on a fixed pixel grid. The makers return a
 * widget already owned by the given parent, with its object name and start text set, and connect
 * no signals; the calling panel does that afterwards. Octet edits get their position later from
 * PlaceRow, while buttons, lines and labels are placed as they are made.
 */
#include "calculators/calculator_controls.h"

#include "platform/labeled_edit.h"
#include "platform/validating_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace calc {

namespace {

const char* const kOrdinals[4] = {"1st", "2nd", "3rd", "4th"};
// The label of a joined line is one blank; its edit starts at the first octet's left edge.
constexpr int kLineLabelWidth = 8;
constexpr int kLineLabelSpacing = 4;

} // namespace

QString OctetName(const QString& family, int octet) {
    // The octet is a zero-based index from 0 to 3, unchecked. Family "2Decimal" with octet 0 gives
    // "VE_2Decimal_1st_Byte".
    return QStringLiteral("VE_%1_%2_Byte").arg(family, QLatin1String(kOrdinals[octet]));
}

ValidatingEdit* BinaryOctetEdit(const QString& name, QWidget* parent) {
    auto* edit = new ValidatingEdit(ValidatingEdit::Format::Binary, QStringLiteral("01"), parent);
    edit->setObjectName(name);
    // Eight digits also keep the text small enough to be read as an int: 11111111 is the largest.
    edit->setMaxLength(8);
    edit->setText(QStringLiteral("0"));
    return edit;
}

ValidatingEdit* DecimalOctetEdit(const QString& name, QWidget* parent) {
    auto* edit =
        new ValidatingEdit(ValidatingEdit::Format::Integer, QStringLiteral("01234567890"), parent);
    edit->setObjectName(name);
    edit->setMaxLength(3);
    edit->SetRange(0, 255);
    edit->setAlignment(Qt::AlignCenter);
    edit->setText(QStringLiteral("0"));
    return edit;
}

ValidatingEdit* OutputOctetEdit(const QString& name, bool binary, QWidget* parent) {
    auto* edit = new ValidatingEdit(
        binary ? ValidatingEdit::Format::Binary : ValidatingEdit::Format::Integer,
        binary ? QStringLiteral("01") : QStringLiteral("0123456789"), parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    if (!binary)
        edit->setAlignment(Qt::AlignCenter);
    edit->setText(QStringLiteral("0"));
    return edit;
}

void PlaceRow(const std::array<ValidatingEdit*, 4>& row, int top) {
    // The step is one pixel less than the width, so neighbours overlap by one pixel: the left
    // edges are 80, 176, 272 and 368, and the row ends at 465.
    for (int k = 0; k < 4; ++k)
        row[size_t(k)]->setGeometry(kOctetLeft + k * kOctetStep, top, kOctetWidth, kRowHeight);
}

void ClearRow(const std::array<ValidatingEdit*, 4>& row) {
    for (ValidatingEdit* edit : row)
        edit->setText(QStringLiteral("0"));
}

QPushButton* ClearButton(const char* name, const QString& hint, int top, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Clear"), parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    // The left edge is 80 + 384 + 8 = 472, just right of the row's end at 465; the button is one
    // pixel taller than the row above and below.
    button->setGeometry(kOctetLeft + 4 * kOctetStep + 8, top - 1, 75, kRowHeight + 2);
    return button;
}

LabeledEdit* JoinedLine(const char* name, int top, QWidget* parent, int width) {
    auto* line = new LabeledEdit(QStringLiteral(" "), parent, kLineLabelWidth);
    line->setObjectName(QLatin1String(name));
    line->Edit()->setReadOnly(true);
    // Starts at 80 - 8 - 4 = 68, so that label and gap lie left of the octets. With the default
    // width of 385 the line ends at 465, flush with the row.
    line->setGeometry(kOctetLeft - kLineLabelWidth - kLineLabelSpacing, top,
                      kLineLabelWidth + kLineLabelSpacing + width, kRowHeight);
    return line;
}

QLabel* RowLabel(const QString& caption, const char* name, int top, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(8, top, kOctetLeft - 12, kRowHeight);
    return label;
}

} // namespace calc
