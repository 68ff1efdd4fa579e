#include "compose/WordShaper.h"

#include "app/text/CodePage.h"
#include "app/text/Error.h"
#include "compose/Kashida.h"
#include "document/PageFileReader.h"

#include <QFile>
#include <QFontInfo>

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lumora {

namespace {

constexpr char16_t NoBreakSpace = 0x00A0;
constexpr char16_t Yeh = 0x064A;
constexpr char16_t HamzaAbove = 0x0654;
constexpr char16_t YehWithHamzaAbove = 0x0626;

// Gap between the top of an alef and the wasla drawn on it, in page font units.
constexpr double WaslaGapUnits = 40;
// Gap between a word and the quarter-of-hizb symbol beside it, in ems of the page font.
constexpr double QuarterMarkGapEm = 0.25;
// Room kept between a sign and the ink it rests on or clears, in page font units.
constexpr double MarkGapUnits = 30;
// Two boxes side by side touch when nearer than this, in page font units.
constexpr double SideBySideUnits = 12;
// Room on either side of the widest mark on a lengthened seat, in page font units.
constexpr double SeatMarginUnits = 80;
// Ink width of the marks the text keeps (fatha and its like), in page font units.
constexpr double KeptMarkWidthUnits = 230;
// A pause sign slid along the end of its word moves by this much at a time, in page font units.
constexpr double SlideStepUnits = 25;
// A mark raised past its neighbour's may step aside by up to this share of its
// width (at least NudgeLeastUnits), when that lets it sit at least
// NudgeGainUnits lower.
constexpr double NudgeShare = 0.5;
constexpr double NudgeGainUnits = 60;
constexpr double NudgeLeastUnits = 120;

struct ShapedGlyph {
    int cluster = 0;
    double pen = 0;     // pen position before the glyph, from the left of the text
    double advance = 0;
    bool hasInk = false;
    double left = 0, right = 0, top = 0, bottom = 0; // ink box, y upward
};

using ShapedText = std::vector<ShapedGlyph>;

// The glyph that shows character `index`: the one of its own cluster, or the
// ligature it was merged into (the glyph of the nearest cluster before it).
const ShapedGlyph *glyphOf(const ShapedText &glyphs, int index)
{
    const ShapedGlyph *best = nullptr;
    for (const ShapedGlyph &glyph : glyphs) {
        if (glyph.cluster == index && (!best || best->cluster != index || best->advance == 0))
            best = &glyph;
        else if (glyph.cluster < index && (!best || (best->cluster < glyph.cluster)))
            best = &glyph;
    }
    return best;
}

// The glyph of exactly this character, if it has one of its own.
const ShapedGlyph *ownGlyph(const ShapedText &glyphs, int index)
{
    for (const ShapedGlyph &glyph : glyphs)
        if (glyph.cluster == index)
            return &glyph;
    return nullptr;
}

// A box in page font units relative to the start of the drawn text, y upward.
struct Box {
    double left = 0, right = 0, bottom = 0, top = 0;

    double centre() const { return (left + right) / 2; }

    // Overlapping, or nearer each other above and below than the gap.
    bool touches(const Box &other, double gap) const
    {
        const double overlapX = std::min(right, other.right) - std::max(left, other.left);
        const double overlapY = std::min(top, other.top) - std::max(bottom, other.bottom);
        return overlapX > -SideBySideUnits && overlapY > -gap;
    }

    void raiseTo(double newBottom)
    {
        top += newBottom - bottom;
        bottom = newBottom;
    }

    void lowerTo(double newTop)
    {
        bottom += newTop - top;
        top = newTop;
    }

    void moveTo(double newCentre)
    {
        const double half = (right - left) / 2;
        left = newCentre - half;
        right = newCentre + half;
    }
};

Box inkOf(const ShapedGlyph &glyph)
{
    return {glyph.left, glyph.right, glyph.bottom, glyph.top};
}

enum class Role { Kept, Mark, Wasla, InnerSpacing, EdgeSpacing };

struct CharRole {
    Role role = Role::Kept;
    int reducedIndex = -1; // index in the drawn text
    int code = 0;          // sign code of a removed character
};

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

// The marks code page 1256 keeps: fathatan, dammatan, fatha, damma, shadda and
// sukun above the letter; kasratan and kasra below it.
bool isKeptMarkAbove(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x064B || u == 0x064C || u == 0x064E || u == 0x064F || u == 0x0651 || u == 0x0652;
}

bool isKeptMarkBelow(QChar c)
{
    return c.unicode() == 0x064D || c.unicode() == 0x0650;
}

// Marks that modify their letter rather than voice it (hamza above and below,
// small high seen, small low seen, small yeh, small noon): they hug the letter,
// under (or over) any vowel written on it, in whatever order the text writes
// them, as the Arabic shaping of the font orders them.
bool isModifierMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0654 || u == 0x0655 || u == 0x0658 || u == 0x06DC || u == 0x06E3 || u == 0x06E7 || u == 0x06E8
           || u == 0x08D3 || u == 0x08F3;
}

} // namespace

