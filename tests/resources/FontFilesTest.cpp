// The font files in resources/fonts: each registers under its family name and
// has glyphs for every character the program draws with it, sized so that
// frame tiles join, signs fit their tiles and verse numbers fit the ornament.

#include "foundation/CodePage.h"
#include "document/SignGlyph.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace lumora;

namespace {

const QString PageFont = QStringLiteral("VLM Naskh Special Quran C3");
const QString MaghribiPageFont = QStringLiteral("VLM Naskh Special Quran M");
const QString FooterFont = QStringLiteral("VLM Naskh Special Quran A");
const QString SignFont = QStringLiteral("VLM Nskadf");
const QString FrameFont = QStringLiteral("VLM AGA Arabesque Desktop");
const QString BasmalaFont = QStringLiteral("VLM Islamic Art B");
const QString KufiFont = QStringLiteral("VLM Quran Koufi A");

struct FontFile {
    const char *file;
    QString family;
};

const FontFile FontFiles[] = {
    {"VLMNaskhSpecialQuranC3.ttf", PageFont},  {"VLMNaskhSpecialQuranM.ttf", MaghribiPageFont},
    {"VLMNaskhSpecialQuranA.ttf", FooterFont},
    {"VLMNskadf.ttf", SignFont},               {"VLMAGAArabesqueDesktop.ttf", FrameFont},
    {"VLMIslamicArtB.ttf", BasmalaFont},       {"VLMQuranKoufiA.ttf", KufiFont},
};

// Code page 1256 bytes that hold the Arabic-Indic digits 0..9 of verse numbers.
const char VerseDigitBytes[] = "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4";

// Frame tiles FrameChars[1..8]: top, bottom, left middle, left caps, right
// middle, right caps.
const char FrameChars[] = "abcdefgh";

QString FontPath(const char *file)
{
    return QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts/") + QString::fromLatin1(file);
}

QFont Font(const QString &family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString Ucs4(char32_t cp)
{
    return QString::fromUcs4(&cp, 1);
}

QString VerseNumberText(int number, bool western)
{
    const QByteArray decimal = QByteArray::number(number);
    if (western)
        return QString::fromLatin1(decimal);
    QByteArray bytes;
    for (char d : decimal)
        bytes += VerseDigitBytes[d - '0'];
    return AnsiToWide(bytes);
}

class FontFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const FontFile &f : FontFiles) {
            const int id = QFontDatabase::addApplicationFont(FontPath(f.file));
            registered()[f.file] = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        }
    }

    static std::map<std::string, QStringList> &registered()
    {
        static std::map<std::string, QStringList> families;
        return families;
    }
};

TEST_F(FontFilesTest, EachFileRegistersItsFamilyOnly)
{
    for (const FontFile &f : FontFiles) {
        EXPECT_EQ(registered()[f.file], QStringList{f.family}) << f.file;
        EXPECT_EQ(QFontInfo(Font(f.family, 20)).family(), f.family) << f.file;
    }
}

TEST_F(FontFilesTest, CharactersDrawnByTheProgramHaveGlyphsWithInk)
{
    std::vector<std::pair<QString, QString>> cases = {
        {PageFont, QStringLiteral(";+<>\"#$%&'(0123456789")},
        {PageFont, AnsiToWide(VerseDigitBytes)},
        {PageFont, QStringLiteral("بسم الله الرحمن الرحيم")},
        {PageFont, AnsiToWide("\xFF")}, // the dotless yeh of the Maghribi texts
        {FooterFont, QStringLiteral("0123456789/.سورة")},
        {FrameFont, QString::fromLatin1(FrameChars)},
        {BasmalaFont, QStringLiteral("A")},
        {KufiFont, QStringLiteral("قرآن")},
    };
    for (const auto &[family, text] : std::vector(cases.begin(), cases.begin() + 4))
        if (family == PageFont)
            cases.push_back({MaghribiPageFont, text});
    for (int code = 3; code <= MaxSignCode; ++code)
        cases.push_back({SignFont, Ucs4(SignGlyphCodePoint(code))});

    for (const auto &[family, text] : cases) {
        const QFontMetricsF metrics(Font(family, 40));
        for (QChar ch : text) {
            if (ch.isSpace())
                continue;
            EXPECT_TRUE(metrics.inFontUcs4(ch.unicode())) << family.toStdString() << " U+" << std::hex << int(ch.unicode());
            EXPECT_FALSE(metrics.tightBoundingRect(QString(ch)).isEmpty())
                << family.toStdString() << " U+" << std::hex << int(ch.unicode());
        }
    }
}

TEST_F(FontFilesTest, SignCodesWithoutGlyphDrawNothing)
{
    const QFontMetricsF metrics(Font(SignFont, 51));
    for (int code = 0; code <= 2; ++code) {
        const QString text = Ucs4(SignGlyphCodePoint(code));
        EXPECT_TRUE(metrics.inFontUcs4(SignGlyphCodePoint(code))) << code;
        EXPECT_TRUE(metrics.tightBoundingRect(text).isEmpty()) << code;
    }
}

