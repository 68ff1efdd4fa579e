// `lumora hit --data DIR --way W --sura S --page P --x X --y Y`: the word under
// a point of a page, in layout units, after the book is set up as the viewer
// sets it up. Prints {"text":..,"record":{..},"card":{..}} or null; the card
// holds what the word window shows, and is null for a verse-end marker.

#include "Inspect.h"
#include "PageOptions.h"

#include "foundation/CodePage.h"
#include "document/HitTest.h"
#include "document/PageFileJson.h"
#include "reference/WordCard.h"

#include <QJsonObject>

#include <limits>

namespace lumora::cli {

namespace {

QJsonValue cardJson(const THit &found, const TLayoutParams &layout)
{
    if (IsVerseEndWord(found.Text, layout))
        return QJsonValue::Null;
    const TWordCard card = MakeWordCard(found.Text, *found.Record, layout.SuraNumber);
    return QJsonObject{
        {QStringLiteral("text"), AnsiToWide(card.Text)},
        {QStringLiteral("sura"), card.Sura},
        {QStringLiteral("verse"), card.Verse},
        {QStringLiteral("rank"), card.Rank},
        {QStringLiteral("page"), card.Page},
        {QStringLiteral("rules"), card.Rules},
        {QStringLiteral("number"), card.Number},
    };
}

int hit(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Hit-tests a point of a page in layout units and prints the word found as JSON\n"
        "({\"text\":..,\"record\":{..},\"card\":{..}}: the fields of `lumora inspect page-file`\n"
        "and the word window's values, the card null for a verse-end marker), or null."));
    addPageSessionOptions(parser, false);
    parser.addOption({QStringLiteral("page"), QStringLiteral("Page of the sura, from 1."), QStringLiteral("P")});
    parser.addOption({QStringLiteral("x"), QStringLiteral("x in layout units."), QStringLiteral("X")});
    parser.addOption({QStringLiteral("y"), QStringLiteral("y in layout units."), QStringLiteral("Y")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    const int page = requiredInt(parser, QStringLiteral("page"), 1, 65535);
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    const int x = requiredInt(parser, QStringLiteral("x"), low, high);
    const int y = requiredInt(parser, QStringLiteral("y"), low, high);

    const auto session = openPageSession(parser, page, false);
    const TPageView &view = session->View;
    const std::optional<THit> found = HitTest(*view.Sura.Page, view.Layout(), x, y);
    if (!found) {
        printLine(QStringLiteral("null"));
        return 0;
    }
    const QByteArray key = view.Sura.Book->SignListKey(found->Record->SignList);
    QJsonObject result;
    result.insert(QStringLiteral("text"), AnsiToWide(found->Text));
    result.insert(QStringLiteral("record"), WordRecordToJson(*found->Record, key.isEmpty() ? nullptr : &key));
    result.insert(QStringLiteral("card"), cardJson(*found, view.Layout()));
    printJson(QJsonDocument(result));
    return 0;
}

} // namespace

LUMORA_COMMAND("hit", "find the word under a point of a page", hit, true);

} // namespace lumora::cli
