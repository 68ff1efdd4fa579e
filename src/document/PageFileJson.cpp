#include "document/PageFileJson.h"

#include "foundation/CodePage.h"

#include <QHash>
#include <QJsonArray>

namespace lumora {

QJsonObject SuraInfoToJson(const TSuraInfo &info)
{
    return QJsonObject{
        {QStringLiteral("SuraNumber"), info.SuraNumber},
        {QStringLiteral("Reading"), info.Reading},
        {QStringLiteral("Way"), info.Way},
        {QStringLiteral("Recitation"), info.Recitation},
        {QStringLiteral("VersionMajor"), info.VersionMajor()},
        {QStringLiteral("VersionMinor"), info.VersionMinor()},
        {QStringLiteral("Date"), info.Date},
        {QStringLiteral("SplitMethod"), info.SplitMethod},
        {QStringLiteral("Designer"), AnsiToWide(info.Designer.text())},
        {QStringLiteral("PageCount"), info.PageCount},
        {QStringLiteral("WordCodeCount"), info.WordCodeCount},
        {QStringLiteral("SignListCount"), info.SignListCount},
        {QStringLiteral("TitleWidth"), info.TitleWidth},
        {QStringLiteral("BasmalaWidth"), info.BasmalaWidth},
        {QStringLiteral("BasmalaOffsetY"), info.BasmalaOffsetY},
        {QStringLiteral("TitleTop"), info.TitleTop},
        {QStringLiteral("TitleBottom"), info.TitleBottom},
        {QStringLiteral("MarkerGlyphDX"), info.MarkerGlyphDX},
        {QStringLiteral("MarkerGlyphDY"), info.MarkerGlyphDY},
    };
}

QJsonObject SignItemToJson(const TSignItem &item)
{
    return QJsonObject{
        {QStringLiteral("SignCode"), item.SignCode},
        {QStringLiteral("TemplateMask"), item.TemplateMask},
        {QStringLiteral("DX"), item.DX},
        {QStringLiteral("DY"), item.DY},
    };
}

static QJsonArray signListToJson(const TSignList &list)
{
    QJsonArray items;
    for (const TSignItem &item : list)
        items.append(SignItemToJson(item));
    return items;
}

QJsonObject WordRecordToJson(const TWordParams &record, const QByteArray *signListKey)
{
    return QJsonObject{
        {QStringLiteral("Flags"), record.Flags},
        {QStringLiteral("TextStretch"), record.TextStretch},
        {QStringLiteral("XShift"), record.XShift},
        {QStringLiteral("ColorIndex"), record.ColorIndex},
        {QStringLiteral("Ref"), qint64(record.Ref)},
        {QStringLiteral("WordId"), qint64(record.WordId)},
        {QStringLiteral("RuleBits"), qint64(record.RuleBits)},
        {QStringLiteral("VerseNumber"), record.VerseNumber},
        {QStringLiteral("NumberWidths"), record.NumberWidths},
        {QStringLiteral("TemplateBit"), qint64(record.TemplateBit)},
        {QStringLiteral("PauseCode"), qint64(record.PauseCode)},
        {QStringLiteral("Height"), record.Height},
        {QStringLiteral("Width"), record.Width},
        {QStringLiteral("X"), record.X},
        {QStringLiteral("Y"), record.Y},
        {QStringLiteral("KashidaShift"), record.KashidaShift},
        {QStringLiteral("MushafPage"), record.MushafPage},
        {QStringLiteral("VerseNumberText"), AnsiToWide(record.VerseNumberText.text())},
        {QStringLiteral("Info"), qint64(record.Info)},
        {QStringLiteral("Info12"), record.Info12},
        {QStringLiteral("signListKey"),
         signListKey ? QJsonValue(AnsiToWide(*signListKey)) : QJsonValue(QJsonValue::Null)},
    };
}

QJsonObject PageFileToJson(const TBook &book, const TSuraInfo &info)
{
    QJsonArray titles;
    for (int slot = 0; slot < TitleSlotCount; ++slot) {
        const TWordParams *record = book.TitleRecord(TTitleSlot(slot));
        if (!record) {
            titles.append(QJsonValue::Null);
            continue;
        }
        QJsonObject title = WordRecordToJson(*record, nullptr);
        if (slot < TitleSlotsWithSigns)
            title.insert(QStringLiteral("signs"), record->SignList ? signListToJson(*record->SignList) : QJsonArray());
        titles.append(title);
    }

    QJsonArray signLists;
    QHash<const TSignList *, const QByteArray *> keys;
    for (const TSignListEntry &entry : book.SignLists()) {
        keys.insert(entry.Items.get(), &entry.Key);
        signLists.append(QJsonObject{{QStringLiteral("key"), AnsiToWide(entry.Key)},
                                     {QStringLiteral("items"), signListToJson(*entry.Items)}});
    }

    QJsonArray pages;
    for (int i = 0; i < book.Count(); ++i) {
        const TPage &page = *book.PageAt(i);
        QJsonArray lines;
        for (const TLine &line : page.Lines) {
            QJsonArray words;
            for (const TWordEntry &word : line.Words) {
                QJsonValue record = QJsonValue::Null;
                if (word.Params)
                    record = WordRecordToJson(*word.Params, keys.value(word.Params->SignList, nullptr));
                words.append(QJsonObject{{QStringLiteral("text"), AnsiToWide(word.Text)}, {QStringLiteral("record"), record}});
            }
            lines.append(QJsonObject{{QStringLiteral("text"), AnsiToWide(line.Text)}, {QStringLiteral("words"), words}});
        }
        pages.append(QJsonObject{
            {QStringLiteral("FirstWordNumber"), page.FirstWordNumber},
            {QStringLiteral("FirstVerse"), page.FirstVerse},
            {QStringLiteral("LastVerse"), page.LastVerse},
            {QStringLiteral("WordCount"), page.WordCount()},
            {QStringLiteral("TextWeight"), page.TextWeight()},
            {QStringLiteral("lines"), lines},
        });
    }

    return QJsonObject{
        {QStringLiteral("suraInfo"), SuraInfoToJson(info)},
        {QStringLiteral("titles"), titles},
        {QStringLiteral("signLists"), signLists},
        {QStringLiteral("pages"), pages},
        {QStringLiteral("WordCount"), book.WordCount(0)},
        {QStringLiteral("TextWeight"), book.TextWeight(0)},
    };
}

} // namespace lumora
