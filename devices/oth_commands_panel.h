#pragma once
// The shape that the Other Commands section of every device shares: a fixed menu of show and
// copy commands, an Add button that appends the item shown as a whole command row, and the
// checked list of the commands with Delete, Check All and Uncheck All. Each device's panel
// gives the controls their own names and handlers; its script reads the checked rows.

#include "devices/checked_row.h"
#include "devices/oth_command_row.h"

#include <QVector>
#include <QWidget>

class CheckedList;
class QComboBox;
class QLabel;
class QPushButton;

// The object names and captions of one device's controls.
struct OTHCommandsNames {
    const char* combo;
    QString comboCaption;
    const char* addButton;
    const char* list;
    const char* menu;
    const char* deleteItem;
    const char* checkAll;
    const char* uncheckAll;
};

class OTHCommandsPanel : public QWidget {
    Q_OBJECT

public:
    // Every row of the command list with its check box, in list order.
    QVector<Checked<OTHCommandRow>> CommandRows() const;

protected:
    OTHCommandsPanel(const OTHCommandsNames& names, const QStringList& items, QWidget* parent);

    // Appends the whole item the command combo shows, unchecked.
    void AddCommand();

    QComboBox* commands_;
    QPushButton* addButton_;
    CheckedList* list_;
    QPushButton* checkAll_;
    QPushButton* uncheckAll_;
};
