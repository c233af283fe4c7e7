// The settings file: read only when it is a regular file, each value exactly as written after its
// "=", and no value longer than the limit.
#include "platform/system_settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The settings of a home folder of its own, so the tests never meet each other's files.
class SettingsHome : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        ASSERT_TRUE(SettingsFilePath().startsWith(home.path())) << SettingsFilePath().toStdString();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath()));
        SetSettingsNoticeHandler([this](const QString& text) { notices << text; });
    }
    void TearDown() override {
        SetSettingsNoticeHandler({});
        qputenv("HOME", previousHome);
    }
    void WriteSettings(const QByteArray& bytes) {
        QFile file(SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray ReadSettings() {
        QFile file(SettingsFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;
    QByteArray previousHome;
    QStringList notices;
};

struct Setting {
    const char* key;
    std::function<QString()> read;
    std::function<void(const QString&)> set;
    const char* shipped;
};

const Setting kSettings[] = {
    {"password", DefaultPassword, SetDefaultPassword, "vardo"},
    {"vtp_domain", DefaultVTPDomain, SetDefaultVTPDomain, "vardo"},
    {"encryption_key", DefaultEncryptionKey, SetDefaultEncryptionKey, "d4c7e2f90b"},
};

// Runs body in a child process and says whether it ended well within five seconds; a child
// that hangs is killed.
bool EndsWellInTime(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    for (int i = 0; i < 50; ++i) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(100 * 1000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

} // namespace

// A pipe in place of the settings file would never answer the read: it is not read, and every
// setting keeps its shipped value.
TEST_F(SettingsHome, ASettingsFileThatIsAPipeGivesTheShippedValuesWithoutWaiting) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(SettingsFilePath()).constData(), 0600), 0);
    EXPECT_TRUE(EndsWellInTime([] {
        for (const Setting& s : kSettings)
            if (s.read() != QLatin1String(s.shipped))
                return false;
        return true;
    })) << "reading the settings waited on the pipe or gave no shipped value";
    // The user is told, once.
    for (const Setting& s : kSettings)
        EXPECT_EQ(s.read(), QLatin1String(s.shipped)) << s.key;
    ASSERT_EQ(notices.size(), 1) << notices.join("\n").toStdString();
    EXPECT_TRUE(notices[0].contains("pipe")) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(SettingsFilePath())));
}

// A value is what stands after the "=", whatever its characters, in a file written by hand and in
// one the program wrote.
TEST_F(SettingsHome, AValueIsReadExactlyAsWrittenAfterTheEquals) {
    const char* const values[] = {"Cisco,123", "pa;ss", "a\"b",           "\"quoted\"",  "it's",
                                  "x = y",     "a,b;c", "#not a comment", " blank ends "};
    for (const Setting& s : kSettings) {
        for (const char* value : values) {
            WriteSettings(QByteArray("[defaults]\n") + s.key + "=" + value + "\n");
            EXPECT_EQ(s.read(), QString::fromUtf8(value)) << s.key << " " << value;
            s.set(QString::fromUtf8(value));
            EXPECT_EQ(s.read(), QString::fromUtf8(value)) << s.key << " " << value;
            EXPECT_EQ(ReadSettings(), QByteArray("[defaults]\n") + s.key + "=" + value + "\n");
        }
        // Unset, or set in another section, it keeps its shipped value.
        WriteSettings(QByteArray("[other]\n") + s.key + "=x\n");
        EXPECT_EQ(s.read(), QLatin1String(s.shipped)) << s.key;
    }
    // Setting one keeps the others' lines as they stand.
    WriteSettings("; mine\r\n[defaults]\r\npassword=Cisco,123\r\n");
    SetDefaultVTPDomain("dom;ain");
    EXPECT_EQ(DefaultPassword(), "Cisco,123");
    EXPECT_EQ(DefaultVTPDomain(), "dom;ain");
    EXPECT_EQ(ReadSettings(), "; mine\n[defaults]\npassword=Cisco,123\nvtp_domain=dom;ain\n");
    EXPECT_TRUE(notices.isEmpty()) << notices.join("\n").toStdString();
}

// A value of 1 MB is cut to the limit, and that is told once.
TEST_F(SettingsHome, AHugeValueIsCutToTheLimitAndToldOnce) {
    for (const Setting& s : kSettings) {
        WriteSettings(QByteArray("[defaults]\n") + s.key + "=" + QByteArray(1 << 20, 'p') + "\n");
        EXPECT_EQ(s.read(), QString(kSettingMaxChars, QLatin1Char('p'))) << s.key;
        EXPECT_EQ(s.read().size(), kSettingMaxChars) << s.key;
    }
    ASSERT_EQ(notices.size(), 3) << notices.join("\n").toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(notices[i].contains(QLatin1String("defaults/") + kSettings[i].key))
            << notices[i].toStdString();
}
