#pragma once
// A device's hostname: its edit with the label "Hostname:" and its "Enable" box. The box is
// enabled while the edit holds text; a device script writes the hostname line while the box
// is checked and the edit is not empty, with the text the edit holds at the build.

#include <QWidget>
#include <optional>

class LabeledEdit;
class QCheckBox;

class HostnameControls : public QWidget {
    Q_OBJECT

public:
    HostnameControls(const QString& editName, const QString& boxName, QWidget* parent);

    LabeledEdit* Edit() const { return edit_; }
    QCheckBox* EnableBox() const { return box_; }
    // The hostname the device's script writes, if any.
    std::optional<QString> Hostname() const;
    // What the edit's change handler does: the box follows whether the edit holds text; its
    // check mark stays.
    void FollowEdit();

private:
    LabeledEdit* edit_;
    QCheckBox* box_;
};