struct TWordShaper::HarfBuzz {
    hb_blob_t *blob = nullptr;
    hb_face_t *face = nullptr;
    hb_font_t *font = nullptr;
    hb_buffer_t *buffer = nullptr;
    unsigned unitsPerEm = 1000;

    ~HarfBuzz()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    ShapedText shape(const QString &text) const
    {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()), 0, int(text.size()));
        hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
        hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
        hb_shape(font, buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
        ShapedText glyphs;
        glyphs.reserve(count);
        double pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph glyph;
            glyph.cluster = int(infos[i].cluster);
            glyph.pen = pen;
            glyph.advance = positions[i].x_advance;
            hb_glyph_extents_t extents{};
            if (hb_font_get_glyph_extents(font, infos[i].codepoint, &extents) && extents.width != 0) {
                const double x = pen + positions[i].x_offset;
                const double y = positions[i].y_offset;
                glyph.hasInk = true;
                glyph.left = x + extents.x_bearing;
                glyph.right = glyph.left + extents.width;
                glyph.top = y + extents.y_bearing;
                glyph.bottom = glyph.top + extents.height;
            }
            pen += positions[i].x_advance;
            glyphs.push_back(glyph);
        }
        return glyphs;
    }
};

TWordShaper::TWordShaper(const TWordShaperSettings &settings, const TSignMetrics &signs)
    : m_settings(settings), m_signs(signs), m_hb(std::make_unique<HarfBuzz>())
{
    if (!QFile::exists(settings.PageFontFile))
        throw Error(QStringLiteral("%1: font file not found").arg(settings.PageFontFile));
    m_hb->blob = hb_blob_create_from_file_or_fail(QFile::encodeName(settings.PageFontFile).constData());
    if (!m_hb->blob)
        throw Error(QStringLiteral("%1: cannot read the font file").arg(settings.PageFontFile));
    m_hb->face = hb_face_create(m_hb->blob, 0);
    m_hb->unitsPerEm = hb_face_get_upem(m_hb->face);
    if (m_hb->unitsPerEm == 0 || hb_face_get_glyph_count(m_hb->face) == 0)
        throw Error(QStringLiteral("%1: not a font file").arg(settings.PageFontFile));
    m_hb->font = hb_font_create(m_hb->face);
    m_hb->buffer = hb_buffer_create();

    m_scale = double(QFontInfo(m_settings.PageFont).pixelSize()) / m_hb->unitsPerEm;
    // Where the font sets a first mark on a short letter (a fatha and a kasra on a beh).
    const ShapedText above = m_hb->shape(QStringLiteral(u"\u0628\u064E"));
    const ShapedText below = m_hb->shape(QStringLiteral(u"\u0628\u0650"));
    const ShapedGlyph *fatha = ownGlyph(above, 1);
    const ShapedGlyph *kasra = ownGlyph(below, 1);
    if (!fatha || !fatha->hasInk || !kasra || !kasra->hasInk)
        throw Error(QStringLiteral("%1: the font has no fatha or kasra").arg(settings.PageFontFile));
    m_markLevel = fatha->bottom;
    m_markLevelBelow = kasra->top;
    const ShapedText tatweel = m_hb->shape(QString(QChar(Tatweel)));
    m_tatweelAdvance = tatweel.empty() ? 0 : tatweel.front().advance;
    if (!tatweel.empty() && tatweel.front().hasInk) {
        m_tatweelTop = tatweel.front().top;
        m_tatweelBottom = tatweel.front().bottom;
    }
    if (m_tatweelAdvance <= 0)
        throw Error(QStringLiteral("%1: the font has no tatweel").arg(settings.PageFontFile));
}

