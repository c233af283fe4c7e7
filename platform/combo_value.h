#pragma once
// The value of a combo box's selected item, read as its item text gives it
// (platform/combo_item_value.h); "" when no item is selected.

#include "platform/combo_item_value.h"

class QComboBox;

QString ComboItemValue(const QComboBox* combo);
