#include "compose/WordShaper.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "document/PageFileReader.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lumora {

namespace {

constexpr char16_t NoBreakSpace = 0x00A0;

// Gap between the top of an alef and the wasla drawn on it, in page font units.
constexpr double WaslaGapUnits = 40;
// Gap between a word and the quarter-of-hizb symbol beside it, in ems of the page font.
constexpr double QuarterMarkGapEm = 0.25;
// Room kept between a moved sign and the mark it made way for, in layout units.
constexpr double SignClearance = 1.0;
// Gap between the highest ink of the word of prostration and its overline, in layout units.
constexpr double OverlineGap = 2.0;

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

// A box in layout units relative to the start of the drawn text, y upward.
struct Box {
    double left, right, bottom, top;

    bool collides(const Box &other) const
    {
        const double overlapX = std::min(right, other.right) - std::max(left, other.left);
        const double overlapY = std::min(top, other.top) - std::max(bottom, other.bottom);
        const double narrower = std::min(right - left, other.right - other.left);
        return overlapX > 0.3 * narrower && overlapY > 0.5;
    }
};

enum class Role { Kept, Mark, Wasla, InnerSpacing, EdgeSpacing };

struct CharRole {
    Role role = Role::Kept;
    int reducedIndex = -1; // index in the drawn text
    int code = 0;          // sign code of a removed character
};

// A removed mark waiting to be placed: its ink in the drawn text's frame.
struct PendingSign {
    int code;
    int order;
    Box ink; // page font units, y upward
};

// The overline of the word of prostration: segments of the overline sign side
// by side over the drawn text (0..TextWidth from its start), after the signs
// already there, so that they take the colour of the sajdah sign. Their bottom
// is OverlineGap above the highest ink over the text: `textTop` (letters and
// the marks kept in the text, above the baseline) or a sign other than a pause
// sign; a pause sign over the text is raised onto the overline. Segments are a
// whole number of layout units apart, so rounding never leaves a gap between
// two of them; the last one ends with the text.
void addOverline(TShapedWord &word, double textTop, const TSignMetrics &signs, double signScale, int ascent)
{
    const auto inkOf = [&](const TSignItem &item) {
        const TSignGlyphMetrics &glyph = signs.Codes[item.SignCode];
        const double originY = ascent - item.DY;
        return Box{item.DX + glyph.XMin * signScale, item.DX + glyph.XMax * signScale,
                   originY + glyph.YMin * signScale, originY + glyph.YMax * signScale};
    };
    const auto overText = [&](const Box &box) {
        const double centre = (box.left + box.right) / 2;
        return centre > 0 && centre < word.TextWidth;
    };
    double inkTop = textTop;
    for (const TSignItem &item : word.Signs)
        if (!IsPauseSignCode(item.SignCode) && overText(inkOf(item)))
            inkTop = std::max(inkTop, inkOf(item).top);

    const TSignGlyphMetrics &segment = signs.Codes[OverlineSignCode];
    const double length = (segment.XMax - segment.XMin) * signScale;
    const double step = std::max(1.0, std::floor(length));
    const int count = std::max(1, int(std::ceil((word.TextWidth - length) / step - 1e-6)) + 1);
    const double originY = inkTop + OverlineGap - segment.YMin * signScale;
    const double overlineTop = originY + segment.YMax * signScale;

    for (TSignItem &item : word.Signs) {
        const Box ink = inkOf(item);
        if (IsPauseSignCode(item.SignCode) && overText(ink) && ink.bottom < overlineTop + SignClearance)
            item.DY -= int32_t(std::ceil(overlineTop + SignClearance - ink.bottom));
    }
    for (int i = 0; i < count; ++i) {
        const double left = i + 1 < count ? i * step : std::max(0.0, word.TextWidth - length);
        TSignItem item{};
        item.SignCode = uint8_t(OverlineSignCode);
        item.DX = int32_t(std::lround(left - segment.XMin * signScale));
        item.DY = int32_t(std::lround(ascent - originY));
        word.Signs.push_back(item);
    }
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

TShapedWord TWordShaper::compose(const QString &word, bool quarterMark) const
{
    const auto fail = [&](const QString &what) -> Error {
        return Error(QStringLiteral("word \"%1\": %2").arg(word, what));
    };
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
    result.TextWidth = QFontMetricsF(m_settings.PageFont).horizontalAdvance(reduced);

    const ShapedText drawn = m_hb->shape(reduced);
    double drawnAdvance = 0;
    for (const ShapedGlyph &glyph : drawn)
        drawnAdvance += glyph.advance;

    // Horizontal move of a character from the whole word to the drawn text.
    const auto shiftOf = [&](int index) -> double {
        const ShapedGlyph *before = glyphOf(full, index);
        const ShapedGlyph *after = glyphOf(drawn, roles[std::size_t(index)].reducedIndex);
        return before && after ? after->pen - before->pen : 0.0;
    };
    const auto baseOf = [&](int index) {
        for (int j = index - 1; j >= 0; --j)
            if (roles[std::size_t(j)].reducedIndex >= 0)
                return j;
        for (int j = index + 1; j < word.size(); ++j)
            if (roles[std::size_t(j)].reducedIndex >= 0)
                return j;
        return -1;
    };

    const double scale = double(QFontInfo(m_settings.PageFont).pixelSize()) / m_hb->unitsPerEm;
    double roomLeft = 0, roomRight = drawnAdvance; // page font units
    std::vector<PendingSign> pending;
    for (int i = 0; i < word.size(); ++i) {
        const CharRole &role = roles[std::size_t(i)];
        if (role.role == Role::Kept)
            continue;
        if (role.role == Role::Wasla) {
            const ShapedGlyph *alef = glyphOf(drawn, role.reducedIndex);
            if (!alef || !alef->hasInk)
                continue;
            const double centre = (alef->left + alef->right) / 2;
            const double bottom = alef->top + WaslaGapUnits;
            pending.push_back({role.code, i, {centre - 1, centre + 1, bottom, bottom + 1}});
            continue;
        }
        double shift = 0;
        if (role.role == Role::InnerSpacing) {
            const ShapedGlyph *space = glyphOf(drawn, role.reducedIndex);
            const ShapedGlyph *own = ownGlyph(full, i);
            if (space && own)
                shift = space->pen - own->pen + (space->advance - own->advance) / 2;
        } else {
            const int base = baseOf(i);
            shift = base >= 0 ? shiftOf(base) : 0.0;
        }
        const ShapedGlyph *own = ownGlyph(full, i);
        if (role.role == Role::EdgeSpacing && own) {
            roomLeft = std::min(roomLeft, own->pen + shift);
            roomRight = std::max(roomRight, own->pen + own->advance + shift);
        }
        Box ink;
        if (own && own->hasInk) {
            ink = {own->left + shift, own->right + shift, own->bottom, own->top};
        } else {
            // No glyph of its own (merged into another): put it on its letter.
            const int base = baseOf(i);
            const ShapedGlyph *letter = base >= 0 ? glyphOf(drawn, roles[std::size_t(base)].reducedIndex) : nullptr;
            if (!letter)
                continue;
            const double centre = (letter->left + letter->right) / 2;
            const TSignPlacement placement = m_signs.Codes[std::size_t(role.code)].Placement;
            if (placement == TSignPlacement::Below)
                ink = {centre - 1, centre + 1, letter->bottom - 1, letter->bottom};
            else
                ink = {centre - 1, centre + 1, letter->top, letter->top + 1};
        }
        pending.push_back({role.code, i, ink});
    }

    // Place the signs: nearest to the letters first, each clear of the marks
    // that stayed in the text and of the signs placed before it.
    std::vector<Box> taken;
    for (const ShapedGlyph &glyph : drawn)
        if (glyph.hasInk && glyph.advance == 0)
            taken.push_back({glyph.left * scale, glyph.right * scale, glyph.bottom * scale, glyph.top * scale});
    std::stable_sort(pending.begin(), pending.end(), [&](const PendingSign &a, const PendingSign &b) {
        const bool aBelow = m_signs.Codes[std::size_t(a.code)].Placement == TSignPlacement::Below;
        const bool bBelow = m_signs.Codes[std::size_t(b.code)].Placement == TSignPlacement::Below;
        if (aBelow != bBelow)
            return !aBelow;
        return aBelow ? a.ink.top > b.ink.top : a.ink.bottom < b.ink.bottom;
    });

    const double xShift = std::ceil(std::max(0.0, -roomLeft * scale) - 1e-6);
    const double signScale = double(m_settings.SignPixelSize) / SignFontUnitsPerEm;
    struct Placed {
        int order;
        TSignItem item;
    };
    std::vector<Placed> placed;
    for (const PendingSign &sign : pending) {
        const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(sign.code)];
        const double centre = (sign.ink.left + sign.ink.right) / 2 * scale;
        double originX = centre - (glyph.XMin + glyph.XMax) / 2.0 * signScale;
        double originY = 0; // baseline of the sign glyph above the text's baseline
        switch (glyph.Placement) {
        case TSignPlacement::Above: originY = sign.ink.bottom * scale - glyph.YMin * signScale; break;
        case TSignPlacement::Below: originY = sign.ink.top * scale - glyph.YMax * signScale; break;
        case TSignPlacement::Inline:
        case TSignPlacement::None:
            originY = (sign.ink.bottom + sign.ink.top) / 2 * scale - (glyph.YMin + glyph.YMax) / 2.0 * signScale;
            break;
        }
        Box box{originX + glyph.XMin * signScale, originX + glyph.XMax * signScale,
                originY + glyph.YMin * signScale, originY + glyph.YMax * signScale};
        if (glyph.Placement == TSignPlacement::Above || glyph.Placement == TSignPlacement::Below) {
            for (int round = 0; round < 8; ++round) {
                const auto hit = std::find_if(taken.begin(), taken.end(), [&](const Box &other) { return box.collides(other); });
                if (hit == taken.end())
                    break;
                const double move = glyph.Placement == TSignPlacement::Above ? hit->top - box.bottom + SignClearance
                                                                             : hit->bottom - box.top - SignClearance;
                originY += move;
                box.bottom += move;
                box.top += move;
            }
        }
        taken.push_back(box);
        TSignItem item{};
        item.SignCode = uint8_t(sign.code);
        item.DX = int32_t(std::lround(originX));
        item.DY = int32_t(std::lround(m_settings.Ascent - originY));
        placed.push_back({sign.order, item});
        if (result.PauseCode == 0 && IsPauseSignCode(sign.code))
            result.PauseCode = uint32_t(sign.code);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.order < b.order; });
    for (const Placed &p : placed)
        result.Signs.push_back(p.item);
    if (word.contains(QChar(char16_t(SajdahSign)))) {
        double textTop = 0;
        for (const ShapedGlyph &glyph : drawn)
            if (glyph.hasInk)
                textTop = std::max(textTop, glyph.top * scale);
        addOverline(result, textTop, m_signs, signScale, m_settings.Ascent);
    }

    double right = std::max(result.TextWidth, roomRight * scale);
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
