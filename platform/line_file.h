#pragma once
// Plain text files of lines: every line followed by CR LF (the last one too), in the locale's
// encoding, no byte-order mark. Every file the program writes goes through here, and a file is
// either written whole or left as it was: the bytes are written, flushed and checked before the
// file is committed, and any failure cancels the write and raises FileError naming the file and
// the reason.
//
// A file that is replaced is written to a temporary file beside it that is renamed over it; only
// where its folder takes no new file may it be written in place (InPlace): the room for the new
// content is reserved before an old byte is touched, and a write that still fails puts the old
// bytes back. A name that stands for something other than a regular file (a folder, device, pipe
// or socket, or a link to one) is refused before anything is written. A new file of the user's
// is readable and writable by its owner only; a replaced file keeps its mode.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QFileDevice;

// Whether a file whose folder takes no new file may be written in place. The files the user
// names may; the program's own register may not: it is replaced whole or not at all.
enum class InPlace { Allowed, Never };

// What the name of a file being replaced through a temporary file of its own (InPlace::Never)
// carries until it is complete: the file's name, this, and six letters or digits.
inline constexpr char kUnfinishedInfix[] = ".noska-qtv-unfinished-";
// A regular expression that matches exactly the names of those temporary files of fileName.
QString UnfinishedFilePattern(const QString& fileName);

// Why a name the save dialog returned cannot be written: its file's name in the folder is not
// in the system's encoding, so the name came back with U+FFFD in place of those bytes and would
// make a look-alike file beside it. Empty when the name is whole.
QString NameNotWholeRefusal(const QString& path);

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
