/*
 * Turns one sura's verses into page-file content: the verses' words, verse-end markers, basmala,
 * title and numbers of each page it covers. Compose drives the work. entriesOf splits and shapes
 * each verse into a flat list of word and verse-end entries, and breakIntoLines assigns each entry
 * a Mushaf line. Then, page by page, placeLine justifies each line and sets its x positions, and
 * wordEntry turns each placed item into a file record. The basmala and header are added last.
 * Placed items point into the entries vector, so that vector must stay unchanged until every
 * record has been built, and placeLine must run on a line before wordEntry reads its x, line and
 * page.
 */
#include "compose/SuraComposer.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"
#include "catalogue/SuraCatalogue.h"
#include "compose/Decorations.h"
#include "compose/Kashida.h"
#include "compose/LayoutDesign.h"
#include "compose/LineBreaker.h"
#include "compose/LineJustifier.h"
#include "compose/VerseText.h"
#include "compose/WordKeys.h"
#include "compose/WordRules.h"
#include "compose/WordShaper.h"
#include "document/CanvasFont.h"
#include "document/FontTable.h"
#include "document/PageFileReader.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora {

namespace {

// Arabic-Indic digits 0..9 of the page font, at bytes of code page 1256 that
// the Quranic text never uses (see resources/fonts/README.md).
constexpr std::array<char, 10> VerseDigitBytes{'\xE0', '\xE2', '\xE7', '\xE8', '\xE9', '\xEA', '\xEB', '\xEE', '\xEF', '\xF4'};

// The word "سورة" that opens the title line.
const QByteArray &TitleWordText()
{
    // Built once, on the first call, as code page 1256 bytes, like the rest of the page text.
    static const QByteArray text = Cp1256("سورة");
    return text;
}

// Gap between the two words of the title, in ems of the page font.
constexpr double TitleGapEm = 0.5;
// The margin the screen leaves around the title decoration (about a millimetre).
constexpr int TitleCapMargin = 4;
// That margin above the decoration, in layout units on a screen of common size.
constexpr double TitleImageOffset = 3;
// Room between the visible title band and the ink of the lines around it.
constexpr double TitleClearance = 3;
// The visual centre of a line of text above its baseline, in ems of the page font.
constexpr double LineCentreRiseEm = 0.32;
// Most tatweels one word takes when its line is justified.
constexpr int MaxKashidaTatweels = 8;
// Most words of a line elongated or shortened again once they are shaped.
constexpr int MaxWidthCorrections = 4;
// A sura's last line shorter than this share of its measure is not justified.
constexpr double ShortLineShare = 0.75;
// The two opening pages of the Mushaf (Al-Fatiha and the start of Al-Baqara).
constexpr int OpeningPages = 2;

// Mushaf lines are counted from 0 across the whole Mushaf, so line MushafLinesPerPage - 1 is still
// on page 1 and line MushafLinesPerPage is the first line of page 2.
int pageOfLine(int mushafLine)
{
    return mushafLine / MushafLinesPerPage + 1;
}

int printedLineOf(int mushafLine)
{
    return mushafLine % MushafLinesPerPage + 1;
}

// Keeps only the letters of a word and turns alef wasla (U+0671) into plain alef (U+0627), so
// basmala words compare equal whatever their marks or their form of alef.
QString letters(const QString &word)
{
    QString result;
    for (const QChar c : word) {
        if (c.unicode() == 0x0671)
            result += QChar(0x0627);
        else if (c.isLetter())
            result += c;
    }
    return result;
}

// Rounds and clamps a width to 0..255 so it fits one byte, for example 12.6 gives 13 and 300 gives
// 255. The wider type lets the caller shift it into the high byte.
uint16_t widthByte(double width)
{
    return uint16_t(std::clamp<long>(std::lround(width), 0, 255));
}

} // namespace

// Maps each decimal digit to the page font's digit byte, so 25 becomes VerseDigitBytes[2] followed
// by VerseDigitBytes[5]. Every character of the decimal text must be a digit 0..9.
QByteArray VerseNumberText(int number)
{
    const QByteArray decimal = QByteArray::number(number);
    QByteArray text;
    for (const char digit : decimal)
        text += VerseDigitBytes[std::size_t(digit - '0')];
    return text;
}

// True only when the words match the basmala one for one after letters() and the counts are equal,
// so a verse that opens with the basmala and goes on is not one. An empty basmala never matches.
bool IsBasmala(const std::vector<QString> &words, const std::vector<QString> &basmala)
{
    if (words.size() < basmala.size() || basmala.empty())
        return false;
    for (std::size_t i = 0; i < basmala.size(); ++i)
        if (letters(words[i]) != letters(basmala[i]))
            return false;
    return words.size() == basmala.size();
}

// Unlike IsBasmala, this compares the exact text, marks included, joined with single spaces.
bool IsOrnamentBasmala(const std::vector<QString> &words)
{
    QStringList text(words.begin(), words.end());
    return text.join(QLatin1Char(' ')) == OrnamentBasmalaText;
}

// A basmala line whose words carry no records is one drawn by the ornament, which is allowed only
// when the way's basmala is the ornament's text. Otherwise every word must carry a record flagged
// as the way's own basmala word, and their word ids must equal keys, in order.
void CheckSuraBasmala(const TPageFileLine &line, const std::vector<QString> &basmala, const std::vector<uint32_t> &keys,
                      const QString &where)
{
    const auto records = std::count_if(line.Words.begin(), line.Words.end(), [](const auto &word) { return word.Record.has_value(); });
    if (records == 0) {
        if (!IsOrnamentBasmala(basmala))
            throw Error(QStringLiteral("%1: the basmala is drawn from the ornament, which does not write it as this way does (%2)")
                            .arg(where, QStringList(basmala.begin(), basmala.end()).join(QLatin1Char(' '))));
        return;
    }
    std::vector<uint32_t> drawn;
    for (const TPageFileWord &word : line.Words)
        if (word.Record && (word.Record->Flags & OwnBasmalaWordFlag))
            drawn.push_back(word.Record->WordId);
    // The size check catches a line that mixes flagged words with words that have no record or no
    // flag.
    if (drawn.size() != line.Words.size() || drawn != keys)
        throw Error(QStringLiteral("%1: the words of the basmala are not the way's own").arg(where));
}

