#include "SyntheticBook.h"

#include "foundation/CodePage.h"
#include "foundation/VerseKey.h"
#include "catalogue/SuraCatalogue.h"
#include "document/Archive.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/LayoutFile.h"
#include "document/PageFileReader.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace lumora::test {

namespace {

const char *const Vocabulary[] = {
    "الم", "ذلك", "الكتاب", "لا", "ريب", "فيه", "هدى", "للمتقين", "الذين", "يؤمنون",
    "بالغيب", "ويقيمون", "الصلاة", "ومما", "رزقناهم", "ينفقون", "والذين", "بما", "أنزل", "إليك",
    "وما", "من", "قبلك", "وبالآخرة", "هم", "يوقنون", "أولئك", "على", "ربهم", "المفلحون",
};
const char *const BasmalaWords[] = {"بسم", "الله", "الرحمن", "الرحيم"};

// Bytes of the page font's Arabic-Indic digits 0..9 in verse numbers.
constexpr uint8_t FontDigitBytes[10] = {0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4};

// Colour indexes given to words in turn: mostly plain text, some rule colours.
constexpr int8_t ColorIndexes[] = {-6, -6, 0, 5, -6, 9, 14, -6, 2, 22, -1, -6, 12, 7, -6, -8};

constexpr int FontSize = 24;
constexpr int PageWidth = 600;
constexpr int Guide = 30;
constexpr int SpaceWidth = 10;
constexpr int MinMarkerWidth = 30;
constexpr uint32_t TemplateBit = 1;

QByteArray FontDigits(int number)
{
    QByteArray digits;
    for (const char c : QByteArray::number(number))
        digits.append(char(FontDigitBytes[c - '0']));
    return digits;
}

TColor Rgb(int red, int green, int blue)
{
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}

// Lays the words of a sura out on its pages.
class SuraWriter {
public:
    SuraWriter(const TLayoutParams &layout, int sura)
        : m_layout(layout), m_sura(sura), m_page(CanvasFont(SyntheticPageFont, layout.FontSize)),
          m_marker(CanvasFont(SyntheticPageFont, MarkerSize(layout.FontSize)))
    {
        const int cx = m_page.horizontalAdvance(AnsiToWide(layout.VerseEndText.text()));
        m_markerWidth = std::max<int>(std::lround(cx * MarkerSizeRatio), layout.MinMarkerWidth);
        m_markerPixels = CanvasPixelSize(MarkerSize(layout.FontSize));
        m_verseLength = verseLength(1);
    }

    TPageFileContent Write(SyntheticSize size);

private:
    static int verseLength(int verse) { return 4 + (verse * 7) % 9; }

    TWordFileRecord wordRecord(const QByteArray &text, int x, int lineIndex, uint32_t wordId) const;
    void titles(TPageFileContent &content, int titleBaseline);
    TPageFileLine titleLine(const TPageFileContent &content) const;
    TPageFileLine basmalaLine(int lineIndex, int basmalaWidth) const;
    TPageFileLine verseLine(int lineIndex, TPageFileContent &content);
    TPageFileWord nextWord(int &cursor, int lineIndex, TPageFileContent &content, bool &fits);

    const TLayoutParams &m_layout;
    int m_sura;
    QFontMetrics m_page;
    QFontMetrics m_marker;
    int m_markerWidth = 0;
    int m_markerPixels = 0;

