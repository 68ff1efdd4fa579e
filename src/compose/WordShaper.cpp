#include "compose/WordShaper.h"

#include "compose/Kashida.h"
#include "compose/SignSetter.h"
#include "compose/WordForms.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "document/PageFileReader.h"

#include <QFontInfo>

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
constexpr char16_t DotlessBeh = 0x066E;
constexpr char16_t AlefMaksura = 0x0649;
constexpr char16_t ZeroWidthJoiner = 0x200D;

// Gap between a word and the quarter-of-hizb symbol beside it, in ems of the page font.
constexpr double QuarterMarkGapEm = 0.25;
// Room kept between a pause sign and the overline it is raised onto, in layout units.
constexpr double SignClearance = 1.0;
// Gap between the highest ink of the word of prostration and its overline, in layout units.
constexpr double OverlineGap = 2.0;
// Room on either side of the widest mark on a lengthened seat, in page font units.
constexpr double SeatMarginUnits = 80;
// Ink width of the marks the text keeps (fatha and its like), in page font units.
constexpr double KeptMarkWidthUnits = 230;
// Least room left between the inks of two signs once their places are
// rounded to whole layout units, so that they never run into one another.
constexpr double SignSpacing = 1.0;
// Most moves of one sign to clear the signs before it.
constexpr int MaxSignMoves = 8;

// The ink of a sign item: layout units from the text's start and from the
// baseline, y upward.
struct SignInk {
    double left, right, bottom, top;
};

SignInk inkOf(const TSignItem &item, const TSignMetrics &signs, double signScale, int ascent)
{
    const TSignGlyphMetrics &glyph = signs.Codes[item.SignCode];
    const double originY = ascent - item.DY;
    return {item.DX + glyph.XMin * signScale, item.DX + glyph.XMax * signScale, originY + glyph.YMin * signScale,
            originY + glyph.YMax * signScale};
}

// Moves each sign clear of the signs before it, once the places are whole
// layout units: two signs that stand side by side at one height (the maddas
// of «الٓمٓ») are set SignSpacing apart, the later one moved away from the
// earlier; a sign over (or under) an earlier one (a pause sign over a madda)
// is raised (or lowered) until SignSpacing separates them, but never past
// `lineAbove` (above the baseline) into the line above.
void keepSignsApart(std::vector<TSignItem> &items, const TSignMetrics &signs, double signScale, int ascent, double lineAbove)
{
    for (std::size_t j = 1; j < items.size(); ++j) {
        int moves = 0;
        for (std::size_t k = 0; k < j && moves < MaxSignMoves; ++k) {
            const SignInk a = inkOf(items[k], signs, signScale, ascent);
            const SignInk b = inkOf(items[j], signs, signScale, ascent);
            const double overlapX = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double overlapY = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            if (overlapX <= -SignSpacing || overlapY <= -SignSpacing)
                continue;
            if (overlapY > 0 && overlapX < SignSpacing) {
                const int move = int(std::ceil(overlapX + SignSpacing - 1e-6));
                items[j].DX += (b.left + b.right < a.left + a.right) ? -move : move;
            } else {
                const bool over = b.bottom + b.top > a.bottom + a.top;
                int shift = int(std::ceil(overlapY + SignSpacing - 1e-6));
                if (over)
                    shift = std::min(shift, int(std::floor(lineAbove - b.top + 1e-6)));
                if (shift <= 0)
                    continue; // as high as the line lets it go
                items[j].DY += over ? -shift : shift;
            }
            ++moves;
            k = std::size_t(-1); // look again at every earlier sign from its new place
        }
    }
}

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
    const auto ink = [&](const TSignItem &item) { return inkOf(item, signs, signScale, ascent); };
    const auto overText = [&](const SignInk &box) {
        const double centre = (box.left + box.right) / 2;
        return centre > 0 && centre < word.TextWidth;
    };
    double inkTop = textTop;
    for (const TSignItem &item : word.Signs)
        if (!IsPauseSignCode(item.SignCode) && overText(ink(item)))
            inkTop = std::max(inkTop, ink(item).top);

    const TSignGlyphMetrics &segment = signs.Codes[OverlineSignCode];
    const double length = (segment.XMax - segment.XMin) * signScale;
    const double step = std::max(1.0, std::floor(length));
    const int count = std::max(1, int(std::ceil((word.TextWidth - length) / step - 1e-6)) + 1);
    const double originY = inkTop + OverlineGap - segment.YMin * signScale;
    const double overlineTop = originY + segment.YMax * signScale;

    for (TSignItem &item : word.Signs) {
        const SignInk box = ink(item);
        if (IsPauseSignCode(item.SignCode) && overText(box) && box.bottom < overlineTop + SignClearance)
            item.DY -= int32_t(std::ceil(overlineTop + SignClearance - box.bottom));
    }
    for (int i = 0; i < count; ++i) {
        const double left = i + 1 < count ? i * step : std::max(0.0, word.TextWidth - length);
        TSignItem item{};
        item.SignCode = uint8_t(OverlineSignCode);
        item.DX = int32_t(std::lround(left - segment.XMin * signScale));
        item.DY = int32_t(std::lround(ascent - originY));
        word.Signs.push_back(item);
        word.SignOffsets.push_back(std::nullopt);
    }
}

} // namespace