// Counts add up, NarrowestStretch keeps the smaller of the two, and the place lists are appended
// in order.
TComposeStats &TComposeStats::operator+=(const TComposeStats &other)
{
    Pages += other.Pages;
    Lines += other.Lines;
    Words += other.Words;
    OverflowLines += other.OverflowLines;
    CondensedLines += other.CondensedLines;
    NarrowestStretch = std::min(NarrowestStretch, other.NarrowestStretch);
    ShortLines += other.ShortLines;
    Tatweels += other.Tatweels;
    ElongatedWordMarks += other.ElongatedWordMarks;
    MarksOffTheirLetter += other.MarksOffTheirLetter;
    Justification += other.Justification;
    OverflowPlaces.insert(OverflowPlaces.end(), other.OverflowPlaces.begin(), other.OverflowPlaces.end());
    ShortPlaces.insert(ShortPlaces.end(), other.ShortPlaces.begin(), other.ShortPlaces.end());
    MarksOffPlaces.insert(MarksOffPlaces.end(), other.MarksOffPlaces.begin(), other.MarksOffPlaces.end());
    return *this;
}

// One item of a sura's flow, either a word or the marker that ends a verse. firstLine and lastLine
// bound the Mushaf lines the line breaker may put it on.
struct TSuraComposer::Entry {
    enum Kind { Word, VerseEnd };
    Kind kind = Word;
    int sura = 0;
    int verse = 0;
    int position = 0;                   // of a word in its verse, from 1
    QString text;                       // words: as the source writes them
    bool quarterMark = false;
    std::optional<TKashidaSite> kashida; // where the word may be elongated
    const TShapedWord *shaped = nullptr; // words
    int colorIndex = PlainTextColorIndex;
    int firstLine = 0, lastLine = 0;    // Mushaf lines it may stand on
    double width = 0;
};

// An entry as set on a line. entry points into the vector it came from, so it is valid only while
// that vector lives unchanged.
struct TSuraComposer::Placed {
    const Entry *entry;
    const TShapedWord *shaped = nullptr; // the word as set on its line (elongated or not)
    int x = 0;
    int stretch = 0;   // TextStretch of the word: 0 as shaped, else percent of its width
    int lineIndex = 0; // 0-based printed line
    int page = 0;
};

// Whether the ornament writes this way's basmala is decided once here. The marker font is used
// only to measure verse-number widths.
TSuraComposer::TSuraComposer(const TPageGeometry &geometry, const TWayIdentity &identity, TWordShaper &shaper,
                             TWordKeys &keys, const std::vector<QString> &basmala, const TMushafSource &source)
    : m_geometry(geometry), m_identity(identity), m_shaper(shaper), m_keys(keys), m_basmala(basmala),
      m_ornamentIsOwnBasmala(IsOrnamentBasmala(basmala)), m_source(source),
      m_markerFont(CanvasFont(QString::fromLatin1(ComposedFontName), MarkerSize(geometry.FontSize))),
      m_occurrences(source)
{
}

