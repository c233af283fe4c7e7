#include "platform/ip_address_edit.h"

#include "platform/address_arithmetic.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QValidator>
#include <memory>
#include <optional>

namespace {

// Accepts up to three digits of a value from 0 to 255.
class OctetValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (input.isEmpty())
            return Acceptable;
        if (input.size() > 3)
            return Invalid;
        for (QChar c : input)
            if (!c.isDigit() || c.unicode() > 127)
                return Invalid;
        return input.toInt() <= 255 ? Acceptable : Invalid;
    }
};

// The first dotted address in text, each octet cut to 255; none when text holds no address.
std::optional<std::array<int, 4>> DottedAddressIn(const QString& text) {
    static const QRegularExpression dotted(
        QStringLiteral("(?<![0-9])([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)"));
    const QRegularExpressionMatch match = dotted.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    std::array<int, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        // Digits too many for any number are far above 255 too.
        bool ok = false;
        const qulonglong number = match.captured(i + 1).toULongLong(&ok);
        octets[i] = ok && number <= 255 ? int(number) : 255;
    }
    return octets;
}

// An octet field: a click into it selects its digits, as Tab into it does, so the digits typed
// next replace the octet instead of joining the "0" beside the caret. A drag still selects
// what it covers.
class OctetField final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && !hasSelectedText())
            selectAll();
    }
};

} // namespace

IPAddressEdit::IPAddressEdit(QWidget* parent) : QWidget(parent) {
    // An edit's colours: the base behind the octets, the text colour for the dots.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* field = new OctetField(this);
        field->setObjectName(QStringLiteral("octet%1").arg(i + 1));
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new OctetValidator(field));
        field->setText(QStringLiteral("0"));
        field->installEventFilter(this);
        // The menu's Paste takes a whole address too.
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint& at) { ShowFieldMenu(i, at); });
        connect(field, &QLineEdit::textChanged, this, [this] { Q_EMIT Changed(); });
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            if (text.size() == 3 && i < 3) {
                fields_[i + 1]->setFocus();
                fields_[i + 1]->selectAll();
                justAdvanced_ = true;
            }
        });
        fields_[i] = field;
        layout->addWidget(field, 1);
        // The dots between the octets are painted in these gaps (paintEvent): no control each.
        if (i < 3)
            layout->addSpacing(fontMetrics().horizontalAdvance(QLatin1Char('.')));
    }
    setFocusProxy(fields_[0]);
}

void IPAddressEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    for (int i = 0; i < 3; ++i) {
        const int left = fields_[i]->geometry().right() + 1;
        const QRect gap(left, 0, fields_[i + 1]->geometry().left() - left, height());
        painter.drawText(gap, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("."));
    }
}

QString IPAddressEdit::text() const {
    return QStringLiteral("%1.%2.%3.%4").arg(octet(0)).arg(octet(1)).arg(octet(2)).arg(octet(3));
}

void IPAddressEdit::setText(const QString& dotted) {
    const QStringList parts = dotted.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        setOctet(i, i < parts.size() ? parts.at(i).trimmed().toInt() : 0);
}

quint32 IPAddressEdit::value() const {
    // The text always holds four octets 0 to 255.
    return AddressValue(text()).value_or(0);
}

int IPAddressEdit::octet(int index) const {
    return fields_[index]->text().toInt();
}

void IPAddressEdit::setOctet(int index, int value) {
    const QString text = QString::number(qBound(0, value, 255));
    if (fields_[index]->text() != text)
        fields_[index]->setText(text);
}

void IPAddressEdit::setOctets(const std::array<int, 4>& octets) {
    for (int i = 0; i < 4; ++i)
        setOctet(i, octets[i]);
}

bool IPAddressEdit::PasteAddress() {
    const std::optional<std::array<int, 4>> octets =
        DottedAddressIn(QGuiApplication::clipboard()->text());
    if (!octets)
        return false;
    setOctets(*octets);
    return true;
}

void IPAddressEdit::ShowFieldMenu(int index, const QPoint& at) {
    QLineEdit* field = fields_[index];
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, field, [this, field] {
            if (!PasteAddress())
                field->paste();
        });
    }
    menu->exec(field->mapToGlobal(at));
}

// A "." moves on to the next octet; Backspace in an empty field moves back; a pasted dotted
// address fills all four octets, while other pasted text goes to the field as it would.
bool IPAddressEdit::eventFilter(QObject* watched, QEvent* event) {
    // A click or a move of the focus ends the step a full octet made.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut)
        justAdvanced_ = false;
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    for (int i = 0; i < 4; ++i) {
        if (watched != fields_[i])
            continue;
        const bool advanced = justAdvanced_;
        justAdvanced_ = false;
        if (key->matches(QKeySequence::Paste) && PasteAddress())
            return true;
        // The dot after a full octet that already moved on is the same step.
        if (key->text() == QLatin1String(".") && advanced)
            return true;
        if (key->text() == QLatin1String(".") && i < 3) {
            fields_[i + 1]->setFocus();
            fields_[i + 1]->selectAll();
            return true;
        }
        if (key->key() == Qt::Key_Backspace && fields_[i]->text().isEmpty() && i > 0) {
            fields_[i - 1]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
