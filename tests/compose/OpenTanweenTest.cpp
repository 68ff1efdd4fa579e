// The open (staggered) tanween of the bundled texts, tied to known words: the
// sources write the open fathatan as U+0657 («مَرَضٗا»), the open dammatan as
// U+065E («مَّرَضٞ») and the open kasratan as U+0656 («كَصَيِّبٖ»), code
// points whose Unicode names say otherwise. Each word is read from the source
// file, shaped as the composer shapes it, and the sign it gets must be drawn by
// the sign font as the matching open tanween: its outline is compared with the
// page font's own U+08F0..U+08F2 (and the stacked tanween, which it must not
// resemble). The page font must also shape the code point as that mark.

#include "BundledWords.h"
#include "foundation/CodePage.h"
#include "document/SignGlyph.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora {
namespace {

using namespace bundled;

// The outline of a glyph drawn into a square, stretched to fill it: two marks
// of one design compare equal whatever their size.
QImage Silhouette(const QRawFont &font, char32_t character)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    QImage image(48, 48, QImage::Format_Grayscale8);
    image.fill(0);
    if (glyphs.size() != 1 || glyphs[0] == 0)
        return image;
    const QPainterPath path = font.pathForGlyph(glyphs[0]);
    const QRectF box = path.boundingRect();
    if (box.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / box.width(), image.height() / box.height());
    painter.translate(-box.topLeft());
    painter.fillPath(path, Qt::white);
    return image;
}

// Intersection over union of the inked pixels of two silhouettes.
double Likeness(const QImage &a, const QImage &b)
{
    int both = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) > 127;
            const bool inB = qGray(b.pixel(x, y)) > 127;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either ? double(both) / either : 0;
}

struct TanweenCase {
    const char *file;
    TScriptStyle style;
    int sura, verse;
    const char *letters;  // of the word that carries it
    char32_t written;     // the code point of the source
    int signCode;
    char32_t drawnAs;     // the open tanween it means
};

// The Warsh text numbers the verses of sura 2 one lower here.
const TanweenCase Cases[] = {
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 10, "مرضا", 0x0657, 35, 0x08F0},
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 10, "مرض", 0x065E, 34, 0x08F1},
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 19, "كصيب", 0x0656, 44, 0x08F2},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 9, "مرضا", 0x0657, 35, 0x08F0},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 9, "مرض", 0x065E, 34, 0x08F1},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 18, "كصيب", 0x0656, 44, 0x08F2},
};

// Every tanween the sign could be mistaken for: the three open and the three stacked.
const char32_t Tanween[] = {0x08F0, 0x08F1, 0x08F2, 0x064B, 0x064C, 0x064D};

TEST(OpenTanweenTest, WordsOfTheSourcesGetTheSignOfTheirOpenTanween)
{
    for (const TanweenCase &c : Cases) {
        const std::string where = std::string(c.file) + " " + c.letters;
        const QString word = SourceWord(QString::fromLatin1(c.file), c.sura, c.verse, QString::fromUtf8(c.letters));
        ASSERT_FALSE(word.isEmpty()) << where << ": the word is not in the verse";
        ASSERT_TRUE(word.contains(QString::fromUcs4(&c.written, 1))) << where << ": not written with U+" << std::hex << uint32_t(c.written);

        EXPECT_EQ(SignCodeOfMark(c.written, c.style), c.signCode) << where;
        const TShapedWord shaped = Shaper(c.style)->Shape(word, false);
        EXPECT_TRUE(std::any_of(shaped.Signs.begin(), shaped.Signs.end(),
                                [&](const TSignItem &item) { return item.SignCode == c.signCode; }))
            << where;
    }
}

TEST(OpenTanweenTest, TheSignFontDrawsEachCodeAsItsOpenTanween)
{
    const QRawFont signFont(FontsFolder + QStringLiteral("/VLMNskadf.ttf"), 100);
    const QRawFont pageFont(PageFontFile(TScriptStyle::Mashriqi), 100);
    ASSERT_TRUE(signFont.isValid() && pageFont.isValid());
    for (const TanweenCase &c : Cases) {
        const QImage sign = Silhouette(signFont, SignGlyphCodePoint(c.signCode));
        char32_t closest = 0;
        double best = -1;
        for (const char32_t tanween : Tanween) {
            const double likeness = Likeness(sign, Silhouette(pageFont, tanween));
            if (likeness > best) {
                best = likeness;
                closest = tanween;
            }
        }
        EXPECT_EQ(closest, c.drawnAs) << "sign code " << c.signCode;
        EXPECT_GT(best, 0.85) << "sign code " << c.signCode;
    }
}

TEST(OpenTanweenTest, PageFontsShapeTheWrittenCodePointsAsTheOpenTanween)
{
    for (const TScriptStyle style : {TScriptStyle::Mashriqi, TScriptStyle::Maghribi}) {
        const QRawFont font(PageFontFile(style), 100);
        ASSERT_TRUE(font.isValid());
        for (const TanweenCase &c : Cases) {
            const QList<quint32> written = font.glyphIndexesForString(QString::fromUcs4(&c.written, 1));
            const QList<quint32> meant = font.glyphIndexesForString(QString::fromUcs4(&c.drawnAs, 1));
            ASSERT_EQ(written.size(), 1);
            ASSERT_EQ(meant.size(), 1);
            EXPECT_NE(meant[0], 0u);
            EXPECT_EQ(written[0], meant[0]) << "U+" << std::hex << uint32_t(c.written);
        }
    }
}

} // namespace
} // namespace lumora
