#include "document/LayoutFile.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "document/Archive.h"

#include <QJsonArray>
#include <QScopeGuard>

#include <cstring>

namespace lumora {

TLayoutParams LayoutFromBytes(const QByteArray &data, const QString &source)
{
    if (data.size() < LayoutRecordSize)
        throw Error(QStringLiteral("%1: layout record ends early at offset %2: %3 bytes expected")
                        .arg(source)
                        .arg(data.size())
                        .arg(LayoutRecordSize));
    TLayoutParams layout;
    std::memcpy(&layout, data.constData(), LayoutRecordSize);
    return layout;
}

QByteArray LayoutToBytes(const TLayoutParams &layout)
{
    return QByteArray(reinterpret_cast<const char *>(&layout), LayoutRecordSize);
}

namespace {

template <typename Number>
QJsonValue NumberValue(Number value)
{
    return QJsonValue(qint64(value));
}

QJsonValue FlagValue(uint8_t value)
{
    return QJsonValue(value != 0);
}

template <int N>
QJsonValue TextValue(const ShortString<N> &value)
{
    return QJsonValue(AnsiToWide(value.text()));
}

template <typename Number, size_t N>
QJsonValue ArrayValue(const Number (&values)[N])
{
    QJsonArray array;
    for (Number value : values)
        array.append(qint64(value));
    return array;
}

} // namespace

QJsonObject LayoutToJson(const TLayoutParams &l)
{
    QJsonObject json;
#define LUMORA_NUMBER(field) json.insert(QStringLiteral(#field), NumberValue(l.field))
#define LUMORA_FLAG(field) json.insert(QStringLiteral(#field), FlagValue(l.field))
#define LUMORA_TEXT(field) json.insert(QStringLiteral(#field), TextValue(l.field))
#define LUMORA_ARRAY(field) json.insert(QStringLiteral(#field), ArrayValue(l.field))
    LUMORA_NUMBER(TitleColor);
    LUMORA_NUMBER(TitleWidth);
    LUMORA_NUMBER(FrameMetafile);
    LUMORA_NUMBER(FrameBitmap);
    LUMORA_NUMBER(BasmalaColor);
    LUMORA_NUMBER(BasmalaWidth);
    LUMORA_NUMBER(BasmalaOffsetY);
    LUMORA_TEXT(BasmalaGlyphs);
    LUMORA_FLAG(ShowBaselines);
    LUMORA_FLAG(ShowMarginGuides);
    LUMORA_FLAG(ShowDecoFrame);
    LUMORA_FLAG(ShowBackground);
    LUMORA_FLAG(OrnamentalBasmala);
    LUMORA_FLAG(ShowLineTops);
    LUMORA_FLAG(ShowPunctuation);
    LUMORA_FLAG(ShowPoints);
    LUMORA_FLAG(ShowPauseSigns);
    LUMORA_FLAG(ShowShadedWords);
    LUMORA_FLAG(ShowRecitationWords);
    LUMORA_FLAG(ShowTajweedRules);
    LUMORA_FLAG(ShowHighlightedWords);
    LUMORA_FLAG(ShowSpecialWords);
    LUMORA_FLAG(UseKashidaShift);
    LUMORA_FLAG(UseWesternDigits);
    LUMORA_FLAG(SimpleBullet);
    LUMORA_NUMBER(VerseMarkerMode);
    LUMORA_NUMBER(MarkerHeight);
    LUMORA_NUMBER(MarkerWidth);
    LUMORA_NUMBER(MarkerColor);
    LUMORA_NUMBER(MarkerTextColor);
    LUMORA_NUMBER(MarkerColor1);
    LUMORA_NUMBER(MarkerColor2);
    LUMORA_NUMBER(MarkerColor4);
    LUMORA_NUMBER(MarkerColor8);
    LUMORA_NUMBER(HighlightColor);
    LUMORA_NUMBER(MarkerPictureA);
    LUMORA_NUMBER(MarkerPictureB);
    LUMORA_NUMBER(TextColor);
    LUMORA_NUMBER(PageColor);
    LUMORA_NUMBER(VerseNumberColor);
    LUMORA_NUMBER(SpecialWordsColor);
    LUMORA_NUMBER(PlainTextColor);
    LUMORA_NUMBER(SignColor2);
    LUMORA_NUMBER(SignColor1);
    LUMORA_NUMBER(SignColor0);
    LUMORA_NUMBER(SignColor21);
    LUMORA_NUMBER(SignColorAlt);
    LUMORA_NUMBER(VerseHighlightColor);
    LUMORA_ARRAY(RuleColors);
    LUMORA_ARRAY(FrameChars);
    LUMORA_NUMBER(FrameColor);
    LUMORA_NUMBER(FrameStripWidth);
    LUMORA_NUMBER(FrameStripHeight);
    LUMORA_NUMBER(GridColumns);
    LUMORA_NUMBER(GridRows);
    LUMORA_NUMBER(GridCellWidth);
    LUMORA_NUMBER(GridCellHeight);
    LUMORA_TEXT(VerseEndText);
    LUMORA_TEXT(FontName);
    json.insert(QStringLiteral("WordSeparator"), AnsiToWide(QByteArray(1, l.WordSeparator)));
    LUMORA_NUMBER(SuraNumber);
    LUMORA_NUMBER(FontSize);
    LUMORA_NUMBER(LeftGuide);
    LUMORA_NUMBER(LineAbove);
    LUMORA_NUMBER(Ascent);
    LUMORA_NUMBER(RightGuide);
    LUMORA_NUMBER(LinePitch);
    LUMORA_NUMBER(LinesPerPage);
    LUMORA_NUMBER(LineBelow);
    LUMORA_NUMBER(PageWidth);
    LUMORA_NUMBER(PageHeight);
    LUMORA_NUMBER(SpaceWidth);
    LUMORA_NUMBER(MinMarkerWidth);
#undef LUMORA_NUMBER
#undef LUMORA_FLAG
#undef LUMORA_TEXT
#undef LUMORA_ARRAY
    return json;
}

void LayoutState::LoadLayout(const TArchive &archive)
{
    const auto copyToDefault = qScopeGuard([this] { DefaultLayout = Layout; });
    const QByteArray data = archive.ExtractItem(LayoutItemName);
    Layout = LayoutFromBytes(data, archive.fileName() + QStringLiteral(": ") + LayoutItemName);
}

} // namespace lumora
