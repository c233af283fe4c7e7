#pragma once
// Plain text files of lines: every line followed by CR LF (the last one too), in the locale's
// encoding, no byte-order mark. Written to a temporary file that is renamed over the target,
// so a failed write never leaves a truncated file.

#include <QString>
#include <QStringList>

// Throws FileError naming the file and the reason.
void WriteLinesFile(const QString& path, const QStringList& lines);

// The bytes WriteLinesFile writes for lines.
QByteArray EncodeLines(const QStringList& lines);