// Sets one line. It sums the natural width, lets JustifyLine choose gaps and tatweels, and
// reshapes the elongated words. It corrects the drift between planned and shaped widths, then
// picks the gap and right edge for the chosen setting. Last, it walks right to left, giving each
// item its x, line index and page. Stats take the line's tatweels, marks, short, condensed or
// overflow counts.
void TSuraComposer::placeLine(std::vector<Placed> &line, int page, int lineIndex, const TLineFrame &frame,
                              TComposeStats &stats) const
{
    if (line.empty())
        return;
    const int n = int(line.size());
    const QString place = QStringLiteral("page %1 line %2").arg(page).arg(lineIndex + 1);

    std::vector<TJustifyEntry> entries(static_cast<std::size_t>(n));
    // For example, three entries 100, 80 and 60 wide with NormalGap 10 give 240 + 20 = 260.
    double natural = (n - 1) * double(m_geometry.NormalGap);
    for (int k = 0; k < n; ++k) {
        const Entry &entry = *line[std::size_t(k)].entry;
        TJustifyEntry &j = entries[std::size_t(k)];
        j.Width = entry.width;
        natural += entry.width;
        if (entry.kind == Entry::Word && entry.kashida) {
            // The cap keeps an elongated word's text within MaxWordTextLength. Entries with no
            // kashida site get no tatweel settings here.
            j.MaxTatweels = std::min(MaxKashidaTatweels, MaxWordTextLength - int(entry.shaped->Text.size()));
            j.Rank = entry.kashida->Rank;
            // Each tatweel adds its own advance; the shaped words tell the rest.
            j.FirstGain = m_shaper.TatweelAdvance();
            j.NextGain = m_shaper.TatweelAdvance();
        }
    }

    // A sura's last line well short of the measure stays at its natural width,
    // and so does a centred line (a sura's basmala of words), unless it is
    // wider than the block.
    const bool shortLine = frame.LastOfSura && natural < ShortLineShare * frame.Width;
    const bool centred = frame.Centred && natural <= frame.Width;
    TJustifiedLine justified;
    // On filled frames (the opening pages) the widest allowed gap is the whole measure, so the
    // line is always spread to fill it.
    if (!shortLine && !centred)
        justified = JustifyLine(entries, frame.Width,
                                {double(m_geometry.NormalGap), double(m_geometry.MinGap), double(m_geometry.LooseGap),
                                 double(m_geometry.WideGap), frame.Filled ? frame.Width : double(m_geometry.MaxGap)});

    // Padded with zeros so every entry has a count, even when justification was skipped and
    // returned none.
    std::vector<int> tatweels = justified.Tatweels;
    tatweels.resize(std::size_t(n), 0);
    // A positive count reshapes the text elongated at the word's kashida site. Otherwise the word
    // keeps the form shaped in entriesOf.
    const auto setWord = [&](int k) {
        Placed &placed = line[std::size_t(k)];
        const Entry &entry = *placed.entry;
        const int count = tatweels[std::size_t(k)];
        placed.shaped = count > 0 ? &m_shaper.Shape(Elongate(entry.text, *entry.kashida, count), entry.quarterMark)
                                  : entry.shaped;
    };
    // Verse-end markers have no shaped form and fall back to the entry's width.
    const auto widthOf = [&](int k) {
        const Placed &placed = line[std::size_t(k)];
        return placed.shaped ? double(placed.shaped->Width) : placed.entry->width;
    };
    double widths = 0;
    for (int k = 0; k < n; ++k) {
        setWord(k);
        widths += widthOf(k);
    }

    // The first tatweel of a word may change the forms of the letters it
    // joins, so the widths the justification counted on are checked against
    // the words as shaped: a tatweel more on the elongated word with the
    // fewest, or one less on the word with the most, brings the gaps back to
    // the gap the justification chose. Words it left alone stay unelongated.
    if (justified.Setting == TLineSetting::Justified && n > 1) {
        // rest is what the shaped widths leave over the chosen gaps. With a 1000 measure, 930 of
        // words and three gaps of 20, rest is 10. If a tatweel is 8 wide, 10 exceeds 4, so one
        // tatweel is added. A rest of -10 removes one instead.
        const double step = m_shaper.TatweelAdvance();
        for (int round = 0; round < MaxWidthCorrections; ++round) {
            const double rest = frame.Width - widths - (n - 1) * justified.Gap;
            if (std::abs(rest) <= step / 2)
                break;
            const bool more = rest > 0;
            int pick = -1;
            for (int k = 0; k < n; ++k) {
                const int count = tatweels[std::size_t(k)];
                // Only words that are already elongated can change. Growing also stops at the
                // word's MaxTatweels and at LongestRun.
                if (more ? count == 0 || count >= std::min(entries[std::size_t(k)].MaxTatweels, LongestRun) : count == 0)
                    continue;
                if (pick < 0 || (more ? count < tatweels[std::size_t(pick)] : count > tatweels[std::size_t(pick)]))
                    pick = k;
            }
            // No word can move any further, so the remaining drift is left to the gap computed
            // below.
            if (pick < 0)
                break;
            widths -= widthOf(pick);
            tatweels[std::size_t(pick)] += more ? 1 : -1;
            setWord(pick);
            widths += widthOf(pick);
        }
    }
    // Marks are checked only on elongated words, since only they were reshaped.
    for (int k = 0; k < n; ++k) {
        stats.Tatweels += tatweels[std::size_t(k)];
        if (tatweels[std::size_t(k)] > 0)
            countMarksOffTheirLetter(line[std::size_t(k)], stats);
    }

    // The default centres the line: with PageWidth 1000, 600 of words and two gaps of 10, the
    // total is 620 and right = 500 + 310 = 810.
    double gap = m_geometry.NormalGap;
    double right = m_geometry.PageWidth / 2.0 + (widths + (n - 1) * gap) / 2; // centred
    switch (justified.Setting) {
    case TLineSetting::Justified:
        if (n > 1) {
            // The gap is recomputed from the shaped widths, so the line runs exactly from
            // frame.Right across frame.Width. A one-entry line stays centred.
            gap = (frame.Width - widths) / (n - 1);
            right = frame.Right;
        }
        break;
    case TLineSetting::Natural:
        // A sura's last line and a centred basmala are natural by design; any other natural line
        // is counted as short.
        if (!frame.LastOfSura && !frame.Centred) {
            ++stats.ShortLines;
            stats.ShortPlaces.push_back(place);
        }
        break;
    case TLineSetting::Overflow: {
        // Even the narrowest gaps leave the line too wide: its words are
        // condensed, as little as makes it fit and never past legibility.
        const int stretch = condensingToFit(line, frame.Width);
        if (stretch > 0) {
            for (Placed &placed : line)
                placed.stretch = placed.entry->kind == Entry::Word ? stretch : 0;
            widths = 0;
            for (const Placed &placed : line)
                widths += boxWidthOf(placed);
            // A single condensed entry has no gap and is centred on the page.
            gap = n > 1 ? (frame.Width - widths) / (n - 1) : 0;
            right = n > 1 ? frame.Right : m_geometry.PageWidth / 2.0 + widths / 2;
            ++stats.CondensedLines;
            stats.NarrowestStretch = std::min(stats.NarrowestStretch, stretch);
            break;
        }
        // No stretch fits: the line is set at the minimum gap, centred on the page, and reported
        // with its width and its excess over the block.
        gap = m_geometry.MinGap;
        const double over = widths + (n - 1) * gap - frame.Width;
        right = m_geometry.PageWidth / 2.0 + (widths + (n - 1) * gap) / 2;
        ++stats.OverflowLines;
        stats.OverflowPlaces.push_back(QStringLiteral("way %1 sura %2 %3: %4 units wide, %5 over the block")
                                           .arg(m_identity.Way).arg(line.front().entry->sura).arg(place)
                                           .arg(widths + (n - 1) * gap, 0, 'f', 0).arg(over, 0, 'f', 0));
        break;
    }
    }
    // Only words go into the justification figures, and gaps count only when they were spread.
    std::vector<int> wordTatweels;
    for (int k = 0; k < n; ++k)
        if (line[std::size_t(k)].entry->kind == Entry::Word)
            wordTatweels.push_back(tatweels[std::size_t(k)]);
    const bool spread = justified.Setting != TLineSetting::Natural && n > 1;
    stats.Justification.AddLine(wordTatweels, spread ? n - 1 : 0, gap, m_geometry.NormalGap);
    // Arabic runs right to left, so the cursor starts at the right edge. Each box's x is its left
    // edge: from 810 with a 200-wide word and a gap of 10, x is 610 and the cursor moves to 600.
    double cursor = right;
    for (Placed &placed : line) {
        const double width = boxWidthOf(placed);
        placed.x = int(std::lround(cursor - width));
        placed.lineIndex = lineIndex;
        placed.page = page;
        cursor -= width + gap;
    }
    ++stats.Lines;
}

