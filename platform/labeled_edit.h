#pragma once
// A one-line edit with its caption label on the left. Its text change is raised whenever the
// text changes, typed or set from code; a click on the label raises LabelClicked. Its text is
// always one line (SingleLineText): a pasted line break becomes a blank. A validator of its own
// goes in through KeepSingleLine after setValidator (platform/single_line_validator.h).

#include <QWidget>

class QLabel;
class QLineEdit;

class LabeledEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY TextChanged)

public:
    LabeledEdit(const QString& caption, QWidget* parent = nullptr, int labelWidth = -1);

    QString text() const;
    void setText(const QString& text);
    QLabel* EditLabel() const { return label_; }
    QLineEdit* Edit() const { return edit_; }

Q_SIGNALS:
    void TextChanged(const QString& text);
    void LabelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;
    QLineEdit* edit_;
};