// The pause-signs window shows these codes in 36 x 36 tiles at the given
// pixel size; the glyph must fit.
TEST_F(FontFilesTest, WindowSignsFitTheirTiles)
{
    const struct {
        int code;
        int pixels;
    } tiles[] = {{52, 51}, {55, 51}, {50, 51}, {49, 51}, {54, 51}, {41, 51}, {35, 51}, {19, 51}, {33, 51},
                 {44, 51}, {34, 51}, {18, 51}, {40, 51}, {9, 51},  {17, 51}, {48, 51}, {69, 51}, {61, 51},
                 {42, 51}, {53, 51}, {60, 51}, {59, 51}, {76, 45}, {59, 37}, {56, 51}, {72, 51}};
    for (const auto &t : tiles) {
        const QRectF ink = QFontMetricsF(Font(SignFont, t.pixels)).tightBoundingRect(Ucs4(SignGlyphCodePoint(t.code)));
        EXPECT_LE(ink.width(), 34) << t.code;
        EXPECT_LE(ink.height(), 34) << t.code;
    }
}

// At 36 pixels (27 points at 96 dots per inch) each tile is a 36-pixel square
// above the baseline, so tiles drawn top-aligned 36 pixels apart join.
TEST_F(FontFilesTest, FrameTilesAreSquaresOfOneEm)
{
    const QFontMetricsF metrics(Font(FrameFont, 36));
    EXPECT_DOUBLE_EQ(metrics.ascent(), 36);
    EXPECT_DOUBLE_EQ(metrics.descent(), 0);
    for (char c : QByteArray(FrameChars)) {
        const QString tile(QLatin1Char{c});
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(tile), 36) << c;
        const QRectF ink = metrics.tightBoundingRect(tile);
        EXPECT_GE(ink.left(), -0.5) << c;
        EXPECT_LE(ink.right(), 36.5) << c;
        EXPECT_GE(ink.top(), -36.5) << c;
        EXPECT_LE(ink.bottom(), 0.5) << c;
        // The band continues into the neighbouring tiles across two edges.
        const int edges = (ink.left() < 0.5) + (ink.right() > 35.5) + (ink.top() < -35.5) + (ink.bottom() > -0.5);
        EXPECT_GE(edges, 2) << c;
    }
}

// The verse marker: ornament, overlay, frame and bullet share one box; a
// number of up to three digits, centred in it as the page drawing centres it,
// stays inside the frame's inner ring.
TEST_F(FontFilesTest, VerseNumbersFitInsideTheOrnament)
{
    const int px = 200;
    const QFontMetricsF metrics(Font(PageFont, px));
    const double markerWidth = metrics.horizontalAdvance(QStringLiteral("+"));
    for (const char *glyph : {";", "<", ">"})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QString::fromLatin1(glyph)), markerWidth) << glyph;

    const QRectF ornament = metrics.tightBoundingRect(QStringLiteral(";"));
    const QPointF centre = ornament.center();
    const double innerRadius = 0.521 * px; // the inner ring of the frame (518 units of the em)
    for (bool western : {false, true}) {
        for (int number : {1, 7, 22, 99, 111, 286, 333, 777, 888, 999}) {
            const QString text = VerseNumberText(number, western);
            const double x = (markerWidth - metrics.horizontalAdvance(text)) / 2;
            const QRectF ink = metrics.tightBoundingRect(text).translated(x, 0);
            for (QPointF corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()}) {
                const QPointF d = corner - centre;
                EXPECT_LE(std::hypot(d.x(), d.y()), innerRadius) << number << (western ? " western" : "");
            }
        }
    }
}

// The quarter-of-hizb star (77) and the sajdah sign (78) are drawn about as
// high as a line of text, around its visual centre; the overline segment (3)
// fills its advance, so that segments drawn one advance apart join.
TEST_F(FontFilesTest, SymbolsAreALineHighAndTheOverlineJoins)
{
    const int text = 100; // page font size in pixels
    const QFontMetricsF signs(Font(SignFont, int(std::lround(text * 0.6222222222222222))));
    for (const int code : {77, 78}) {
        const QRectF ink = signs.tightBoundingRect(Ucs4(SignGlyphCodePoint(code)));
        EXPECT_NEAR(ink.height(), text, 0.1 * text) << code;
        EXPECT_NEAR(-ink.center().y(), 0.32 * text, 0.05 * text) << code;
    }
    const QString segment = Ucs4(SignGlyphCodePoint(3));
    const QRectF ink = signs.tightBoundingRect(segment);
    EXPECT_NEAR(ink.left(), 0, 1.0);
    EXPECT_NEAR(ink.right(), signs.horizontalAdvance(segment), 1.0);
    EXPECT_LT(ink.height(), 0.1 * text);
    EXPECT_GT(ink.width(), 5 * ink.height());
}

TEST_F(FontFilesTest, VerseDigitBytesShowTenDifferentGlyphs)
{
    const QRawFont raw = QRawFont::fromFont(Font(PageFont, 40));
    const QList<quint32> glyphs = raw.glyphIndexesForString(AnsiToWide(VerseDigitBytes));
    ASSERT_EQ(glyphs.size(), 10);
    for (int i = 0; i < 10; ++i)
        for (int j = i + 1; j < 10; ++j)
            EXPECT_NE(glyphs[i], glyphs[j]) << i << " " << j;
}

} // namespace
