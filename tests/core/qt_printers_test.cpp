// A failed comparison of Qt texts shows the texts: every test program takes the printers of
// tests/support without including them.
#include <gtest/gtest.h>

TEST(TestPrinters, QtTextsPrintAsTheirTexts) {
    // Quotes, tabs, backslashes, line ends and other control characters come out escaped, while é
    // stays readable. The QByteArray is given its length of 3 because the zero byte would
    // otherwise end it, and its byte 0xff passes through unescaped.
    const struct {
        std::string printed;
        const char* expected;
    } cases[] = {
        {testing::PrintToString(QString()), R"("")"},
        {testing::PrintToString(QStringLiteral("enable")), R"("enable")"},
        {testing::PrintToString(QString::fromUtf8("a \"b\"\tc\\\r\n\x01 \xc3\xa9")),
         R"("a \"b\"\tc\\\r\n\x01 é")"},
        {testing::PrintToString(QByteArray("x\0\xff", 3)), "\"x\\x00\xff\""},
        {testing::PrintToString(QStringList()), "{}"},
        {testing::PrintToString(QStringList{"enable", "configure terminal"}),
         "{\n    \"enable\"\n    \"configure terminal\"\n}"},
        {testing::PrintToString(std::optional<QString>(QStringLiteral("r1"))), R"(("r1"))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.printed, c.expected);
}

// Streaming into a Message adds neither the surrounding quotes nor the escapes of PrintToString.
TEST(TestPrinters, MessagesTakeAQStringAsItStands) {
    EXPECT_EQ((testing::Message() << QStringLiteral("f0/0 \"x\"")).GetString(), "f0/0 \"x\"");
}