// The signs of an elongated word that stand beside their letter.
void TSuraComposer::countMarksOffTheirLetter(const Placed &placed, TComposeStats &stats)
{
    const Entry &entry = *placed.entry;
    int off = 0;
    for (const std::optional<double> &offset : placed.shaped->SignOffsets) {
        stats.ElongatedWordMarks += offset ? 1 : 0;
        off += offset && *offset > MarkOffLetterTolerance ? 1 : 0;
    }
    stats.MarksOffTheirLetter += off;
    if (off > 0)
        stats.MarksOffPlaces.push_back(QStringLiteral("%1:%2 word %3").arg(entry.sura).arg(entry.verse).arg(entry.position));
}

// A condensed box is the stretched width rounded up. The 1e-9 keeps an exact product such as 200
// at 90 percent at 180 instead of 181.
double TSuraComposer::boxWidthOf(const Placed &placed)
{
    const double width = placed.shaped ? placed.shaped->Width : placed.entry->width;
    return placed.stretch > 0 ? std::ceil(width * placed.stretch / 100.0 - 1e-9) : width;
}

// Tries 99 percent down to MinTextStretch with minimum gaps and returns the first that fits, so
// the mildest condensing wins. It returns 0 when even MinTextStretch is too wide.
int TSuraComposer::condensingToFit(const std::vector<Placed> &line, double width) const
{
    const int gaps = int(line.size()) - 1;
    for (int stretch = 99; stretch >= MinTextStretch; --stretch) {
        double total = gaps * double(m_geometry.MinGap);
        for (const Placed &placed : line) {
            Placed condensed = placed;
            condensed.stretch = placed.entry->kind == Entry::Word ? stretch : 0;
            total += boxWidthOf(condensed);
        }
        if (total <= width)
            return stretch;
    }
    return 0;
}

// Builds the file record of one placed item from the x, line index and page that placeLine set. A
// verse-end marker gets the marker's box and number texts, and a word gets its shaped text, key
// and rule data.
TPageFileWord TSuraComposer::wordEntry(const Placed &placed, int sura) const
{
    const Entry &entry = *placed.entry;
    const int baseline = m_geometry.Baseline(placed.lineIndex + 1);
    TWordFileRecord record{};
    record.ColorIndex = int8_t(entry.colorIndex);
    record.VerseNumber = uint16_t(entry.verse);
    record.X = placed.x;
    record.MushafPage = int16_t(placed.page);
    TPageFileWord word;
    if (entry.kind == Entry::VerseEnd) {
        const QFontMetricsF metrics(m_markerFont);
        const QByteArray digits = VerseNumberText(entry.verse);
        record.Ref = MakeVerseKey(uint32_t(sura), uint32_t(entry.verse), 0);
        record.WordId = 0;
        record.VerseNumberText.set(digits);
        // Packs two widths: the low byte is the page-font digits' width and the high byte the
        // western digits' width. Widths 14 and 12 give 14 | 12 << 8 = 3086.
        record.NumberWidths = uint16_t(widthByte(metrics.horizontalAdvance(AnsiToWide(digits)))
                                       | widthByte(metrics.horizontalAdvance(QString::number(entry.verse))) << 8);
        record.Width = m_geometry.MarkerWidth;
        record.Height = m_geometry.MarkerHeight;
        // The marker's box is centred on the glyph's visual centre, so Y is that centre less half
        // the marker height.
        const double centre = baseline + m_geometry.MarkerGlyphDY - m_geometry.MarkerCentreRise();
        record.Y = int32_t(std::lround(centre - m_geometry.MarkerHeight / 2.0));
        word.Text = QByteArray(1, ComposedVerseEndText);
    } else {
        // placed.shaped is set once placeLine has run; the entry's form is the fallback.
        const TShapedWord &shaped = placed.shaped ? *placed.shaped : *entry.shaped;
        record.XShift = uint8_t(shaped.XShift);
        record.TextStretch = uint8_t(placed.stretch);
        record.Ref = MakeVerseKey(uint32_t(sura), uint32_t(entry.verse), uint32_t(entry.position));
        record.WordId = m_keys.KeyOf(shaped.Text, shaped.Signs);
        record.PauseCode = shaped.PauseCode;
        record.RuleBits = RuleBitsOf(entry.text);
        record.Info = m_occurrences.InfoOf(entry.text);
        // The record's width is the condensed box width when the line was condensed.
        record.Width = int32_t(boxWidthOf(placed));
        record.Height = m_geometry.LineAbove + m_geometry.LineBelow;
        record.Y = baseline - m_geometry.Ascent;
        word.Text = shaped.Text;
    }
    word.Record = record;
    return word;
}

