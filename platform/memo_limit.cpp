#include "platform/memo_limit.h"

#include "platform/desktop_services.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

// Longer than any line of the memo: such a run is broken anywhere in any case.
constexpr int kLongRun = 256;

bool HasLongRun(const QString& text) {
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            run = 0;
        else if (++run > kLongRun)
            return true;
    }
    return false;
}

} // namespace

MemoLimit* MemoLimit::Install(QPlainTextEdit* memo, int maxChars) {
    return new MemoLimit(memo, maxChars);
}

MemoLimit::MemoLimit(QPlainTextEdit* memo, int maxChars)
    : QObject(memo), memo_(memo), maxChars_(maxChars), wordWrap_(memo->wordWrapMode()) {
    connect(memo->document(), &QTextDocument::contentsChange, this, &MemoLimit::OnContentsChange);
    OnContentsChange(0, 0, memo->document()->characterCount());
}

void MemoLimit::OnContentsChange(int position, int, int added) {
    if (busy_)
        return;
    busy_ = true;
    QTextDocument* document = memo_->document();
    QString text = document->toPlainText();
    const int excess = int(text.size()) - maxChars_;
    // Only what was brought in now is cut: the text held before stays.
    const int cut = std::min(std::max(excess, 0), added);
    if (cut > 0) {
        const int end = std::min(position + added, int(text.size()));
        const int from = std::max(end - cut, 0);
        text.remove(from, end - from);
        // The wrap first, so that the layout after the cut is the linear one.
        KeepWrapLinear(text);
        QTextCursor cursor(document);
        cursor.setPosition(from);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        if (!told_) {
            told_ = true;
            // Told once the edit is done, not in the middle of it.
            QTimer::singleShot(0, memo_, [memo = QPointer<QPlainTextEdit>(memo_), cut, this] {
                if (memo)
                    Desktop().ShowError(memo->window(),
                                        QStringLiteral("The text of the memo \"%1\" is held to "
                                                       "%2 characters; the last %3 characters "
                                                       "brought in were cut.")
                                            .arg(memo->objectName())
                                            .arg(maxChars_)
                                            .arg(cut));
            });
        }
    } else {
        KeepWrapLinear(text);
    }
    busy_ = false;
}

void MemoLimit::KeepWrapLinear(const QString& text) {
    const QTextOption::WrapMode wanted = HasLongRun(text) ? QTextOption::WrapAnywhere : wordWrap_;
    if (memo_->wordWrapMode() != wanted)
        memo_->setWordWrapMode(wanted);
}