TWordShaper::TWordShaper(const TWordShaperSettings &settings, const TSignMetrics &signs)
    : m_settings(settings), m_signs(signs), m_font(settings.PageFontFile)
{
    m_levels.Scale = double(QFontInfo(m_settings.PageFont).pixelSize()) / m_font.UnitsPerEm();
    // Where the font sets a first mark on a short letter (a fatha and a kasra on a beh).
    const TShapedGlyphs above = m_font.Shape(QStringLiteral(u"\u0628\u064E"));
    const TShapedGlyphs below = m_font.Shape(QStringLiteral(u"\u0628\u0650"));
    const TShapedGlyph *fatha = OwnGlyph(above, 1);
    const TShapedGlyph *kasra = OwnGlyph(below, 1);
    if (!fatha || !fatha->HasInk || !kasra || !kasra->HasInk)
        throw Error(QStringLiteral("%1: the font has no fatha or kasra").arg(settings.PageFontFile));
    m_levels.MarkLevel = fatha->Bottom;
    m_levels.MarkLevelBelow = kasra->Top;
    const TShapedGlyphs tatweel = m_font.Shape(QString(QChar(Tatweel)));
    if (tatweel.empty() || tatweel.front().Advance <= 0 || !tatweel.front().HasInk)
        throw Error(QStringLiteral("%1: the font has no tatweel").arg(settings.PageFontFile));
    m_levels.TatweelAdvance = tatweel.front().Advance;
    m_levels.TatweelTop = tatweel.front().Top;
    m_levels.TatweelBottom = tatweel.front().Bottom;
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
    return m_levels.TatweelAdvance * m_levels.Scale;
}