// The number that ends each verse's text must match its verse number. A verse's first word may
// stand only on the verse's first Mushaf line, its later words anywhere up to its last line, and
// the verse-end marker only on the last line.
std::vector<TSuraComposer::Entry> TSuraComposer::entriesOf(const TSuraVerses &sura) const
{
    std::vector<Entry> entries;
    for (const TSourceVerse *verse : sura.Verses) {
        const QString where = m_source.Where(*verse);
        const TVerseText text = SplitVerseText(verse->Text, where);
        if (text.Number != verse->Verse)
            throw Error(QStringLiteral("%1: the text ends with the number %2").arg(where).arg(text.Number));
        int position = 0;
        for (const TVerseWord &word : text.Words) {
            Entry entry;
            entry.sura = sura.Sura;
            entry.verse = verse->Verse;
            entry.position = ++position;
            entry.text = word.Text;
            entry.quarterMark = word.QuarterMark;
            entry.kashida = KashidaSiteOf(word.Text);
            try {
                // Shaping errors are rethrown with the verse's location in front.
                entry.shaped = &m_shaper.Shape(word.Text, word.QuarterMark);
            } catch (const Error &error) {
                throw Error(QStringLiteral("%1: %2").arg(where, error.message()));
            }
            if (!word.LoneMark.isEmpty())
                checkLoneMark(word, *entry.shaped, where);
            entry.colorIndex = RuleColorIndex(word.Text);
            entry.width = entry.shaped->Width;
            entry.firstLine = verse->FirstMushafLine();
            entry.lastLine = position == 1 ? verse->FirstMushafLine() : verse->LastMushafLine();
            entries.push_back(entry);
        }
        // The count is checked only after the verse's words have been added.
        if (position > 255)
            throw Error(QStringLiteral("%1: more than 255 words").arg(where));
        Entry end;
        end.kind = Entry::VerseEnd;
        end.sura = sura.Sura;
        end.verse = verse->Verse;
        end.width = m_geometry.MarkerWidth;
        end.firstLine = end.lastLine = verse->LastMushafLine();
        entries.push_back(end);
    }
    return entries;
}

// A lone mark is accepted only when it is exactly one pause sign, the word holds no other pause
// sign, and shaping took it as the word's pause code. word.Text includes the mark, so a count of 1
// means the mark itself is the only one.
void TSuraComposer::checkLoneMark(const TVerseWord &word, const TShapedWord &shaped, const QString &where) const
{
    const auto pauseSignOf = [&](QChar c) {
        const std::optional<int> code = SignCodeOfMark(c.unicode(), m_shaper.Style());
        return code && IsPauseSignCode(*code) ? *code : 0;
    };
    const int code = word.LoneMark.size() == 1 ? pauseSignOf(word.LoneMark.front()) : 0;
    const auto pauseSigns = std::count_if(word.Text.begin(), word.Text.end(), [&](QChar c) { return pauseSignOf(c) != 0; });
    if (code != 0 && pauseSigns == 1 && shaped.PauseCode == uint32_t(code))
        return;
    const QString why = code == 0       ? QStringLiteral("it is not one pause sign")
                        : pauseSigns > 1 ? QStringLiteral("the word has a pause sign of its own")
                                         : QStringLiteral("it is not drawn as the word's pause sign");
    throw Error(QStringLiteral("way %1: %2: the lone mark \"%3\" (%4) cannot be joined to the word \"%5\" before it: %6")
                    .arg(m_identity.Way)
                    .arg(where, word.LoneMark, CodePointsOf(word.LoneMark), word.Text.chopped(word.LoneMark.size()), why));
}

int TSuraComposer::titleLineOf(const TSuraVerses &sura, bool &basmalaLine) const
{
    const int s = sura.Sura;
    const TSourceVerse &first = *sura.Verses.front();
    std::vector<QString> firstWords;
    for (const TVerseWord &word : SplitVerseText(first.Text, m_source.Where(first)).Words)
        firstWords.push_back(word.Text);
    // Sura 9 has no basmala; a transmission that counts the basmala as verse 1
    // of sura 1 has it as that verse.
    basmalaLine = s != 9 && !(s == 1 && IsBasmala(firstWords, m_basmala));
    const int titleLine = first.FirstMushafLine() - (basmalaLine ? 2 : 1);
    if (titleLine < 0 || pageOfLine(titleLine) != first.FirstPage)
        throw Error(QStringLiteral("%1: the verse stands on line %2 of page %3, leaving no room for the title%4 above it")
                        .arg(m_source.Where(first)).arg(first.FirstLine).arg(first.FirstPage)
                        .arg(basmalaLine ? QStringLiteral(" and the basmala") : QString()));
    if (sura.PreviousSuraEnd >= 0 && titleLine <= sura.PreviousSuraEnd)
        throw Error(QStringLiteral("%1: the title would stand on page %2 line %3, where sura %4 still runs")
                        .arg(m_source.Where(first)).arg(first.FirstPage).arg(printedLineOf(titleLine)).arg(s - 1));
    return titleLine;
}

// BreakLines returns one Mushaf line per entry. Grouping them in a map orders the lines upward
// while each line keeps its entries' order. The Placed items point into the caller's entries.
std::map<int, std::vector<TSuraComposer::Placed>> TSuraComposer::breakIntoLines(const std::vector<Entry> &entries, int sura) const
{
    std::vector<TLineEntry> lineEntries;
    lineEntries.reserve(entries.size());
    for (const Entry &entry : entries)
        lineEntries.push_back({entry.width, entry.firstLine, entry.lastLine, entry.kind != Entry::VerseEnd});
    const auto lineWidth = [&](int line) {
        // Lines on the opening pages use the narrower opening measure.
        return double(pageOfLine(line) <= OpeningPages ? m_geometry.OpeningMeasure : m_geometry.BlockWidth());
    };
    const auto describe = [&](int index) {
        return QStringLiteral("sura %1 verse %2").arg(sura).arg(entries[std::size_t(index)].verse);
    };
    const std::vector<int> lines = BreakLines(lineEntries, {double(m_geometry.NormalGap), double(m_geometry.MinGap)},
                                              lineWidth, describe);
    std::map<int, std::vector<Placed>> byLine;
    for (std::size_t i = 0; i < entries.size(); ++i)
        byLine[lines[i]].push_back({&entries[i]});
    return byLine;
}

