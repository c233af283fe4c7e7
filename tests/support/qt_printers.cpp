/*
 * Gives failed test comparisons readable Qt texts: strings become UTF-8 and then share one quoting
 * routine with byte arrays, while lists send each text through the string overload.
 */
#include "tests/support/qt_printers.h"

#include <cstdio>
#include <ostream>

namespace {

// The bytes in quotes; a quote, a backslash and every control byte escaped, the rest (UTF-8
// text included) as it is.
void PrintQuoted(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (const char c : bytes) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the < 0x20
        // test below; unsigned it is 195 and stays as it is.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            *os << "\\\"";
            break;
        case '\\':
            *os << "\\\\";
            break;
        case '\n':
            *os << "\\n";
            break;
        case '\r':
            *os << "\\r";
            break;
        case '\t':
            *os << "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7f) {
                // Four characters and the closing null: byte 0x1b gives \x1b.
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
                *os << escaped;
            } else {
                *os << c;
            }
        }
    }
    *os << '"';
}

} // namespace

void PrintTo(const QString& text, std::ostream* os) {
    PrintQuoted(text.toUtf8(), os);
}

void PrintTo(const QStringList& texts, std::ostream* os) {
    // Keeps an empty list apart from one holding an empty text, which shows "" on its own line.
    if (texts.isEmpty()) {
        *os << "{}";
        return;
    }
    *os << '{';
    for (const QString& text : texts) {
        *os << "\n    ";
        PrintTo(text, os);
    }
    *os << "\n}";
}

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    PrintQuoted(bytes, os);
}

std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}
