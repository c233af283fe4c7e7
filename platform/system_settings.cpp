#include "platform/system_settings.h"

#include "platform/line_file.h"
#include "platform/single_line_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kSection = "defaults";
const char* const kPasswordKey = "password";
const char* const kVTPDomainKey = "vtp_domain";
const char* const kEncryptionKeyKey = "encryption_key";

std::function<void(const QString&)>& NoticeHandler() {
    static std::function<void(const QString&)> handler;
    return handler;
}

void Notice(const QString& text) {
    static QSet<QString> told;
    if (!NoticeHandler() || told.contains(text))
        return;
    told.insert(text);
    NoticeHandler()(text);
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("no regular file");
}

// The file's bytes; empty when there is none or it cannot be read as the settings (told).
QByteArray ReadSettingsFile(const QString& path) {
    // Opened without waiting: a pipe of that name would never answer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            Notice(QStringLiteral("Cannot read the settings file \"%1\". %2 The shipped "
                                  "settings are used.")
                       .arg(Shown(path), qt_error_string(errno)));
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Notice(QStringLiteral("The settings file \"%1\" is %2, not a regular file; it is not "
                              "read, and the shipped settings are used.")
                   .arg(Shown(path), KindOf(st.st_mode)));
        return {};
    }
    // As much as the file holds (one byte more tells a file that grew past the limit), not a
    // buffer of the limit's size for a file of a few lines.
    QByteArray bytes =
        file.read(std::min<qint64>(qint64(st.st_size), qint64(kSettingsMaxBytes)) + 1);
    if (bytes.size() > kSettingsMaxBytes) {
        Notice(QStringLiteral("The settings file \"%1\" is larger than 4 MB, far more than any "
                              "settings; it is not read, and the shipped settings are used.")
                   .arg(Shown(path)));
        return {};
    }
    return bytes;
}

// The lines of the file without their line ends (LF, CR LF).
QStringList Lines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section a line opens ("[defaults]" gives "defaults"), or nothing.
std::optional<QString> SectionOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

// Where the line sets key of the section: the position of its "=", or -1.
qsizetype AssignmentOf(const QString& line, const QString& key) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
        return -1;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || line.left(equals).trimmed() != key)
        return -1;
    return equals;
}

QString Value(const char* key, const QString& shipped) {
    const QString path = SettingsFilePath();
    const QString name = QLatin1String(key);
    std::optional<QString> value;
    QString section;
    for (const QString& line : Lines(ReadSettingsFile(path))) {
        if (const auto opened = SectionOf(line)) {
            section = *opened;
            continue;
        }
        if (section != QLatin1String(kSection))
            continue;
        // The last line of the key counts, as when the file is written.
        if (const qsizetype equals = AssignmentOf(line, name); equals >= 0)
            value = line.mid(equals + 1);
    }
    if (!value)
        return shipped;
    if (value->size() > kSettingMaxChars) {
        value->truncate(kSettingMaxChars);
        Notice(QStringLiteral("The setting %1/%2 in \"%3\" is longer than 64 KB; only its first "
                              "65536 characters are used.")
                   .arg(QLatin1String(kSection), name, Shown(path)));
    }
    return SingleLineText(*value);
}

void SetValue(const char* key, const QString& value) {
    const QString path = SettingsFilePath();
    const QString name = QLatin1String(key);
    const QString line = name + QLatin1Char('=') + SingleLineText(value.left(kSettingMaxChars));
    QStringList lines = Lines(ReadSettingsFile(path));
    QString section;
    qsizetype sectionEnd = -1; // after the last line of our section
    bool set = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto opened = SectionOf(lines[i])) {
            section = *opened;
            continue;
        }
        if (section != QLatin1String(kSection))
            continue;
        sectionEnd = i + 1;
        if (AssignmentOf(lines[i], name) >= 0) {
            lines[i] = line;
            set = true;
        }
    }
    if (!set) {
        if (sectionEnd < 0) {
            lines << QLatin1Char('[') + QLatin1String(kSection) + QLatin1Char(']');
            sectionEnd = lines.size();
        }
        lines.insert(sectionEnd, line);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + '\n';
    WriteFileBytes(path, bytes, InPlace::Never);
}

} // namespace

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Veyo/NOSKA QTV.ini");
}

void SetSettingsNoticeHandler(std::function<void(const QString&)> handler) {
    NoticeHandler() = std::move(handler);
}

QString DefaultPassword() {
    return Value(kPasswordKey, QStringLiteral("vardo"));
}

QString DefaultVTPDomain() {
    return Value(kVTPDomainKey, QStringLiteral("vardo"));
}

QString DefaultEncryptionKey() {
    return Value(kEncryptionKeyKey, QStringLiteral("d4c7e2f90b"));
}

void SetDefaultPassword(const QString& value) {
    SetValue(kPasswordKey, value);
}

void SetDefaultVTPDomain(const QString& value) {
    SetValue(kVTPDomainKey, value);
}

void SetDefaultEncryptionKey(const QString& value) {
    SetValue(kEncryptionKeyKey, value);
}