// Sets the basmala on its line and returns the height of its ink above the baseline, for the
// title's clearance. The ornament path returns 0.
double TSuraComposer::addBasmala(TPageFileLine &line, int sura, int page, int lineIndex, int baseline,
                                 TComposeStats &stats, std::vector<const TShapedWord *> &used) const
{
    // Words added with text only and no record, which CheckSuraBasmala reads as the ornament's
    // basmala.
    if (sura != 1 && m_ornamentIsOwnBasmala) {
        // Drawn from the layout's ornament at the header's place; the words need no records.
        for (const QString &word : m_basmala)
            line.Words.push_back({m_shaper.Shape(word, false).Text, std::nullopt, 0});
        return 0;
    }
    // The way's own words, with records like any verse's: in sura 1 an
    // ordinary line on its own printed line, elsewhere centred at natural
    // spacing on the basmala's baseline.
    std::vector<Entry> words(m_basmala.size());
    std::vector<Placed> placed;
    for (std::size_t k = 0; k < m_basmala.size(); ++k) {
        words[k].sura = sura;
        words[k].text = m_basmala[k];
        words[k].kashida = KashidaSiteOf(m_basmala[k]);
        words[k].shaped = &m_shaper.Shape(m_basmala[k], false);
        words[k].position = int(k + 1);
        words[k].colorIndex = RuleColorIndex(m_basmala[k]);
        words[k].width = words[k].shaped->Width;
        placed.push_back({&words[k]});
    }
    // Outside sura 1 the basmala is centred at natural spacing unless it is wider than the block.
    TLineFrame frame = frameOf(page, false);
    frame.Centred = sura != 1;
    placeLine(placed, page, lineIndex, frame, stats);
    for (const Placed &word : placed) {
        TPageFileWord entry = wordEntry(word, sura);
        // Each record's Y is moved to the basmala's own baseline, whatever line placeLine gave it.
        entry.Record->Y = baseline - m_geometry.Ascent;
        if (sura != 1)
            entry.Record->Flags |= OwnBasmalaWordFlag;
        line.Words.push_back(entry);
        used.push_back(word.shaped);
    }
    return inkAboveOf(placed);
}

// The basmala's baseline lies BasmalaBaselineDrop below the baseline of the printed line after the
// title's (titleLine is 1-based here).
int TSuraComposer::basmalaBaselineOf(int titleLine) const
{
    return m_geometry.Baseline(titleLine + 1) + m_geometry.BasmalaBaselineDrop;
}

// The tallest ink of the line's shaped words, or 0 when none is shaped.
double TSuraComposer::inkAboveOf(const std::vector<Placed> &line)
{
    double ink = 0;
    for (const Placed &placed : line)
        if (placed.shaped)
            ink = std::max(ink, placed.shaped->InkAbove);
    return ink;
}

// The opening pages use their own measure and right edge and are always filled. Other pages use
// the block, and only there is the last line of a sura marked.
TSuraComposer::TLineFrame TSuraComposer::frameOf(int page, bool lastOfSura) const
{
    TLineFrame frame;
    if (page <= OpeningPages) {
        // Every line of the opening pages fills their measure, the last of Al-Fatiha too.
        frame.Width = m_geometry.OpeningMeasure;
        frame.Right = m_geometry.OpeningRight();
        frame.Filled = true;
        return frame;
    }
    frame.LastOfSura = lastOfSura;
    frame.Width = m_geometry.BlockWidth();
    frame.Right = m_geometry.RightGuide();
    return frame;
}