TWordShaper::~TWordShaper() = default;

const TShapedWord &TWordShaper::Shape(const QString &word, bool quarterMark)
{
    const QString key = quarterMark ? QString(QChar(char16_t(RubElHizb))) + word : word;
    auto found = m_cache.find(key);
    if (found == m_cache.end())
        found = m_cache.emplace(key, compose(word, quarterMark)).first;
    return found->second;
}

double TWordShaper::TatweelAdvance() const
{
    return m_tatweelAdvance * m_scale;
}

QString TWordShaper::prepare(const QString &word) const
{
    // A yeh with hamza above is one letter of code page 1256, a seat without dots.
    QString text;
    text.reserve(word.size() + 4);
    for (int i = 0; i < word.size(); ++i) {
        if (word[i].unicode() == Yeh && i + 1 < word.size() && word[i + 1].unicode() == HamzaAbove) {
            text += QChar(YehWithHamzaAbove);
            ++i;
        } else {
            text += word[i];
        }
    }

    // A spacing mark that stands between two joined letters sits on a tatweel,
    // so that the joining stays.
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.category() != QChar::Letter_Modifier || FitsCodePage1256(c.unicode()))
            continue;
        int before = i - 1;
        while (before >= 0 && isMark(text[before]))
            --before;
        const bool letterAfter = std::any_of(text.begin() + i + 1, text.end(), [](QChar x) { return x.isLetter() && !isMark(x); });
        if (before >= 0 && text[before].joiningType() == QChar::Joining_Dual && letterAfter)
            text.insert(i++, QChar(Tatweel));
    }

    // A tatweel that carries marks is made as wide as its widest mark.
    const double signUnits = double(m_settings.SignPixelSize) / SignFontUnitsPerEm / m_scale; // font units per sign unit
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].unicode() != Tatweel)
            continue;
        int end = i;
        while (end < text.size() && text[end].unicode() == Tatweel)
            ++end;
        double widest = 0;
        for (int m = end; m < text.size() && (isMark(text[m]) || !text[m].isLetter() || text[m].category() == QChar::Letter_Modifier); ++m) {
            const QChar c = text[m];
            if (FitsCodePage1256(c.unicode())) {
                if (isMark(c))
                    widest = std::max(widest, KeptMarkWidthUnits);
                continue;
            }
            if (const std::optional<int> code = SignCodeOfMark(c.unicode(), m_settings.Style)) {
                const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(*code)];
                widest = std::max(widest, (glyph.XMax - glyph.XMin) * signUnits);
            }
        }
        const int run = end - i;
        const int wanted = widest > 0 ? int(std::ceil((widest + 2 * SeatMarginUnits) / m_tatweelAdvance - 1e-6)) : run;
        if (wanted > run)
            text.insert(i, QString(wanted - run, QChar(Tatweel)));
        i = std::max(end, i + wanted) - 1;
    }
    return text;
}

