#pragma once
// Plain text files of lines: every line followed by CR LF (the last one too), in the locale's
// encoding, no byte-order mark. Every file the program writes goes through here, and a file is
// either written whole or left as it was: the bytes are written, flushed and checked before the
// file is committed, and any failure cancels the write and raises FileError naming the file and
// the reason.
//
// A file that is replaced is written to a temporary file beside it that is renamed over it; only
// where its folder takes no new file may it be written in place (InPlace; the file then may be
// incomplete after a failure). A name that stands for something other than a regular file (a
// folder, device, pipe or socket, or a link to one) is refused before anything is written.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDevice;

// Whether a file whose folder takes no new file may be written in place. The files the user
// names may; the program's own register may not: it is replaced whole or not at all.
enum class InPlace { Allowed, Never };

// Replaces the file at path by lines. Throws FileError.
void WriteLinesFile(const QString& path, const QStringList& lines);
// Replaces the file at path by bytes. Throws FileError.
void WriteFileBytes(const QString& path, const QByteArray& bytes,
                    InPlace inPlace = InPlace::Allowed);
// Creates path anew with lines: an existing file or link of that name is never written through
// or replaced. Throws FileError, saying so when the name is taken.
void CreateLinesFile(const QString& path, const QStringList& lines);

// The bytes WriteLinesFile writes for lines.
QByteArray EncodeLines(const QStringList& lines);

// Tests only: called with every file the writer has opened, before it writes, so that a test can
// make the file fail as a full disk does. An empty function removes the hook.
void SetLineFileOpenedHook(std::function<void(QFileDevice&)> hook);