// Builds every page the sura spans. The lines, words and numbers are set first, the basmala and
// title are added on the first page, then the sign lists and header. Throws on a sura with no
// verses, and on a verse 1 that runs past its first page.
TPageFileContent TSuraComposer::Compose(const TSuraVerses &sura, TComposeStats &stats)
{
    const int s = sura.Sura;
    if (sura.Verses.empty())
        throw Error(QStringLiteral("sura %1: no verses").arg(s));
    const std::vector<Entry> entries = entriesOf(sura);
    bool basmalaLine = false;
    const int titleLine = titleLineOf(sura, basmalaLine);
    std::map<int, std::vector<Placed>> byLine = breakIntoLines(entries, s);

    // Line 0 of the opening page is the title, line 1 the basmala drawn at the
    // header's place; sura 1 draws line 1 as an ordinary line, so its basmala
    // stands on its own printed line.
    const int basmalaIndex = s == 1 ? printedLineOf(titleLine) : 1;
    const int firstPage = sura.Verses.front()->FirstPage;
    const int lastPage = sura.Verses.back()->LastPage;
    const int lastLine = byLine.empty() ? -1 : byLine.rbegin()->first;
    int titleShift = 0;
    TBelowTitle belowTitle;
    belowTitle.Basmala = basmalaLine && s != 1 && m_ornamentIsOwnBasmala;
    std::vector<const TShapedWord *> used; // every word as set, for the sign lists
    TPageFileContent content;
    for (int page = firstPage; page <= lastPage; ++page) {
        TPageFilePage record;
        // The range of Mushaf lines this page covers.
        const int pageTop = (page - 1) * MushafLinesPerPage;
        const int pageBottom = pageTop + MushafLinesPerPage - 1;
        // completed counts the verses that end before this page, and lastVerse is the last verse
        // that starts on it. For a page showing verses 5 to 9, FirstVerse is 4 and LastVerse 8,
        // both counted from 0.
        int completed = 0, lastVerse = 0;
        for (const TSourceVerse *verse : sura.Verses) {
            if (verse->LastMushafLine() < pageTop)
                ++completed;
            if (verse->FirstMushafLine() <= pageBottom)
                lastVerse = verse->Verse;
        }
        record.FirstVerse = page == firstPage ? 0 : completed;
        record.LastVerse = std::max(0, lastVerse - 1);
        record.FirstWordNumber = 1;
        // A later page with FirstVerse 0 means verse 1 has not ended before it.
        if (page != firstPage && record.FirstVerse == 0)
            throw Error(QStringLiteral("sura %1: verse 1 runs onto page %2; a page file cannot show that").arg(s).arg(page));

        // The first page holds at least the title and basmala lines, or more when sura 1's basmala
        // stands lower. Then each set line raises the count to its printed line.
        int lineCount = page == firstPage ? std::max(2, basmalaLine ? basmalaIndex + 1 : 0) : 0;
        const auto linesOfPage = [&] { return std::pair(byLine.lower_bound(pageTop), byLine.upper_bound(pageBottom)); };
        for (auto [it, end] = linesOfPage(); it != end; ++it)
            lineCount = std::max(lineCount, printedLineOf(it->first));
        // The opening pages hold fewer lines, set in the middle of the page.
        const int shift = page <= OpeningPages ? std::max(0, (MushafLinesPerPage - (lineCount - 1)) / 2 - 1) : 0;
        if (page == firstPage) {
            titleShift = shift;
            // A fallback ink top, the top of the line after the title. The first verse line or the
            // basmala replaces it below.
            belowTitle.InkTop = m_geometry.Baseline(printedLineOf(titleLine) + shift + 1) - m_geometry.LineAbove;
        }
        record.Lines.resize(std::size_t(lineCount + shift));

        bool firstEntryOfPage = true;
        for (auto [it, end] = linesOfPage(); it != end; ++it) {
            // The 0-based printed line, moved down by the opening pages' shift.
            const int lineIndex = printedLineOf(it->first) - 1 + shift;
            placeLine(it->second, page, lineIndex, frameOf(page, it->first == lastLine), stats);
            if (page == firstPage && it->first == titleLine + 1)
                belowTitle.InkTop = m_geometry.Baseline(lineIndex + 1) - inkAboveOf(it->second);
            for (const Placed &placed : it->second) {
                const bool word = placed.entry->kind == Entry::Word;
                // A page that starts with a verse-end marker keeps FirstWordNumber 1.
                if (firstEntryOfPage && word)
                    record.FirstWordNumber = placed.entry->position;
                firstEntryOfPage = false;
                record.Lines[std::size_t(lineIndex)].Words.push_back(wordEntry(placed, s));
                if (word)
                    used.push_back(placed.shaped);
                stats.Words += word ? 1 : 0;
            }
        }
        if (page == firstPage) {
            record.Lines[0].Words = {TPageFileWord{SuraName(s), std::nullopt, 0}};
            if (basmalaLine) {
                // Sura 1's basmala is an ordinary line at its own shifted printed line. Other
                // suras put it in slot 1 on a baseline measured from the title.
                const int index = s == 1 ? basmalaIndex + shift : basmalaIndex;
                const int baseline = s == 1 ? m_geometry.Baseline(index + 1) : basmalaBaselineOf(printedLineOf(titleLine) + shift);
                TPageFileLine &line = record.Lines[std::size_t(index)];
                const double inkAbove = addBasmala(line, s, page, index, baseline, stats, used);
                // When the ornament draws the basmala, composeHeader takes its clearance from the
                // geometry instead.
                if (!belowTitle.Basmala)
                    belowTitle.InkTop = baseline - inkAbove;
                if (s != 1) {
                    std::vector<uint32_t> keys;
                    for (const QString &word : m_basmala) {
                        const TShapedWord &shaped = m_shaper.Shape(word, false);
                        keys.push_back(m_keys.KeyOf(shaped.Text, shaped.Signs));
                    }
                    CheckSuraBasmala(line, m_basmala, keys, QStringLiteral("way %1: sura %2").arg(m_identity.Way).arg(s));
                    if (!belowTitle.Basmala)
                        belowTitle.BasmalaWordsWidth = line.Words.front().Record->X + line.Words.front().Record->Width
                                                       - line.Words.back().Record->X;
                }
            }
        }
        content.Pages.push_back(std::move(record));
        ++stats.Pages;
    }

    // The sign lists of the words, each once under its key.
    std::map<uint32_t, const TSignList *> lists;
    for (const TShapedWord *shaped : used)
        if (!shaped->Signs.empty())
            lists.emplace(m_keys.KeyOf(shaped->Text, shaped->Signs), &shaped->Signs);
    for (const auto &[key, signs] : lists)
        content.SignLists.push_back({QByteArray::number(key), *signs});

    // The header is given the title's printed line with the opening pages' shift included.
    composeHeader(content, sura, printedLineOf(titleLine) + titleShift, firstPage, belowTitle);
    return content;
}