TShapedWord TWordShaper::compose(const QString &sourceWord, bool quarterMark) const
{
    const auto fail = [&](const QString &what) -> Error {
        return Error(QStringLiteral("word \"%1\": %2").arg(sourceWord, what));
    };
    const QString word = prepare(sourceWord);
    const ShapedText full = m_hb->shape(word);
    const auto advanceOf = [&](int index) {
        const ShapedGlyph *glyph = ownGlyph(full, index);
        return glyph ? glyph->advance : 0.0;
    };

    // What becomes of each character, and the text the page draws.
    std::vector<CharRole> roles(std::size_t(word.size()));
    QString reduced;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.isSurrogate())
            throw fail(QStringLiteral("a character outside the basic plane cannot be drawn"));
        CharRole &role = roles[std::size_t(i)];
        if (c.unicode() == AlefWasla) {
            role = {Role::Wasla, int(reduced.size()), WaslaSignCode};
            reduced += QChar(char16_t(PlainAlef));
        } else if (FitsCodePage1256(c.unicode())) {
            role = {Role::Kept, int(reduced.size()), 0};
            reduced += c;
        } else {
            const std::optional<int> code = SignCodeOfMark(c.unicode(), m_settings.Style);
            if (!code)
                throw fail(QStringLiteral("the character U+%1 is neither in code page 1256 nor drawn by a sign")
                               .arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
            role.code = *code;
            if (advanceOf(i) > 0) {
                const bool letterBefore = std::any_of(word.begin(), word.begin() + i, [](QChar x) { return x.isLetter(); });
                const bool letterAfter = std::any_of(word.begin() + i + 1, word.end(), [](QChar x) { return x.isLetter(); });
                if (letterBefore && letterAfter) {
                    // Between two letters that do not join (prepare gave the joined ones a seat).
                    role.role = Role::InnerSpacing;
                    role.reducedIndex = int(reduced.size());
                    reduced += QChar(NoBreakSpace);
                } else {
                    role.role = Role::EdgeSpacing;
                }
            } else {
                role.role = Role::Mark;
            }
        }
    }

    TShapedWord result;
    result.Text = WideToAnsi(reduced);
    if (result.Text.size() != reduced.size())
        throw fail(QStringLiteral("the text cannot be written in code page 1256"));
    if (result.Text.size() > MaxWordTextLength)
        throw fail(QStringLiteral("the text is %1 characters long; a page file keeps %2").arg(result.Text.size()).arg(MaxWordTextLength));

    const ShapedText drawn = m_hb->shape(reduced);
    double drawnAdvance = 0;
    for (const ShapedGlyph &glyph : drawn)
        drawnAdvance += glyph.advance;
    // Qt draws the text with the same shaping; its hinted advances differ from
    // these by a fraction of a pixel over a whole word, which the box's
    // rounding up covers.
    result.TextWidth = drawnAdvance * m_scale;

    // The character a mark sits on: the nearest one before it that is not a mark.
    const auto baseOf = [&](int index) {
        for (int j = index - 1; j >= 0; --j)
            if (!isMark(word[j]))
                return j;
        return -1;
    };
    // Horizontal move of a character kept in the text, from the whole word to the drawn text.
    const auto shiftOf = [&](int index) -> double {
        const ShapedGlyph *before = glyphOf(full, index);
        const ShapedGlyph *after = glyphOf(drawn, roles[std::size_t(index)].reducedIndex);
        return before && after ? after->pen - before->pen : 0.0;
    };
    // A mark of the text on the same letter written after the removed mark at
    // `index` (or anywhere, for a modifying mark): it stands above (or below) it.
    const auto keptMarkOutside = [&](int index, int base, bool above) {
        const bool modifier = isModifierMark(word[index]);
        for (int j = modifier ? base + 1 : index + 1; j < word.size() && (j <= base || isMark(word[j])); ++j)
            if (j != index && (above ? isKeptMarkAbove(word[j]) : isKeptMarkBelow(word[j])))
                return true;
        return false;
    };
    // A mark of the text written before it on the same letter (and so under it).
    const auto keptMarkInside = [&](int index, int base, bool above) {
        if (isModifierMark(word[index]))
            return false;
        for (int j = base + 1; j < index; ++j)
            if (above ? isKeptMarkAbove(word[j]) : isKeptMarkBelow(word[j]))
                return true;
        return false;
    };

    // The seat of a tatweel run ending at `base`: its stroke, from the pen of
    // the letter before it (on its right) leftward, as high as a tatweel.
    const auto seatOf = [&](const ShapedText &glyphs, int base, bool inDrawnText) -> std::optional<Box> {
        int start = base;
        while (start > 0 && word[start - 1].unicode() == Tatweel)
            --start;
        int before = start - 1;
        while (before >= 0 && (isMark(word[before]) || roles[std::size_t(before)].reducedIndex < 0))
            --before;
        if (before < 0)
            return std::nullopt;
        const ShapedGlyph *letter = glyphOf(glyphs, inDrawnText ? roles[std::size_t(before)].reducedIndex : before);
        if (!letter)
            return std::nullopt;
        return Box{letter->pen - (base - start + 1) * m_tatweelAdvance, letter->pen, m_tatweelBottom, m_tatweelTop};
    };

    // What the signs must clear: the marks the font draws in the text, and for
    // pause signs also the letters.
    std::vector<Box> keptMarks, letters;
    for (const ShapedGlyph &glyph : drawn)
        if (glyph.hasInk)
            (glyph.advance == 0 ? keptMarks : letters).push_back(inkOf(glyph));

    const double signScale = double(m_settings.SignPixelSize) / SignFontUnitsPerEm; // layout units per sign unit
    const double signUnits = signScale / m_scale;                                    // font units per sign unit
    const double lineAbove = m_settings.LineAbove > 0 ? m_settings.LineAbove / m_scale : std::numeric_limits<double>::infinity();
    const auto signBox = [&](int code) {
        const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(code)];
        return Box{0, (glyph.XMax - glyph.XMin) * signUnits, 0, (glyph.YMax - glyph.YMin) * signUnits};
    };

    struct Placed {
        int order;
        int code;
        Box box; // ink, font units
    };
    std::vector<Placed> placed;
    std::vector<std::optional<Box>> placedAt(std::size_t(word.size()));
    double roomLeft = 0, roomRight = drawnAdvance; // font units

    // Moves an above (or below) sign up (or down) until it touches nothing.
    const auto settle = [&](Box &box, bool above, bool clearLetters) {
        for (int round = 0; round < 16; ++round) {
            const Box *hit = nullptr;
            for (const std::vector<Box> *group : {&keptMarks, clearLetters ? &letters : nullptr}) {
                if (!group)
                    continue;
                for (const Box &other : *group)
                    if (box.touches(other, MarkGapUnits) && (!hit || (above ? other.top > hit->top : other.bottom < hit->bottom)))
                        hit = &other;
            }
            for (const Placed &other : placed)
                if (box.touches(other.box, MarkGapUnits) && (!hit || (above ? other.box.top > hit->top : other.box.bottom < hit->bottom)))
                    hit = &other.box;
            if (!hit)
                return;
            if (above)
                box.raiseTo(hit->top + MarkGapUnits);
            else
                box.lowerTo(hit->bottom - MarkGapUnits);
        }
    };

    for (int i = 0; i < word.size(); ++i) {
        const CharRole &role = roles[std::size_t(i)];
        if (role.role == Role::Kept)
            continue;
        const TSignGlyphMetrics &metrics = m_signs.Codes[std::size_t(role.code)];
        Box box = signBox(role.code);
        const ShapedGlyph *own = ownGlyph(full, i);

        if (role.role == Role::Wasla) {
            const ShapedGlyph *alef = glyphOf(drawn, role.reducedIndex);
            if (!alef || !alef->hasInk)
                continue;
            box.moveTo((alef->left + alef->right) / 2);
            box.raiseTo(alef->top + WaslaGapUnits);
            settle(box, true, false);
        } else if (role.role == Role::InnerSpacing || role.role == Role::EdgeSpacing) {
            // A spacing character keeps the room it had in the whole word.
            double shift = 0;
            if (role.role == Role::InnerSpacing) {
                const ShapedGlyph *space = glyphOf(drawn, role.reducedIndex);
                if (space && own)
                    shift = space->pen - own->pen + (space->advance - own->advance) / 2;
            } else {
                int base = i - 1;
                while (base >= 0 && roles[std::size_t(base)].reducedIndex < 0)
                    --base;
                if (base < 0)
                    for (base = i + 1; base < word.size() && roles[std::size_t(base)].reducedIndex < 0; ++base) {
                    }
                shift = base >= 0 && base < word.size() ? shiftOf(base) : 0.0;
            }
            if (!own)
                continue;
            if (role.role == Role::EdgeSpacing) {
                roomLeft = std::min(roomLeft, own->pen + shift);
                roomRight = std::max(roomRight, own->pen + own->advance + shift);
            }
            if (!own->hasInk)
                continue;
            box.moveTo((own->left + own->right) / 2 + shift);
            const double middle = (own->bottom + own->top) / 2;
            box.raiseTo(middle - (box.top - box.bottom) / 2);
        } else {
            // A mark: on its letter, the seat it sits on, or the spacing sign before it.
            const int base = baseOf(i);
            if (base < 0)
                continue;
            const CharRole &baseRole = roles[std::size_t(base)];
            Box under;
            double shift = 0;
            const std::optional<Box> seat = word[base].unicode() == Tatweel ? seatOf(drawn, base, true) : std::nullopt;
            if (seat) {
                // The font may join the seat with the letter after it into one
                // glyph; the seat is the stroke left of the letter before it.
                under = *seat;
                const std::optional<Box> seatInWord = seatOf(full, base, false);
                shift = seatInWord ? seat->right - seatInWord->right : 0.0;
            } else if (baseRole.reducedIndex >= 0) {
                const ShapedGlyph *letter = glyphOf(drawn, baseRole.reducedIndex);
                if (!letter)
                    continue;
                under = letter->hasInk ? inkOf(*letter) : Box{letter->pen, letter->pen + letter->advance, 0, 0};
                shift = shiftOf(base);
            } else if (placedAt[std::size_t(base)]) {
                under = *placedAt[std::size_t(base)];
                const ShapedGlyph *spacing = ownGlyph(full, base);
                shift = spacing && spacing->hasInk ? under.centre() - (spacing->left + spacing->right) / 2 : 0.0;
            } else {
                continue;
            }
            // A mark on a seat rests on it, centred, unless a mark of the text
            // comes first: then it goes beside or over that one, as the font sets it.
            const bool above = metrics.Placement == TSignPlacement::Above;
            const bool onSeat = word[base].unicode() == Tatweel && !keptMarkInside(i, base, above);
            if (onSeat || !own || !own->hasInk)
                box.moveTo(under.centre());
            else
                box.moveTo((own->left + own->right) / 2 + shift);

            switch (metrics.Placement) {
            case TSignPlacement::Above: {
                // On a seat, or under a mark of the text, the sign rests right on its letter.
                const double floor = under.top + MarkGapUnits;
                double start = floor;
                if (!onSeat && !keptMarkOutside(i, base, true)) {
                    const double font = own && own->hasInk ? own->bottom : std::numeric_limits<double>::infinity();
                    start = std::min(font, std::max(floor, m_markLevel));
                }
                box.raiseTo(start);
                const bool pause = IsPauseSignCode(role.code);
                settle(box, true, pause);
                if (!pause && box.bottom > start + 1e-6) {
                    // Raised past a mark beside it: a small step aside, still over
                    // its letter, may let it sit lower.
                    const double reach = std::max(NudgeShare * (box.right - box.left), NudgeLeastUnits);
                    // Past the end of the word there is room to the left of the last
                    // letter (the sign may reach a little into the gap after it).
                    const bool last = std::none_of(word.begin() + i + 1, word.end(), [](QChar x) { return x.isLetter() && !isMark(x); });
                    const double leftmost = last ? under.left - (box.right - box.left) / 2 : under.left;
                    Box best = box;
                    const double centre = box.centre();
                    for (double step = SlideStepUnits; step <= reach; step += SlideStepUnits)
                        for (const double direction : {-1.0, 1.0}) {
                            Box nudged = box;
                            nudged.moveTo(centre + direction * step);
                            if (nudged.centre() < leftmost || nudged.centre() > under.right)
                                continue;
                            nudged.raiseTo(start);
                            settle(nudged, true, false);
                            if (nudged.bottom < best.bottom - NudgeGainUnits)
                                best = nudged;
                        }
                    box = best;
                }
                if (pause && box.top > lineAbove) {
                    // Slide along the end of the word, either way (past its end
                    // first), to the nearest place where the sign sits lower.
                    Box best = box;
                    const double width = box.right - box.left;
                    for (double step = SlideStepUnits; step <= 2 * width + SlideStepUnits / 2 && best.top > lineAbove;
                         step += SlideStepUnits) {
                        for (const double direction : {-1.0, 1.0}) {
                            Box slid = box;
                            slid.moveTo(box.centre() + direction * step);
                            if (slid.right > drawnAdvance)
                                continue;
                            slid.raiseTo(std::max(m_markLevel, MarkGapUnits));
                            settle(slid, true, true);
                            if (slid.top < best.top - 1e-6)
                                best = slid;
                            if (best.top <= lineAbove)
                                break;
                        }
                    }
                    box = best;
                    roomLeft = std::min(roomLeft, box.left);
                }
                break;
            }
            case TSignPlacement::Below: {
                const double ceiling = under.bottom - MarkGapUnits;
                double start = ceiling;
                if (!onSeat && !keptMarkOutside(i, base, false)) {
                    const double font = own && own->hasInk ? own->top : -std::numeric_limits<double>::infinity();
                    start = std::max(font, std::min(ceiling, m_markLevelBelow));
                }
                box.lowerTo(start);
                settle(box, false, false);
                break;
            }
            case TSignPlacement::Inline:
            case TSignPlacement::None: {
                const double middle = own && own->hasInk ? (own->bottom + own->top) / 2 + 0 : (under.bottom + under.top) / 2;
                box.raiseTo(middle - (box.top - box.bottom) / 2);
                break;
            }
            }
        }
        placedAt[std::size_t(i)] = box;
        placed.push_back({i, role.code, box});
        if (result.PauseCode == 0 && IsPauseSignCode(role.code))
            result.PauseCode = uint32_t(role.code);
    }

    // Ink of the drawn text and its signs, for the line's extent.
    double inkTop = 0, inkBottom = 0;
    for (const ShapedGlyph &glyph : drawn)
        if (glyph.hasInk) {
            inkTop = std::max(inkTop, glyph.top);
            inkBottom = std::min(inkBottom, glyph.bottom);
        }

    const double xShift = std::ceil(std::max(0.0, -roomLeft * m_scale) - 1e-6);
    for (const Placed &p : placed) {
        const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(p.code)];
        const double originX = p.box.left * m_scale - glyph.XMin * signScale;
        const double originY = p.box.bottom * m_scale - glyph.YMin * signScale; // above the baseline
        TSignItem item{};
        item.SignCode = uint8_t(p.code);
        item.DX = int32_t(std::lround(originX));
        item.DY = int32_t(std::lround(m_settings.Ascent - originY));
        result.Signs.push_back(item);
        inkTop = std::max(inkTop, p.box.top);
        inkBottom = std::min(inkBottom, p.box.bottom);
    }
    result.InkAbove = inkTop * m_scale;
    result.InkBelow = -inkBottom * m_scale;

    double right = std::max(result.TextWidth, roomRight * m_scale);
    if (quarterMark) {
        const TSignGlyphMetrics &glyph = m_signs.Codes[RubElHizbSignCode];
        const double gap = QuarterMarkGapEm * QFontInfo(m_settings.PageFont).pixelSize();
        TSignItem item{};
        item.SignCode = uint8_t(RubElHizbSignCode);
        item.DX = int32_t(std::lround(right + gap));
        item.DY = int32_t(m_settings.Ascent);
        result.Signs.insert(result.Signs.begin(), item);
        right += gap + glyph.Advance * signScale;
    }
    if (xShift > 255)
        throw fail(QStringLiteral("the room left of the text is wider than a word record keeps"));
    result.XShift = int(xShift);
    result.Width = int(std::ceil(xShift + right - 1e-6));
    return result;
}

} // namespace lumora
