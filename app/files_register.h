#pragma once
// The file format of the saved-files register "files_saved.ini": one line per row, the path,
// "|" and the date text, each line ending in CR LF. Despite its name it is no INI file. Loading
// numbers the rows by their line position; saving drops the numbers and replaces the file
// through a temporary one, so a failed save keeps the old register.
//
// Lines are UTF-8; a line that is not (older registers were kept in the 8-bit code page) is
// read in Latin-1 and written back in it, byte for byte. The register keeps every row it can
// hold: a file name with "|" or a line break it cannot, so such a name is refused before its
// file is saved (FilesRegisterRefusal).

#include "app/saved_file_entry.h"
#include "app/saved_file_line.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The register's file name inside the program's folder.
QString FilesRegisterFileName();

// A register larger than this, or with a line longer than this, is not loaded: it is no list of
// saved files, and reading it would stall the program.
constexpr qint64 kFilesRegisterMaxBytes = 64 * 1024 * 1024;
constexpr qsizetype kFilesRegisterMaxLine = 64 * 1024;
// Nor is one of more lines than this: a row costs a few bytes however short its line, and a
// list of millions of empty lines would still cost their rows.
constexpr int kFilesRegisterMaxRows = 2000000;

// The rows of a register file's bytes. CR LF, LF and CR alone all end a line; a final line end
// begins no further line, but an extra one at the very end adds an empty line. A byte-order
// mark at the start of the file is skipped; a U+FEFF at the start of a line is the line's own. The
// first "|" splits path from date text, a line without one is all date text, and an empty date text
// reads "N/A".
QVector<SavedFileEntry> ParseFilesRegister(const QByteArray& bytes);

// Takes the lines of a register one at a time, in order, as they are read: a long register
// becomes the rows of a list without a list of entries between.
using FilesRegisterLineReader = std::function<void(SavedFileLine&&)>;
// The rows of ParseFilesRegister as lines, each handed to reader.
void ReadFilesRegisterLines(const QByteArray& bytes, const FilesRegisterLineReader& reader);
// The row of a line, its number included.
SavedFileEntry EntryOfLine(const SavedFileLine& line);

// The number of the line-th row (from 1) of a register of lineCount rows: two digits at least
// up to 100 rows ("01", "100"), three at least beyond ("001", "101").
QString SavedFileNumber(int line, int lineCount);

// The number of a row read from a register: its line's number so.
QString SavedFileNumber(const SavedFileLine& line);

// The number of a row appended to a register of count rows: count + 1 without leading zeros.
QString NextSavedFileNumber(int count);

// The file lines of the rows: path + "|" + date text.
QStringList FilesRegisterLines(const QVector<SavedFileEntry>& entries);
// The file's bytes: every line followed by CR LF, in UTF-8, or in Latin-1 for a row read so;
// a byte-order mark first only where the first line's bytes would read as one.
QByteArray FilesRegisterBytes(const QVector<SavedFileEntry>& entries);
// Puts a byte-order mark before bytes whose first line begins with the mark's bytes, so that
// line keeps its own at the next read; FilesRegisterBytes does it, and so must any other writer
// of the whole file.
void MarkFirstLine(QByteArray& bytes);
// Appends a line and its line end to those bytes.
void AppendFilesRegisterLine(QByteArray& bytes, const SavedFileLine& line);
// The line of a row of those texts, encoded so.
SavedFileLine FilesRegisterLineOf(QStringView path, QStringView dateText, bool latin1 = false);

// Why the register cannot hold a row for a file of that path (it holds "|" or a line break),
// naming the character; empty when it can.
QString FilesRegisterRefusal(const QString& path);

// The rows of the register file at path; none when there is no such file. Throws FileError
// naming the file and the reason when it exists but cannot be read, is no regular file, or is
// larger than the limits above (bytes, line length, rows).
QVector<SavedFileEntry> LoadFilesRegisterFile(const QString& path);
// The same rows as lines handed to reader one by one. A line longer than the limit throws
// after the lines before it were handed over: the reader's caller drops them.
void LoadFilesRegisterLines(const QString& path, const FilesRegisterLineReader& reader);

// Why a register of those bytes, rows and longest written line (without its line end) may not be
// written to path: the next start would refuse it (the limits above). Empty when it may.
QString FilesRegisterOverLimits(const QString& path, qsizetype bytes, qsizetype rows,
                                qsizetype longestLine);

// Writes the rows to path (0 bytes for no rows). Throws FileError naming the file and the
// reason; the file then keeps its former content.
void SaveFilesRegisterFile(const QString& path, const QVector<SavedFileEntry>& entries);
// The same for the rows' bytes (FilesRegisterBytes, AppendFilesRegisterLine).
void SaveFilesRegisterBytes(const QString& path, const QByteArray& bytes);

// Removes the temporary registers that an interrupted save left beside the register at path
// (its name followed by kUnfinishedInfix and six letters or digits, a name nobody else gives a
// file; every other file is left alone), those unchanged for a minute before now;
// a younger one may belong to a copy of the program saving at this moment.
void RemoveStaleRegisterTemporaries(const QString& path, const QDateTime& now);
