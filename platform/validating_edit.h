#pragma once
// A numeric edit that lets through only its allowed characters, up to its length limit. The
// binary format takes the allowed characters alone; the integer format also one "+" and one
// "-" anywhere, so a text that is no number can stand in it while typed. An edit with a value
// range applies it when it loses the focus and when text is pasted into it: the value is held
// to the range and shown as a plain decimal number. Line breaks and control characters never
// enter it; pasted text keeps only the characters the edit takes. The click that brings the
// focus into it selects its digits, as Tab does, so what is typed next replaces them; a later
// click places the caret.

#include <QLineEdit>
#include <optional>

class ValidatingEdit : public QLineEdit {
    Q_OBJECT

public:
    enum class Format { Binary, Integer };

    ValidatingEdit(Format format, const QString& allowedCharacters, QWidget* parent = nullptr);

    Format format() const { return format_; }
    const QString& AllowedCharacters() const { return allowed_; }
    void SetRange(int minimum, int maximum);
    bool HasRange() const { return range_.has_value(); }
    // Whether text could stand in the edit as typed.
    bool Accepts(const QString& text) const;
    // Inserts text at the cursor as a paste does: the characters the edit does not take are
    // dropped, the length limit holds, and the range is applied.
    void PasteText(const QString& text);
    // Holds a number to the range and shows it plainly; other texts (empty, a lone sign) stay.
    void ApplyRange();

Q_SIGNALS:
    // A key went down in the edit (before the edit acts on it).
    void KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The part of text that may join the current text in place of its selection.
    QString Takeable(const QString& text, const QString& kept) const;

    Format format_;
    QString allowed_;
    std::optional<std::pair<int, int>> range_;
    // The focus came in with a click: its release selects the digits.
    bool selectOnRelease_ = false;
};
