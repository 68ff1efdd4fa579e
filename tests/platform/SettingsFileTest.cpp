#include "platform/SettingsFile.h"

#include "foundation/Error.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

using namespace lumora;

namespace {

TEST(SettingsFile, ReadsCommentsBlankLinesCrLfAndSpacing)
{
    const QByteArray text = "\xEF\xBB\xBF# comment\r\n"
                            "; another\r\n"
                            "\r\n"
                            "[Software/A]\r\n"
                            "  Number=integer:-12  \r\n"
                            "\tText =  string:\"x = \\\"y\\\" \\u00e9\"\r\n"
                            "Bytes = binary:00Ff\r\n"
                            "[Software/B]\n";
    const SettingsContent content = ReadSettingsText(text, "test.conf");
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0].path, "Software/A");
    ASSERT_EQ(content[0].entries.size(), 3u);
    EXPECT_EQ(content[0].entries[0].name, "Number");
    EXPECT_EQ(content[0].entries[0].value, SettingsValue(int32_t(-12)));
    EXPECT_EQ(content[0].entries[1].value, SettingsValue(QStringLiteral(u"x = \"y\" \u00e9")));
    EXPECT_EQ(content[0].entries[2].value, SettingsValue(QByteArray("\x00\xff", 2)));
    EXPECT_TRUE(content[1].entries.empty());
}

TEST(SettingsFile, WrittenTextReadsBack)
{
    const SettingsContent content = {
        {"Software/A", {{"N", int32_t(5)}, {"S", QStringLiteral("\"\\\n")}, {"B", QByteArray("\x01\x02")}}},
        {"Software/Empty", {}},
    };
    const SettingsContent back = ReadSettingsText(WriteSettingsText(content), "test.conf");
    ASSERT_EQ(back.size(), content.size());
    for (size_t k = 0; k < content.size(); ++k) {
        EXPECT_EQ(back[k].path, content[k].path);
        ASSERT_EQ(back[k].entries.size(), content[k].entries.size());
        for (size_t e = 0; e < content[k].entries.size(); ++e) {
            EXPECT_EQ(back[k].entries[e].name, content[k].entries[e].name);
            EXPECT_EQ(back[k].entries[e].value, content[k].entries[e].value);
        }
    }
}

struct MalformedCase {
    const char *what;
    QByteArray text;
    int line;
};

void PrintTo(const MalformedCase &c, std::ostream *out)
{
    *out << c.what;
}

std::string CaseName(const ::testing::TestParamInfo<MalformedCase> &info)
{
    std::string name = info.param.what;
    for (char &c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class SettingsFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(SettingsFileMalformed, IsAnErrorNamingFileAndLine)
{
    const MalformedCase &c = GetParam();
    try {
        ReadSettingsText(c.text, "test.conf");
        FAIL() << c.what << ": no error";
    } catch (const Error &error) {
        const std::string expected = "test.conf: line " + std::to_string(c.line) + ":";
        EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << c.what << ": " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileMalformed,
    ::testing::Values(
        MalformedCase {"value before any key", "A = integer:1\n", 1},
        MalformedCase {"no equals sign", "[K]\nA integer:1\n", 2},
        MalformedCase {"unknown type", "[K]\nA = dword:1\n", 2},
        MalformedCase {"no type", "[K]\nA = 1\n", 2},
        MalformedCase {"integer too large", "[K]\nA = integer:2147483648\n", 2},
        MalformedCase {"integer with letters", "[K]\nA = integer:12a\n", 2},
        MalformedCase {"empty integer", "[K]\nA = integer:\n", 2},
        MalformedCase {"odd hex digits", "[K]\nA = binary:abc\n", 2},
        MalformedCase {"non-hex binary", "[K]\nA = binary:zz\n", 2},
        MalformedCase {"unquoted string", "[K]\nA = string:abc\n", 2},
        MalformedCase {"unterminated string", "[K]\nA = string:\"abc\n", 2},
        MalformedCase {"quote inside string", "[K]\nA = string:\"a\"b\"\n", 2},
        MalformedCase {"unknown escape", "[K]\nA = string:\"a\\qb\"\n", 2},
        MalformedCase {"short unicode escape", "[K]\nA = string:\"\\u12\"\n", 2},
        MalformedCase {"trailing backslash", "[K]\nA = string:\"a\\\"\n", 2},
        MalformedCase {"unclosed key", "[K\n", 1},
        MalformedCase {"empty key part", "[K//L]\n", 1},
        MalformedCase {"key twice", "[K]\n[k]\n", 2},
        MalformedCase {"value twice", "[K]\nA = integer:1\na = integer:2\n", 3},
        MalformedCase {"empty name", "[K]\n = integer:1\n", 2},
        MalformedCase {"NUL byte", QByteArray("[K]\nA = integer:1\0\n", 19), 2}),
    CaseName);

TEST(SettingsFile, TextThatIsNotUtf8IsAnError)
{
    EXPECT_THROW(ReadSettingsText("[K]\nA = string:\"\xC3\x28\"\n", "test.conf"), Error);
}

} // namespace