    int m_word = 0;         // words of the sura so far
    int m_verse = 1;        // verse being written
    int m_wordInVerse = 1;  // position of the next word in its verse
    int m_verseLength = 0;  // words of the verse being written
};

TWordFileRecord SuraWriter::wordRecord(const QByteArray &text, int x, int lineIndex, uint32_t wordId) const
{
    TWordFileRecord record{};
    record.ColorIndex = -6;
    record.WordId = wordId;
    record.Width = m_page.horizontalAdvance(AnsiToWide(text));
    record.Height = m_layout.LineAbove + m_layout.LineBelow;
    record.X = x - record.Width;
    record.Y = lineIndex * m_layout.LinePitch;
    record.TemplateBit = TemplateBit;
    record.MushafPage = 2;
    return record;
}

void SuraWriter::titles(TPageFileContent &content, int titleBaseline)
{
    const QByteArray titleWord = Cp1256("سورة");
    const QByteArray name = SuraName(m_sura);
    const int centre = PageWidth / 2;
    TWordFileRecord word = wordRecord(titleWord, centre + m_page.horizontalAdvance(AnsiToWide(titleWord)) + 8, 0, 1);
    TWordFileRecord nameRecord = wordRecord(name, centre - 8, 0, 2);
    content.Titles[int(TTitleSlot::TitleWord)] = word;
    content.Titles[int(TTitleSlot::SuraName)] = nameRecord;
    content.TitleSigns[int(TTitleSlot::SuraName)] = {{13, 0, 0, nameRecord.Width / 2, m_layout.Ascent - 26}};

    const auto number = [&](const QByteArray &digits, int x, bool atRight) {
        TWordFileRecord record{};
        record.VerseNumberText.set(digits);
        const int width = m_marker.horizontalAdvance(AnsiToWide(digits));
        record.Width = width;
        record.X = atRight ? x - width : x;
        record.Y = titleBaseline;
        return record;
    };
    content.Titles[int(TTitleSlot::RightNumber)] = number(FontDigits(m_sura), m_layout.RightGuide, true);
    content.Titles[int(TTitleSlot::LeftNumber)] = number(FontDigits(m_sura), m_layout.LeftGuide, false);
    content.Titles[int(TTitleSlot::RightNumberWestern)] = number(QByteArray::number(m_sura), m_layout.RightGuide, true);
    content.Titles[int(TTitleSlot::LeftNumberWestern)] = number(QByteArray::number(m_sura), m_layout.LeftGuide, false);
}

TPageFileLine SuraWriter::titleLine(const TPageFileContent &content) const
{
    TWordFileRecord record = content.Titles[int(TTitleSlot::SuraName)];
    return TPageFileLine{{TPageFileWord{SuraName(m_sura), record, 0}}};
}

TPageFileLine SuraWriter::basmalaLine(int lineIndex, int basmalaWidth) const
{
    TPageFileLine line;
    const int space = m_page.horizontalAdvance(QStringLiteral(" "));
    int cursor = (PageWidth + basmalaWidth) / 2;
    uint32_t wordId = 3;
    for (const char *word : BasmalaWords) {
        const QByteArray text = Cp1256(word);
        const TWordFileRecord record = wordRecord(text, cursor, lineIndex, wordId++);
        cursor = record.X - space;
        line.Words.push_back({text, record, 0});
    }
    return line;
}

TPageFileWord SuraWriter::nextWord(int &cursor, int lineIndex, TPageFileContent &content, bool &fits)
{
    const int baseline = m_layout.Ascent + lineIndex * m_layout.LinePitch;
    if (m_wordInVerse > m_verseLength) {
        // The verse ends here: its ornament with the verse number.
        fits = cursor - m_markerWidth >= m_layout.LeftGuide;
        if (!fits)
            return {};
        TWordFileRecord record{};
        record.ColorIndex = -6;
        record.Ref = MakeVerseKey(uint32_t(m_sura), uint32_t(m_verse), 0);
        record.VerseNumber = uint16_t(m_verse);
        const QByteArray digits = FontDigits(m_verse);
        const int fontWidth = std::min(255, m_marker.horizontalAdvance(AnsiToWide(digits)));
        const int westernWidth = std::min(255, m_marker.horizontalAdvance(QString::number(m_verse)));
        record.NumberWidths = uint16_t(fontWidth | (westernWidth << 8));
        record.VerseNumberText.set(digits);
        record.Width = m_markerWidth;
        record.Height = m_markerPixels * 6 / 5;
        record.X = cursor - m_markerWidth;
        record.Y = baseline - m_markerPixels * 3 / 4;
        if (m_verse % 5 == 0)
            record.Flags |= 0x08;
        if (m_verse % 7 == 3)
            record.Flags |= 0x01;
        cursor = record.X - SpaceWidth;
        ++m_verse;
        m_wordInVerse = 1;
        m_verseLength = verseLength(m_verse);
        return TPageFileWord{m_layout.VerseEndText.text(), record, 0};
    }

    const int k = m_word;
    const QByteArray text = Cp1256(Vocabulary[k % std::size(Vocabulary)]);
    TWordFileRecord record = wordRecord(text, cursor, lineIndex, uint32_t(1000 + k));
    fits = record.X >= m_layout.LeftGuide;
    if (!fits)
        return {};
    record.ColorIndex = ColorIndexes[k % std::size(ColorIndexes)];
    record.Ref = MakeVerseKey(uint32_t(m_sura), uint32_t(m_verse), uint32_t(m_wordInVerse));
    record.VerseNumber = uint16_t(m_verse);
    if (k % 7 == 3)
        record.Flags |= 0x01; // special word
    if (k % 17 == 9)
        record.Flags |= 0x02; // shaded
    if (k % 13 == 7)
        record.Flags |= 0x04; // dotted underline
    if (k % 11 == 5)
        record.Flags |= 0x10; // recitation word
    if (k % 19 == 4)
        record.Flags |= 0x40; // highlighted

    // Signs above the word: points, punctuation, a pause sign.
    TSignList signs;
    signs.reserve(6);
    const int above = m_layout.Ascent - 24;
    if (k % 3 == 0)
        signs.push_back({uint8_t(12 + k % 4), 0, 0, record.Width / 2 - 3, above});
    if (k % 4 == 1)
        signs.push_back({uint8_t(k % 8 == 1 ? 17 : 18), 0, 0, record.Width / 3, above});
    if (k % 9 == 2) {
        record.PauseCode = 45;
        signs.push_back({45, 0, 0, record.Width / 2, above - 16});
        signs.push_back({46, 0, 0, record.Width / 2, above - 16}); // not this word's pause
    }
    if (k % 8 == 7) {
        signs.push_back({10, 0, uint16_t(TemplateBit << 1), 4, above}); // another template: skipped
        signs.push_back({10, 0, uint16_t(TemplateBit), 4, above});
    }
    if (!signs.empty())
        content.SignLists.push_back({QByteArray::number(record.WordId), signs});

    cursor = record.X - SpaceWidth;
    ++m_word;
    ++m_wordInVerse;
    return TPageFileWord{text, record, 0};
}

TPageFileLine SuraWriter::verseLine(int lineIndex, TPageFileContent &content)
{
    TPageFileLine line;
    int cursor = m_layout.RightGuide;
    for (;;) {
        bool fits = false;
        TPageFileWord word = nextWord(cursor, lineIndex, content, fits);
        if (!fits)
            break;
        line.Words.push_back(std::move(word));
    }
    return line;
}

TPageFileContent SuraWriter::Write(SyntheticSize size)
{
    TPageFileContent content;
    TSuraInfo &info = content.SuraInfo;
    info.SuraNumber = uint8_t(m_sura);
    info.Reading = 5;
    info.Way = 26;
    info.Recitation = 10;
    info.Version = 0x0001;
    info.Date = 45000;
    info.SplitMethod = 1;
    info.Designer.set("Lumora tests");
    info.BasmalaWidth = m_page.horizontalAdvance(AnsiToWide(Cp1256("بسم الله الرحمن الرحيم")));
    const int band = m_layout.LineAbove + int(std::nearbyint(m_layout.LineBelow * 1.5));
    info.TitleTop = 0;
    info.TitleBottom = 2 * m_layout.Ascent - band;
    const int titleBaseline = info.TitleTop + (band + info.TitleBottom - info.TitleTop) / 2;
    // The basmala's baseline falls on the second line's.
    info.BasmalaOffsetY = m_layout.Ascent + m_layout.LinePitch - (band + int(std::nearbyint(m_layout.LineAbove * 0.2)));
    info.TitleWidth = 200;

    titles(content, titleBaseline);

    const bool basmala = m_sura != 1 && m_sura != 9;
    for (int p = 0; p < size.Pages; ++p) {
        TPageFilePage page;
        page.FirstVerse = p == 0 ? 0 : m_verse - 1;
        page.FirstWordNumber = m_wordInVerse;
        for (int i = 0; i < size.LinesPerPage; ++i) {
            if (p == 0 && i == 0)
                page.Lines.push_back(titleLine(content));
            else if (p == 0 && i == 1 && basmala)
                page.Lines.push_back(basmalaLine(i, info.BasmalaWidth));
            else
                page.Lines.push_back(verseLine(i, content));
        }
        page.LastVerse = m_wordInVerse == 1 ? m_verse - 2 : m_verse - 1;
        content.Pages.push_back(std::move(page));
    }
    return content;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

void RegisterFonts(const QString &folder)
{
    static QSet<QString> registered;
    if (registered.contains(folder))
        return;
    registered.insert(folder);
    RegisterFontFolder(folder);
    InstallFontSubstitutions();
}

TLayoutParams SyntheticLayout()
{
    TLayoutParams layout{};
    layout.FontName.set(SyntheticPageFont.toLatin1());
    layout.FontSize = FontSize;
    const int ascent = QFontMetrics(CanvasFont(SyntheticPageFont, FontSize)).ascent();
    layout.Ascent = uint16_t(ascent);
    layout.LinePitch = uint16_t(std::max(ascent, 40));
    layout.LineAbove = uint16_t(std::lround(layout.LinePitch * 0.6));
    layout.LineBelow = uint16_t(layout.LinePitch - layout.LineAbove - 1);
    layout.LinesPerPage = uint16_t(LongSura.LinesPerPage);
    layout.PageWidth = PageWidth;
    layout.PageHeight = LongSura.LinesPerPage * layout.LinePitch + 40;
    layout.LeftGuide = Guide;
    layout.RightGuide = PageWidth - Guide;
    layout.SpaceWidth = SpaceWidth;
    layout.MinMarkerWidth = MinMarkerWidth;
    layout.WordSeparator = ' ';
    layout.VerseEndText.set("+");
    layout.VerseMarkerMode = 2;
    layout.BasmalaGlyphs.set("A");
    const char frameChars[] = "\0abcdefgh";
    std::copy(frameChars, frameChars + 9, layout.FrameChars);

    layout.ShowDecoFrame = 1;
    layout.ShowPunctuation = 1;
    layout.ShowPoints = 1;
    layout.ShowPauseSigns = 1;
    layout.ShowShadedWords = 1;
    layout.ShowRecitationWords = 1;
    layout.ShowTajweedRules = 1;
    layout.ShowHighlightedWords = 1;
    layout.ShowSpecialWords = 1;

    layout.TitleColor = Rgb(128, 0, 0);
    layout.BasmalaColor = Rgb(0, 64, 128);
    layout.MarkerColor = Rgb(250, 214, 120);
    layout.MarkerTextColor = Rgb(120, 80, 20);
    layout.MarkerColor1 = Rgb(180, 230, 180);
    layout.MarkerColor2 = Rgb(230, 190, 230);
    layout.MarkerColor4 = Rgb(190, 215, 250);
    layout.MarkerColor8 = Rgb(240, 150, 90);
    layout.HighlightColor = Rgb(255, 250, 150);
    layout.TextColor = Rgb(0, 0, 0);
    layout.PageColor = Rgb(255, 252, 240);
    layout.VerseNumberColor = Rgb(60, 30, 0);
    layout.SpecialWordsColor = Rgb(0, 0, 200);
    layout.PlainTextColor = Rgb(20, 20, 20);
    layout.SignColor2 = Rgb(0, 110, 0);
    layout.SignColor1 = Rgb(40, 40, 40);
    layout.SignColor0 = Rgb(200, 0, 0);
    layout.SignColor21 = Rgb(0, 0, 255);
    layout.SignColorAlt = Rgb(128, 0, 128);
    layout.VerseHighlightColor = Rgb(200, 232, 255);
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = Rgb((i * 97) % 200, (i * 57 + 60) % 180, (i * 131 + 90) % 220);
    layout.FrameColor = Rgb(172, 125, 83);
    return layout;
}

TPageFileContent SyntheticSura(const TLayoutParams &layout, int sura, SyntheticSize size)
{
    return SuraWriter(layout, sura).Write(size);
}

QByteArray DecorationPicture(const QString &name)
{
    const bool centre = name.startsWith(QLatin1Char('C'));
    QImage image(centre ? 256 : 48, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 64);
    gradient.setColorAt(0, QColor(240, 214, 150));
    gradient.setColorAt(0.5, QColor(205, 160, 80));
    gradient.setColorAt(1, QColor(240, 214, 150));
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(120, 80, 20), 3));
    if (centre) {
        painter.drawRect(QRectF(-4, 4, 264, 56));
        painter.setBrush(QColor(120, 80, 20));
        for (int x = 16; x < 256; x += 32)
            painter.drawEllipse(QPointF(x, 32), 5, 5);
    } else {
        const bool right = name.startsWith(QLatin1Char('R'));
        painter.drawRoundedRect(QRectF(right ? -24 : 4, 4, 68, 56), 24, 24);
    }
    painter.end();
    return pngOf(image);
}

void WriteSyntheticArchive(const QString &path, const TLayoutParams &layout,
                           const std::vector<std::pair<int, TPageFileContent>> &suras, bool withDecorations)
{
    std::vector<std::pair<QString, QByteArray>> items;
    items.emplace_back(LayoutItemName, LayoutToBytes(layout));
    for (const auto &[sura, content] : suras)
        items.emplace_back(SuraItemName(sura), WritePageFile(content));
    if (withDecorations)
        for (const char *name : {"RHeader.png", "LHeader.png", "CHeader.png"})
            items.emplace_back(QStringLiteral("Deco/") + QLatin1String(name), DecorationPicture(QLatin1String(name)));
    WriteArchive(path, items, SyntheticPassword);
}

} // namespace lumora::test
