/*
 * Builds the security controls at fixed positions with starting texts, and gives the script what
 * they hold when it asks. The secret and the memo lines are read straight from the controls, while
 * the encryption choice is kept in a member that follows the check box by its click handler.
 */
#include "devices/router/router_security_panel.h"

#include "platform/guard.h"
#include "platform/labeled_edit.h"
#include "platform/memo_limit.h"
#include "platform/secret_masker.h"
#include "platform/system_settings.h"
#include "platform/tab_leaves_memo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QStringList MemoLines(const QPlainTextEdit* memo) {
    // One script line per line of the memo's text, as typed; a final line break starts no line.
    QString text = memo->toPlainText();
    // Splitting an empty text would give one empty string, and so a blank line in the script.
    if (text.isEmpty())
        return {};
    // One break at most is dropped: "a\n" gives "a", while "a\n\n" gives "a" and an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace

RouterSecurityPanel::RouterSecurityPanel(QWidget* parent) : QWidget(parent) {
    LE_EnableSecret = new LabeledEdit(QStringLiteral("Enable Secret:"), this);
    LE_EnableSecret->setObjectName(QStringLiteral("LE_EnableSecret"));
    // The same default also goes into the password line of the second memo, but the two are not
    // tied: editing one leaves the other as it was.
    LE_EnableSecret->setText(DefaultPassword());
    LE_EnableSecret->setGeometry(20, 20, 300, 24);
    new SecretMasker(LE_EnableSecret->Edit());

    CB_ServicePasswordEncryption =
        new QCheckBox(QStringLiteral("use service password-encryption"), this);
    CB_ServicePasswordEncryption->setObjectName(QStringLiteral("CB_ServicePasswordEncryption"));
    CB_ServicePasswordEncryption->setGeometry(340, 20, 300, 24);

    Memo_Secu_1 = new QPlainTextEdit(this);
    Memo_Secu_1->setObjectName(QStringLiteral("Memo_Secu_1"));
    Memo_Secu_1->setGeometry(20, 60, 201, 300);
    // The leading blanks matter: the lines are handed on as typed, so the indentation seen in the
    // script is the one set here.
    Memo_Secu_1->setPlainText(
        QStringList{QStringLiteral("   no ip domain-lookup"), QStringLiteral("   line con 0"),
                    QStringLiteral("      exec-timeout 0 0"), QStringLiteral("      logg syn"),
                    QStringLiteral("   exit"), QStringLiteral("   ip tcp synwait-time 5")}
            .join(QLatin1Char('\n')));

    Memo_Secu_2 = new QPlainTextEdit(this);
    Memo_Secu_2->setObjectName(QStringLiteral("Memo_Secu_2"));
    Memo_Secu_2->setGeometry(340, 60, 201, 300);
    Memo_Secu_2->setPlainText(QStringList{
        QStringLiteral("   line vty 0 4"), QStringLiteral("      login"),
        QStringLiteral("      password ") + DefaultPassword(), QStringLiteral("   exit")}
                                  .join(QLatin1Char('\n')));

    // The memos wrap long lines on screen only: each line typed stays one script line.
    for (QPlainTextEdit* memo : {Memo_Secu_1, Memo_Secu_2}) {
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QFont mono = memo->font();
        mono.setFamily(QStringLiteral("Monospace"));
        // Lets Qt choose another fixed-width font where the family is missing, so the indentation
        // still lines up.
        mono.setStyleHint(QFont::TypeWriter);
        memo->setFont(mono);
        LeaveMemoOnTab(memo);
        MemoLimit::Install(memo);
    }

    // Qt emits clicked for a user's click but not for setChecked, so code that sets the box must
    // also set ServicePasswordEncryption.
    connect(CB_ServicePasswordEncryption, &QCheckBox::clicked, this,
            Guard(this, &RouterSecurityPanel::CB_ServicePasswordEncryptionClick));
}

QString RouterSecurityPanel::EnableSecret() const {
    return LE_EnableSecret->text();
}

QStringList RouterSecurityPanel::ConsoleLines() const {
    return MemoLines(Memo_Secu_1);
}

QStringList RouterSecurityPanel::VTYLines() const {
    return MemoLines(Memo_Secu_2);
}

// Reads the box instead of flipping the member, so a click brings the two back in step.
void RouterSecurityPanel::CB_ServicePasswordEncryptionClick() {
    ServicePasswordEncryption = CB_ServicePasswordEncryption->isChecked();
}
