#pragma once
// The program's own error types. Every handler of every window runs through one guard
// (platform/guard.h) that catches these and shows the default error box with their message;
// the program then goes on.

#include <QString>
#include <stdexcept>

class NoskaError : public std::runtime_error {
public:
    explicit NoskaError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A text that is no whole number, raised by StrToInt.
class ConversionError : public NoskaError {
public:
    using NoskaError::NoskaError;
};

// A file that cannot be read or written; the message names the file and the reason.
class FileError : public NoskaError {
public:
    using NoskaError::NoskaError;
};
