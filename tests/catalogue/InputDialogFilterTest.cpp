/*
 * Checks, without any widget, the rules the number input dialog applies to what it is given. A
 * typed character is kept, discarded or taken as confirmation, and pasted text is cut down to
 * ASCII digits. The field text then becomes the answer, with blank text answering "1", and the
 * range check reads that answer as a number.
 */
#include "catalogue/DigitFilter.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(InputDialogFilter, OnlyDigitsAndBackspacePassAndEnterConfirms)
{
    struct Case {
        char16_t c;
        TypedCharAction action;
    };
    const Case cases[] = {
        {u'0', TypedCharAction::Keep},    {u'5', TypedCharAction::Keep},    {u'9', TypedCharAction::Keep},
        {u'\b', TypedCharAction::Keep},   {u'\r', TypedCharAction::Confirm}, {u'a', TypedCharAction::Discard},
        {u'Z', TypedCharAction::Discard}, {u' ', TypedCharAction::Discard}, {u'-', TypedCharAction::Discard},
        {u'+', TypedCharAction::Discard}, {u'.', TypedCharAction::Discard}, {u'\n', TypedCharAction::Discard},
        {u'\t', TypedCharAction::Discard}, {u'\x16', TypedCharAction::Discard}, // Ctrl+V
        {u'\u0663', TypedCharAction::Discard}, // Arabic-Indic three
        {u'\u0628', TypedCharAction::Discard}, // an Arabic letter
    };
    // Only ASCII 0-9 and backspace are kept, and carriage return confirms. Line feed, tab,
    // Ctrl+V's control code and Arabic-Indic digits are all discarded.
    for (const Case &c : cases)
        EXPECT_EQ(FilterTypedChar(QChar(c.c)), c.action) << "character " << int(c.c);
}

TEST(InputDialogFilter, PastedTextKeepsOnlyItsDigits)
{
    EXPECT_EQ(DigitsOnly(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(DigitsOnly(QStringLiteral("-1 2a3\n")), QStringLiteral("123"));
    EXPECT_EQ(DigitsOnly(QString::fromUtf8("٣4")), QStringLiteral("4"));
    EXPECT_EQ(DigitsOnly(QString()), QString());
}

TEST(InputDialogFilter, EmptyAnswerBecomesOne)
{
    EXPECT_EQ(InputAnswer(QString()), QByteArray("1"));
    // Text of spaces only counts as empty, while "0" is returned unchanged rather than raised to
    // one.
    EXPECT_EQ(InputAnswer(QStringLiteral("   ")), QByteArray("1"));
    EXPECT_EQ(InputAnswer(QStringLiteral("0")), QByteArray("0"));
    EXPECT_EQ(InputAnswer(QStringLiteral("604")), QByteArray("604"));
}

TEST(InputDialogFilter, AnswerInRangeReadsTheAnswerAsANumber)
{
    const struct {
        const char *text;
        bool inRange; // within 1..48
    } cases[] = {
        {"1", true}, {"48", true}, {"0", false}, {"49", false}, {"", true}, // empty answers "1"
        {"0048", true}, {"99999999999", false},
    };
    // "0048" passes as 48, and the eleven-digit value fails rather than wrapping into range.
    for (const auto &c : cases)
        EXPECT_EQ(AnswerInRange(QString::fromLatin1(c.text), 1, 48), c.inRange) << '"' << c.text << '"';
}
