#pragma once
// The class choice and read-only figure edits both subnet panels build alike.

#include <QString>

class LabeledEdit;
class QComboBox;
class QWidget;

namespace calc {

// The three class items, the first selected.
QComboBox* ClassCombo(const char* name, QWidget* parent);
// A read-only figure edit whose caption keeps its trailing blanks.
LabeledEdit* FigureEdit(const QString& caption, const char* name, QWidget* parent);

} // namespace calc
