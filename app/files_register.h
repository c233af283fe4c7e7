#pragma once
// The file format of the saved-files register "files_saved.ini": one line per row, the path,
// "|" and the date text, each line ending in CR LF, in the locale's encoding. Despite its name
// it is no INI file. Loading numbers the rows by their line position; saving drops the numbers
// and replaces the file through a temporary one, so a failed save keeps the old register.

#include "app/saved_file_entry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The register's file name inside the program's folder.
QString FilesRegisterFileName();

// The rows of a register file's bytes. Lines end in CR LF or LF; a final line end begins no
// further line, but an extra one at the very end adds an empty line. The first "|" splits path
// from date text, a line without one is all date text, and an empty date text reads "N/A".
QVector<SavedFileEntry> ParseFilesRegister(const QByteArray& bytes);

// The number of the line-th row (from 1) of a register of lineCount rows: two digits at least
// up to 100 rows ("01", "100"), three at least beyond ("001", "101").
QString SavedFileNumber(int line, int lineCount);

// The number of a row appended to a register of count rows: count + 1 without leading zeros.
QString NextSavedFileNumber(int count);

// The file lines of the rows: path + "|" + date text.
QStringList FilesRegisterLines(const QVector<SavedFileEntry>& entries);

// The rows of the register file at path; none when there is no such file. Throws FileError
// naming the file and the reason when it exists but cannot be read.
QVector<SavedFileEntry> LoadFilesRegisterFile(const QString& path);

// Writes the rows to path (0 bytes for no rows). Throws FileError naming the file and the
// reason; the file then keeps its former content.
void SaveFilesRegisterFile(const QString& path, const QVector<SavedFileEntry>& entries);
