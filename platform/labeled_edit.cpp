/*
 * Puts a label and a line edit in one row and passes the edit's text and changes through as its
 * own. Clicks on the label are caught by an event filter, since QLabel has no signal for them.
 */
#include "platform/labeled_edit.h"

#include "platform/single_line_validator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent, int labelWidth)
    : QWidget(parent), label_(new QLabel(caption, this)), edit_(new QLineEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The default of -1, like 0, leaves the label its natural width.
    if (labelWidth > 0)
        label_->setFixedWidth(labelWidth);
    label_->setBuddy(edit_);
    label_->installEventFilter(this);
    layout->addWidget(label_);
    layout->addWidget(edit_, 1);
    setFocusProxy(edit_);
    // Its text goes into one script line.
    KeepSingleLine(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &LabeledEdit::TextChanged);
}

QString LabeledEdit::text() const {
    return edit_->text();
}

void LabeledEdit::setText(const QString& text) {
    edit_->setText(text);
}

bool LabeledEdit::eventFilter(QObject* watched, QEvent* event) {
    // The release counts as the click, with whichever mouse button.
    if (watched == label_ && event->type() == QEvent::MouseButtonRelease)
        Q_EMIT LabelClicked();
    return QWidget::eventFilter(watched, event);
}
