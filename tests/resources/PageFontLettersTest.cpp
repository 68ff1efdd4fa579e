// Letters of the page fonts as HarfBuzz shapes them (as the composer does):
// the yeh barree of the Maghribi texts is a letter of its own with a final
// form, a hamza above it sits on it; the Maghribi page font dots fa below and
// qaf with one dot above, keeps every advance of the other page font, and
// moves the marks below a fa clear of its dot.

#include "compose/MushafSource.h"
#include "compose/VerseText.h"

#include <hb.h>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts/");
const char *const PageFont = "VLMNaskhSpecialQuranC3.ttf";
const char *const MaghribiFont = "VLMNaskhSpecialQuranM.ttf";

struct Ink {
    double left = 0, right = 0, bottom = 0, top = 0; // font units, y upward
    bool some = false;
};

struct Glyph {
    unsigned id = 0;
    unsigned cluster = 0; // index of its first character
    double advance = 0;
    Ink ink;
};

// One font file shaped with HarfBuzz, right to left, characters kept apart.
class Shaper {
public:
    explicit Shaper(const char *file)
    {
        const QByteArray path = (FontsFolder + QLatin1String(file)).toLocal8Bit();
        blob.reset(hb_blob_create_from_file_or_fail(path.constData()));
        face.reset(hb_face_create(blob.get(), 0));
        font.reset(hb_font_create(face.get()));
    }

    bool valid() const { return blob && hb_face_get_glyph_count(face.get()) > 0; }

    std::vector<Glyph> shape(const QString &text) const
    {
        std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0,
                            int(text.size()));
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_RTL);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_ARABIC);
        hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_shape(font.get(), buffer.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        std::vector<Glyph> glyphs;
        double pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            Glyph glyph{infos[i].codepoint, infos[i].cluster, double(positions[i].x_advance), {}};
            hb_glyph_extents_t e{};
            if (hb_font_get_glyph_extents(font.get(), infos[i].codepoint, &e) && e.width != 0) {
                const double x = pen + positions[i].x_offset + e.x_bearing;
                const double y = positions[i].y_offset + e.y_bearing;
                glyph.ink = {x, x + e.width, y + e.height, y, true};
            }
            pen += positions[i].x_advance;
            glyphs.push_back(glyph);
        }
        return glyphs;
    }

    // The glyph the font maps a character to.
    unsigned nominal(char32_t character) const
    {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(font.get(), character, &glyph);
        return glyph;
    }

    // The ink box of each contour of a glyph's outline, in drawing order (on-
    // and off-curve points: close enough for dots).
    std::vector<Ink> contours(unsigned glyph) const
    {
        std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> funcs(hb_draw_funcs_create(),
                                                                              hb_draw_funcs_destroy);
        using Boxes = std::vector<Ink>;
        hb_draw_funcs_set_move_to_func(
            funcs.get(),
            [](hb_draw_funcs_t *, void *data, hb_draw_state_t *, float x, float y, void *) {
                auto &boxes = *static_cast<Boxes *>(data);
                boxes.push_back(Ink{x, x, y, y, true});
            },
            nullptr, nullptr);
        static const auto lineTo = [](hb_draw_funcs_t *, void *data, hb_draw_state_t *, float x, float y, void *) {
            auto &boxes = *static_cast<Boxes *>(data);
            Ink &box = boxes.back();
            box = {std::min<double>(box.left, x), std::max<double>(box.right, x), std::min<double>(box.bottom, y),
                   std::max<double>(box.top, y), true};
        };
        hb_draw_funcs_set_line_to_func(funcs.get(), lineTo, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            funcs.get(),
            [](hb_draw_funcs_t *f, void *data, hb_draw_state_t *st, float cx, float cy, float x, float y, void *) {
                lineTo(f, data, st, cx, cy, nullptr);
                lineTo(f, data, st, x, y, nullptr);
            },
            nullptr, nullptr);
        Boxes boxes;
        hb_font_get_glyph_shape(font.get(), glyph, funcs.get(), &boxes);
        return boxes;
    }

    // The glyph that shows the character at `index` of the text.
    static const Glyph *of(const std::vector<Glyph> &glyphs, int index)
    {
        for (const Glyph &g : glyphs)
            if (int(g.cluster) == index)
                return &g;
        return nullptr;
    }

