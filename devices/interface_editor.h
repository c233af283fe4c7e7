#pragma once
// The controls that the router's and the switch's interface editors have in common, made with
// each editor's own names: the address and mask edits, the mask combo (it writes the prefix
// digits and the standard mask of its item), the description edit with its placeholder, and the
// Add button, enabled while address and mask are both other than 0.0.0.0. Each panel places
// them, connects them to its own handlers and reads the row cells from them.

#include "devices/interface_lists.h"

class IPAddressEdit;
class LabeledEdit;
class QComboBox;
class QPushButton;
class QWidget;
struct PrefixLength;

struct InterfaceEditorNames {
    const char* ip;
    const char* mask;
    const char* maskCombo;
    const char* description;
    const char* addButton;
};

class InterfaceEditor {
public:
    InterfaceEditor(const InterfaceEditorNames& names, PrefixLength& prefixLength, QWidget* parent);

    // The mask combo's change: the prefix digits of its item, then their mask into the mask edit
    // (which raises the mask edit's change).
    void MaskChoiceChange();
    // The address or mask edit's change: the Add button follows both.
    void FollowAddress();
    // The description edit's change: emptied, it gets the placeholder back.
    void FollowDescription();
    // The cells of the row being added, as the edits show them.
    InterfaceCells Cells(bool noShut) const;

    IPAddressEdit* ip;
    IPAddressEdit* mask;
    QComboBox* maskCombo;
    LabeledEdit* description;
    QPushButton* addButton;

private:
    PrefixLength& prefixLength_;
};