QString TWordShaper::prepare(const QString &word) const
{
    // A yeh with hamza above is one letter of code page 1256, a seat without dots.
    // The seat of an eased hamza written as a dotless beh (al-Bazzi and Qunbul,
    // «أَٮ۪نَّكُمُۥ» 6:19) is the same dotless tooth as an alef maksura that
    // joins on; a zero-width joiner carrying marks (al-Duri and al-Susi,
    // «لِيَسُـُٔواْ» 17:7) is the seat the other Mushafs write as a tatweel.
    QString text;
    text.reserve(word.size() + 4);
    for (int i = 0; i < word.size(); ++i) {
        if (word[i].unicode() == Yeh && i + 1 < word.size() && word[i + 1].unicode() == HamzaAbove) {
            text += QChar(YehWithHamzaAbove);
            ++i;
        } else if (word[i].unicode() == DotlessBeh) {
            text += QChar(AlefMaksura);
        } else if (word[i].unicode() == ZeroWidthJoiner && i + 1 < word.size() && IsMark(word[i + 1])) {
            text += QChar(Tatweel);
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
        while (before >= 0 && IsMark(text[before]))
            --before;
        if (before >= 0 && text[before].joiningType() == QChar::Joining_Dual && std::any_of(text.begin() + i + 1, text.end(), IsLetter))
            text.insert(i++, QChar(Tatweel));
    }

    // A tatweel that carries marks is made as wide as its widest mark.
    const double signUnits = double(m_settings.SignPixelSize) / SignFontUnitsPerEm / m_levels.Scale; // font units per sign unit
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].unicode() != Tatweel)
            continue;
        int end = i;
        while (end < text.size() && text[end].unicode() == Tatweel)
            ++end;
        double widest = 0;
        for (int m = end; m < text.size() && !(IsLetter(text[m]) && text[m].category() != QChar::Letter_Modifier); ++m) {
            const QChar c = text[m];
            if (FitsCodePage1256(c.unicode())) {
                if (IsMark(c))
                    widest = std::max(widest, KeptMarkWidthUnits);
            } else if (const std::optional<int> code = SignCodeOfMark(c.unicode(), m_settings.Style)) {
                const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(*code)];
                widest = std::max(widest, (glyph.XMax - glyph.XMin) * signUnits);
            }
        }
        const int run = end - i;
        const int wanted = widest > 0 ? int(std::ceil((widest + 2 * SeatMarginUnits) / m_levels.TatweelAdvance - 1e-6)) : run;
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
    TWordForms forms;
    forms.Word = prepare(sourceWord);
    forms.Full = m_font.Shape(forms.Word);
    const QString &word = forms.Word;

    // What becomes of each character, and the text the page draws.
    forms.Chars.resize(std::size_t(word.size()));
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.isSurrogate())
            throw fail(QStringLiteral("a character outside the basic plane cannot be drawn"));
        TCharForm &role = forms.Chars[std::size_t(i)];
        if (c.unicode() == AlefWasla) {
            role = {TCharRole::Wasla, int(forms.Reduced.size()), WaslaSignCode};
            forms.Reduced += QChar(char16_t(PlainAlef));
        } else if (FitsCodePage1256(c.unicode())) {
            role = {TCharRole::Kept, int(forms.Reduced.size()), 0};
            forms.Reduced += c;
        } else {
            const std::optional<int> code = SignCodeOfMark(c.unicode(), m_settings.Style);
            if (!code)
                throw fail(QStringLiteral("the character U+%1 is neither in code page 1256 nor drawn by a sign")
                               .arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
            role.Code = *code;
            const TShapedGlyph *own = OwnGlyph(forms.Full, i);
            if (!own || own->Advance <= 0) {
                role.Role = TCharRole::Mark;
            } else if (std::any_of(word.begin(), word.begin() + i, IsLetter) && std::any_of(word.begin() + i + 1, word.end(), IsLetter)) {
                // Between two letters that do not join (prepare gave the joined ones a seat).
                role.Role = TCharRole::InnerSpacing;
                role.ReducedIndex = int(forms.Reduced.size());
                forms.Reduced += QChar(NoBreakSpace);
            } else {
                role.Role = TCharRole::EdgeSpacing;
            }
        }
    }

    TShapedWord result;
    result.Text = WideToAnsi(forms.Reduced);
    if (result.Text.size() != forms.Reduced.size())
        throw fail(QStringLiteral("the text cannot be written in code page 1256"));
    if (result.Text.size() > MaxWordTextLength)
        throw fail(QStringLiteral("the text is %1 characters long; a page file keeps %2").arg(result.Text.size()).arg(MaxWordTextLength));

    forms.Drawn = m_font.Shape(forms.Reduced);
    for (const TShapedGlyph &glyph : forms.Drawn)
        forms.DrawnAdvance += glyph.Advance;
    // Qt draws the text with the same shaping; its hinted advances differ from
    // these by a fraction of a pixel over a whole word, which the box's
    // rounding up covers.
    const double scale = m_levels.Scale;
    result.TextWidth = forms.DrawnAdvance * scale;

    const double signScale = double(m_settings.SignPixelSize) / SignFontUnitsPerEm; // layout units per sign unit
    const double lineAbove = m_settings.LineAbove > 0 ? m_settings.LineAbove / scale : std::numeric_limits<double>::infinity();
    const TSignSetter signs(forms, m_signs, m_levels, signScale / scale, lineAbove);

    // Ink of the drawn text and its signs, for the line's extent.
    double inkTop = 0, inkBottom = 0;
    for (const TShapedGlyph &glyph : forms.Drawn)
        if (glyph.HasInk) {
            inkTop = std::max(inkTop, glyph.Top);
            inkBottom = std::min(inkBottom, glyph.Bottom);
        }
    for (const TSignSetter::TPlaced &placed : signs.Signs) {
        // The sign font's glyph is drawn so that its ink lands on the box.
        const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(placed.Code)];
        const double originX = placed.Box.Left * scale - glyph.XMin * signScale;
        const double originY = placed.Box.Bottom * scale - glyph.YMin * signScale; // above the baseline
        TSignItem item{};
        item.SignCode = uint8_t(placed.Code);
        item.DX = int32_t(std::lround(originX));
        item.DY = int32_t(std::lround(m_settings.Ascent - originY));
        result.Signs.push_back(item);
        if (result.PauseCode == 0 && IsPauseSignCode(placed.Code))
            result.PauseCode = uint32_t(placed.Code);
    }
    keepSignsApart(result.Signs, m_signs, signScale, m_settings.Ascent,
                   m_settings.LineAbove > 0 ? m_settings.LineAbove : std::numeric_limits<double>::infinity());
    inkTop *= scale;
    inkBottom *= scale;
    for (std::size_t k = 0; k < result.Signs.size(); ++k) {
        const SignInk ink = inkOf(result.Signs[k], m_signs, signScale, m_settings.Ascent);
        inkTop = std::max(inkTop, ink.top);
        inkBottom = std::min(inkBottom, ink.bottom);
        const TInkBox &seat = signs.Signs[k].Seat;
        const double centre = (ink.left + ink.right) / 2;
        if (IsPauseSignCode(result.Signs[k].SignCode))
            result.SignOffsets.push_back(std::nullopt);
        else
            result.SignOffsets.push_back(std::max({0.0, seat.Left * scale - centre, centre - seat.Right * scale}));
    }
    result.InkAbove = inkTop;
    result.InkBelow = -inkBottom;
    if (word.contains(QChar(char16_t(SajdahSign)))) {
        double textTop = 0;
        for (const TShapedGlyph &glyph : forms.Drawn)
            if (glyph.HasInk)
                textTop = std::max(textTop, glyph.Top * scale);
        addOverline(result, textTop, m_signs, signScale, m_settings.Ascent);
    }

    const double xShift = std::ceil(std::max(0.0, -signs.RoomLeft * scale) - 1e-6);
    double right = std::max(result.TextWidth, signs.RoomRight * scale);
    if (quarterMark) {
        const TSignGlyphMetrics &glyph = m_signs.Codes[RubElHizbSignCode];
        const double gap = QuarterMarkGapEm * QFontInfo(m_settings.PageFont).pixelSize();
        TSignItem item{};
        item.SignCode = uint8_t(RubElHizbSignCode);
        item.DX = int32_t(std::lround(right + gap));
        item.DY = int32_t(m_settings.Ascent);
        result.Signs.insert(result.Signs.begin(), item);
        result.SignOffsets.insert(result.SignOffsets.begin(), std::nullopt);
        right += gap + glyph.Advance * signScale;
    }
    if (xShift > 255)
        throw fail(QStringLiteral("the room left of the text is wider than a word record keeps"));
    result.XShift = int(xShift);
    result.Width = int(std::ceil(xShift + right - 1e-6));
    return result;
}

} // namespace lumora