private:
    struct Free {
        void operator()(hb_blob_t *b) const { hb_blob_destroy(b); }
        void operator()(hb_face_t *f) const { hb_face_destroy(f); }
        void operator()(hb_font_t *f) const { hb_font_destroy(f); }
    };
    std::unique_ptr<hb_blob_t, Free> blob;
    std::unique_ptr<hb_face_t, Free> face;
    std::unique_ptr<hb_font_t, Free> font;
};

QString Text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

constexpr char16_t YehBarree = 0x06D2;
constexpr char16_t HamzaAbove = 0x0654;
constexpr char16_t AlefMaksura = 0x0649;

// The word of a verse of the Warsh text that holds `part`.
QString WarshWordWith(int sura, int verse, const QString &part)
{
    static const lumora::TMushafSource source =
        lumora::ReadMushafSource(QStringLiteral(LUMORA_SOURCE_DIR "/data/sources/warsh.csv"));
    for (const lumora::TSourceVerse &v : source.Verses)
        if (v.Sura == sura && v.Verse == verse)
            for (const lumora::TVerseWord &word : lumora::SplitVerseText(v.Text, source.Where(v)).Words)
                if (word.Text.contains(part))
                    return word.Text;
    return {};
}

class PageFontLettersTest : public ::testing::TestWithParam<const char *> {};

TEST_P(PageFontLettersTest, YehBarreeIsALetterWithAFinalForm)
{
    const Shaper font(GetParam());
    ASSERT_TRUE(font.valid());
    // «فِے» (2:10 of Warsh): the final form after a joining letter; the same
    // word with an alef maksura in its place.
    const QString word = WarshWordWith(2, 10, QString(QChar(YehBarree)));
    ASSERT_FALSE(word.isEmpty());
    const int at = int(word.indexOf(QChar(YehBarree)));
    QString withMaksura = word;
    withMaksura[at] = QChar(AlefMaksura);

    const unsigned alone = font.nominal(YehBarree);
    const std::vector<Glyph> shaped = font.shape(word);
    const std::vector<Glyph> shapedMaksura = font.shape(withMaksura);
    const Glyph *final = Shaper::of(shaped, at);
    const Glyph *finalMaksura = Shaper::of(shapedMaksura, at);
    ASSERT_TRUE(final && finalMaksura);
    EXPECT_NE(alone, 0u) << "no glyph";
    EXPECT_NE(alone, font.nominal(AlefMaksura)) << "drawn as the alef maksura";
    EXPECT_TRUE(final->ink.some);
    EXPECT_NE(final->id, alone) << "no final form";
    EXPECT_NE(final->id, finalMaksura->id) << "final form of the alef maksura";
}