// Fills the sura's header: identity fields, the vertical place of the title band, the two title
// words centred across the page, and the sura number and verse count in the medallions, each in
// both digit sets.
void TSuraComposer::composeHeader(TPageFileContent &content, const TSuraVerses &sura, int titleLine, int titlePage,
                                  const TBelowTitle &belowTitle) const
{
    const int s = sura.Sura;
    const TPageGeometry &g = m_geometry;
    TSuraInfo &info = content.SuraInfo;
    info.SuraNumber = uint8_t(s);
    info.Reading = m_identity.Reading;
    info.Way = m_identity.Way;
    info.Recitation = m_identity.Recitation;
    info.Version = 1; // 1.0
    info.Date = m_identity.Date;
    info.SplitMethod = m_identity.School;
    info.Designer.set(QByteArray("KFGQPC text, Lumora layout"));

    // The visible part of the title band is centred on the title's printed
    // line, but kept clear of the ink of the line below it (the basmala, or
    // the first verse) and of the line above it; the title is centred in it.
    const int band = g.HeaderBandHeight();
    const double rise = LineCentreRiseEm * g.FontPixelSize;
    const double inset = TitleImageOffset + band * TitleBandInsetShare; // TitleTop to the visible band
    const double visible = band * TitleBandVisibleShare;
    const int basmalaBaseline = basmalaBaselineOf(titleLine);
    const double below = belowTitle.Basmala ? basmalaBaseline - g.BasmalaInkAbove : belowTitle.InkTop;
    // With no line above the title, the band may rise to the top of the page.
    const double above = titleLine > 1 ? g.Baseline(titleLine - 1) + g.LineBelow : 0.0;
    // y grows downward, so lowest is the furthest-down top that still clears the ink below, and
    // highest the furthest-up top that clears the line above.
    const double lowest = below - TitleClearance - visible - inset;
    const double highest = above + TitleClearance - inset;
    double top = g.Baseline(titleLine) - rise - visible / 2 - inset;
    // When the limits cross, the band sits midway, so highest 130 and lowest 120 give 125.
    // Otherwise the ideal top is clamped, so 150 within 100..140 gives 140.
    top = highest > lowest ? (highest + lowest) / 2 : std::clamp(top, highest, lowest);
    info.TitleTop = int(std::floor(top));
    // The title baseline is taken back from the floored top, so it matches the stored TitleTop.
    // TitleBottom follows from it: top 100, baseline 150 and band 80 give 300 - 80 - 100 = 120.
    const int titleBaseline = int(std::lround(info.TitleTop + inset + visible / 2 + rise));
    info.TitleBottom = 2 * titleBaseline - band - info.TitleTop;
    info.BasmalaWidth = belowTitle.BasmalaWordsWidth > 0 ? belowTitle.BasmalaWordsWidth : g.BasmalaWidth;
    // The basmala's baseline less the band and a fifth of LineAbove, rounded half to even.
    info.BasmalaOffsetY = basmalaBaseline - band - RoundHalfEven(g.LineAbove * 0.2);
    info.MarkerGlyphDX = g.MarkerGlyphDX;
    info.MarkerGlyphDY = g.MarkerGlyphDY;

    const QFont pageFont = CanvasFont(QString::fromLatin1(ComposedFontName), g.FontSize);
    const QFontMetricsF text(pageFont);
    const QFontMetricsF numbers(CanvasFont(QString::fromLatin1(ComposedFontName), MarkerSize(g.FontSize)));
    const double titleWidth = text.horizontalAdvance(AnsiToWide(TitleWordText()));
    const double nameWidth = text.horizontalAdvance(AnsiToWide(SuraName(s)));
    const double gap = TitleGapEm * g.FontPixelSize;
    const double total = titleWidth + gap + nameWidth;
    // The pair is centred, with the title word on the right and the sura name on its left.
    const double left = (g.PageWidth - total) / 2;
    info.TitleWidth = int32_t(std::lround(total));

    // Every title record spans the band from TitleTop and belongs to verse 0 of the sura.
    const auto record = [&](double x, double width) {
        TWordFileRecord r{};
        r.ColorIndex = PlainTextColorIndex;
        r.Ref = MakeVerseKey(uint32_t(s), 0, 0);
        r.X = int32_t(std::lround(x));
        r.Width = int32_t(std::lround(width));
        r.Y = info.TitleTop;
        r.Height = band;
        r.MushafPage = int16_t(titlePage);
        return r;
    };
    content.Titles[std::size_t(TTitleSlot::TitleWord)] = record(left + nameWidth + gap, titleWidth);
    content.Titles[std::size_t(TTitleSlot::SuraName)] = record(left, nameWidth);

    // The numbers sit in the medallions at the two ends of the decoration:
    // the sura's number on the right, its verse count on the left.
    const double cap = band * TitleCapAspect;
    // Each medallion is band * TitleCapAspect wide, so its centre lies half that plus the margin
    // in from the page edge.
    const double rightCentre = g.PageWidth - TitleCapMargin - cap / 2;
    const double leftCentre = TitleCapMargin + cap / 2;
    const int numberBaseline = titleBaseline + g.NumberBaselineDrop;
    // Each number is centred on its medallion, measured in the marker-size font and set on the
    // number baseline.
    const auto number = [&](double centre, const QByteArray &digits, const QString &wide) {
        const double width = numbers.horizontalAdvance(wide);
        TWordFileRecord r = record(centre - width / 2, width);
        r.Y = numberBaseline;
        r.VerseNumberText.set(digits);
        return r;
    };
    const int verseCount = int(sura.Verses.size());
    // Every number is given twice, in the page font's digit bytes and in western digits, for the
    // two digit slots.
    content.Titles[std::size_t(TTitleSlot::RightNumber)] =
        number(rightCentre, VerseNumberText(s), AnsiToWide(VerseNumberText(s)));
    content.Titles[std::size_t(TTitleSlot::LeftNumber)] =
        number(leftCentre, VerseNumberText(verseCount), AnsiToWide(VerseNumberText(verseCount)));
    content.Titles[std::size_t(TTitleSlot::RightNumberWestern)] =
        number(rightCentre, QByteArray::number(s), QString::number(s));
    content.Titles[std::size_t(TTitleSlot::LeftNumberWestern)] =
        number(leftCentre, QByteArray::number(verseCount), QString::number(verseCount));
}

} // namespace lumora
