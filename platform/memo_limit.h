#pragma once
// Keeps a memo (a multi-line edit) answering whatever reaches it: its text is at most
// kMemoMaxChars long (what a paste, a drop or code brings beyond that is cut, and the first cut
// is told in the error box), and a run of characters without a blank longer than a line never
// meets the word wrap, whose search for a break would cost the square of the run: while the memo
// holds one, its lines wrap anywhere.
//
//   MemoLimit::Install(memo);

#include <QObject>
#include <QTextOption>

class QPlainTextEdit;

// As long as the longest line of the register: far more than any memo of IOS lines.
constexpr int kMemoMaxChars = 64 * 1024;

class MemoLimit final : public QObject {
    Q_OBJECT

public:
    // Gives the memo the limit; its present text is held to it at once.
    static MemoLimit* Install(QPlainTextEdit* memo, int maxChars = kMemoMaxChars);

private:
    MemoLimit(QPlainTextEdit* memo, int maxChars);
    void OnContentsChange(int position, int removed, int added);
    void KeepWrapLinear(const QString& text);

    QPlainTextEdit* memo_;
    int maxChars_;
    QTextOption::WrapMode wordWrap_;
    bool busy_ = false;
    bool told_ = false;
};