// The words of the Warsh text that write a hamza above a yeh barree (U+06D2
// then U+0654): 2:14, the letter alone after a zay, and 13:13, final. The
// hamza stands on the letter, not at the height of the vowels.
TEST_P(PageFontLettersTest, HamzaAboveTheYehBarreeSitsOnIt)
{
    const Shaper font(GetParam());
    const QString hamzaOnYeh = QString(QChar(YehBarree)) + QChar(HamzaAbove);
    for (const auto &[sura, verse] : {std::pair{2, 14}, std::pair{13, 13}}) {
        const QString text = WarshWordWith(sura, verse, hamzaOnYeh);
        const std::string word = QStringLiteral("%1:%2").arg(sura).arg(verse).toStdString();
        ASSERT_FALSE(text.isEmpty()) << word;
        const std::vector<Glyph> glyphs = font.shape(text);
        // Found by glyph: the shaper may merge the hamza into its letter's cluster.
        const unsigned hamzaGlyph = font.nominal(HamzaAbove);
        const auto cluster = unsigned(text.indexOf(QChar(YehBarree)));
        const Glyph *letter = nullptr;
        const Glyph *hamza = nullptr;
        for (const Glyph &g : glyphs) {
            if (g.cluster == cluster && g.advance > 0)
                letter = &g;
            if (g.id == hamzaGlyph)
                hamza = &g;
        }
        ASSERT_TRUE(letter && hamza) << word;
        ASSERT_TRUE(letter->ink.some && hamza->ink.some) << word;
        const double gap = hamza->ink.bottom - letter->ink.top;
        EXPECT_GE(gap, 0) << word << ": the hamza runs into the letter";
        EXPECT_LE(gap, 150) << word << ": the hamza floats above the letter";
        const double centre = (hamza->ink.left + hamza->ink.right) / 2;
        EXPECT_GT(centre, letter->ink.left) << word;
        EXPECT_LT(centre, letter->ink.right) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(BothPageFonts, PageFontLettersTest, ::testing::Values(PageFont, MaghribiFont));

// The forms of fa and qaf (alone, initial, medial, final) in the two page fonts:
// the same advance, fa's dot below the line in the Maghribi font only, and
// qaf one dot fewer above.
TEST(MaghribiPageFont, DotsFaBelowAndQafAboveWithTheSameAdvances)
{
    const Shaper mashriqi(PageFont);
    const Shaper maghribi(MaghribiFont);
    ASSERT_TRUE(mashriqi.valid() && maghribi.valid());
    const struct {
        const char *text;
        int index; // of the letter
        bool fa;
    } forms[] = {
        {"ف", 0, true},  {"فب", 0, true},  {"بفب", 1, true},  {"بف", 1, true},
        {"ق", 0, false}, {"قب", 0, false}, {"بقب", 1, false}, {"بق", 1, false},
    };
    for (const auto &form : forms) {
        const QString text = Text(form.text);
        const std::vector<Glyph> a = mashriqi.shape(text);
        const std::vector<Glyph> b = maghribi.shape(text);
        const Glyph *east = Shaper::of(a, form.index);
        const Glyph *west = Shaper::of(b, form.index);
        ASSERT_TRUE(east && west) << form.text;
        EXPECT_EQ(east->advance, west->advance) << form.text;
        // The dots are the glyph's last contour.
        const std::vector<Ink> eastContours = mashriqi.contours(east->id);
        const std::vector<Ink> westContours = maghribi.contours(west->id);
        ASSERT_FALSE(eastContours.empty() || westContours.empty()) << form.text;
        const Ink &eastDots = eastContours.back();
        const Ink &westDots = westContours.back();
        EXPECT_GT(eastDots.bottom, 0) << form.text << ": dots above the line";
        if (form.fa) {
            EXPECT_LT(westDots.top + westDots.bottom, 0) << form.text << ": the dot is not below the line";
            EXPECT_LT(west->ink.bottom, east->ink.bottom - 60) << form.text;
        } else {
            // One dot where there were two, still above the letter.
            EXPECT_GT(westDots.bottom, 0) << form.text;
            EXPECT_LT(westDots.right - westDots.left, 0.7 * (eastDots.right - eastDots.left)) << form.text;
            EXPECT_DOUBLE_EQ(west->ink.bottom, east->ink.bottom) << form.text;
        }
    }
}

// A kasra under a fa of the Maghribi font goes below the fa's dot.
TEST(MaghribiPageFont, KasraUnderFaClearsItsDot)
{
    const Shaper maghribi(MaghribiFont);
    for (const char *word : {"فِے", "فِي", "يُفِيضُ"}) {
        const QString text = Text(word);
        const int fa = int(text.indexOf(QChar(u'ف')));
        const std::vector<Glyph> glyphs = maghribi.shape(text);
        const Glyph *letter = Shaper::of(glyphs, fa);
        const Glyph *kasra = Shaper::of(glyphs, fa + 1);
        ASSERT_TRUE(letter && kasra && kasra->ink.some) << word;
        EXPECT_LT(kasra->ink.top, letter->ink.bottom) << word << ": the kasra touches the dot";
    }
}

// Every advance of the Maghribi font is the other page font's, so a page
// composed in one measures the same in the other.
TEST(MaghribiPageFont, WholeWordsMeasureTheSame)
{
    const Shaper mashriqi(PageFont);
    const Shaper maghribi(MaghribiFont);
    for (const char *word : {"قَالُوٓاْ", "فَزَادَهُمُ", "يُفْسِدُونَ", "قُلُوبِهِم", "فِے", "اِ۬لْحَقِّ", "تَقْوِيمٖ"}) {
        double a = 0, b = 0;
        for (const Glyph &g : mashriqi.shape(Text(word)))
            a += g.advance;
        for (const Glyph &g : maghribi.shape(Text(word)))
            b += g.advance;
        EXPECT_EQ(a, b) << word;
    }
}

} // namespace
