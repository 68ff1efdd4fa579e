#pragma once
// TSuraComposer: composes the page file of one sura of one way from its
// verses in the Mushaf source: page for page and line for line as the printed
// Mushaf, each verse from its first printed line to its last, the words
// shaped and measured in the page font and set right to left across the line
// (justified with kashida, LineJustifier.h; a sura's short last line and a
// line the print leaves short centred at natural spacing; the lines of the two
// opening pages all justified to their narrower measure, centred on the page),
// a verse-end
// entry after each verse, and on the sura's first page the title line and the
// basmala where the printed page has them. The basmala under a title is the
// layout's ornament when that writes it as the way does; otherwise it is the
// way's own words, with records marked OwnBasmalaWordFlag, centred at natural
// spacing on the basmala's baseline.
//
// Lines of a page keep their printed places: printed line n is line n - 1 of
// the page, except on the two opening pages, whose few lines move down
// together to the middle of the page. On the page that opens the sura, line 0
// is the title and line 1 the basmala (suras 1 and 9 draw line 1 as an
// ordinary line); the header places them on the printed lines of the title
// and the basmala (TitleTop, TitleBottom, BasmalaOffsetY), the title band
// clear of the ink of the lines around it, and the lines between stay empty.
//
// Lives for the composition of one way; the shaper and the word keys are the
// way's and outlive it. Compose throws lumora::Error naming the sura and verse
// when the verses leave no room for the title, or a word cannot be drawn.

#include "compose/JustificationFigures.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/WordInfo.h"
#include "document/PageFileWriter.h"

#include <QFont>
#include <QString>

#include <map>
#include <vector>

namespace lumora {

class TWordShaper;
struct TShapedWord;
class TWordKeys;
struct TVerseWord;

// What the header of every page file of the way says about it.
struct TWayIdentity {
    uint8_t Way = 0;
    uint8_t Recitation = 0;
    uint8_t Reading = 0;
    uint8_t School = 0;   // verse-count school of the reading
    double Date = 0;      // of the source text, days since 1899-12-30
};

struct TSuraVerses {
    int Sura = 0;
    std::vector<const TSourceVerse *> Verses; // verses 1..n in order
    int PreviousSuraEnd = -1; // Mushaf line of the previous sura's last verse; -1 not known
};

// What the composition met, for the report.
struct TComposeStats {
    int Pages = 0;
    int Lines = 0;
    int Words = 0;
    int OverflowLines = 0;  // lines wider than the text block even condensed as far as they may be
    int CondensedLines = 0; // lines whose words are condensed to fit the block
    int NarrowestStretch = 100; // the most condensed of them, percent
    int ShortLines = 0;     // lines left at their natural width (too short to justify), sura ends apart
    int Tatweels = 0;       // tatweels put in to justify lines
    int ElongatedWordMarks = 0; // signs standing on the letters of elongated words
    int MarksOffTheirLetter = 0; // of them, those that stand beside their letter
    TJustificationTally Justification; // elongations and gaps of the lines
    std::vector<QString> OverflowPlaces; // way, sura, page, line and width of each overflowing line
    std::vector<QString> ShortPlaces;    // the same for the short lines
    std::vector<QString> MarksOffPlaces; // sura, verse and word of each elongated word with a mark off its letter

    TComposeStats &operator+=(const TComposeStats &other);
};

class TSuraComposer {
public:
    // basmala: the words of the basmala as the source writes them.
    TSuraComposer(const TPageGeometry &geometry, const TWayIdentity &identity, TWordShaper &shaper, TWordKeys &keys,
                  const std::vector<QString> &basmala, const TMushafSource &source);

    TPageFileContent Compose(const TSuraVerses &sura, TComposeStats &stats);

private:
    struct Entry;
    struct Placed;
    // The measure a line is set to.
    struct TLineFrame {
        double Width = 0;        // of the measure
        double Right = 0;        // its right edge
        bool LastOfSura = false; // the sura's last line
        // Set at natural spacing and centred unless wider than the block: a
        // sura's basmala of words.
        bool Centred = false;
        // Filled however wide its gaps must open, never left short: the lines
        // of the two opening pages, which the print sets as one even block.
        bool Filled = false;
    };

    std::vector<Entry> entriesOf(const TSuraVerses &sura) const;
    // A mark the source wrote apart from its word must be drawn as the pause
    // sign of the word it was joined to; throws naming the way, verse and mark.
    void checkLoneMark(const TVerseWord &word, const TShapedWord &shaped, const QString &where) const;
    // The Mushaf line of the sura's title; tells whether a basmala line follows it.
    int titleLineOf(const TSuraVerses &sura, bool &basmalaLine) const;
    std::map<int, std::vector<Placed>> breakIntoLines(const std::vector<Entry> &entries, int sura) const;
    TLineFrame frameOf(int page, bool lastOfSura) const;
    void placeLine(std::vector<Placed> &line, int page, int lineIndex, const TLineFrame &frame, TComposeStats &stats) const;
    // What stands under the title: the ornamental basmala, or words (the
    // basmala's or a verse line's) whose ink reaches InkTop.
    struct TBelowTitle {
        bool Basmala = false;
        double InkTop = 0;
        int BasmalaWordsWidth = 0; // of a sura's basmala drawn as words instead of the ornament
    };
    // The basmala on `line`, its words set on `baseline`. Returns the height
    // of its ink above the baseline when it is a line of words, else 0.
    double addBasmala(TPageFileLine &line, int sura, int page, int lineIndex, int baseline, TComposeStats &stats,
                      std::vector<const TShapedWord *> &used) const;
    // The baseline of the basmala drawn under the title on printed line `titleLine`.
    int basmalaBaselineOf(int titleLine) const;
    static double inkAboveOf(const std::vector<Placed> &line);
    TPageFileWord wordEntry(const Placed &placed, int sura) const;
    // The width of a placed entry's box, condensed by its stretch.
    static double boxWidthOf(const Placed &placed);
    static void countMarksOffTheirLetter(const Placed &placed, TComposeStats &stats);
    // The least condensing (percent, MinTextStretch..99) of the words that lets
    // the line fit `width` with the narrowest gaps; 0 when none does.
    int condensingToFit(const std::vector<Placed> &line, double width) const;
    void composeHeader(TPageFileContent &content, const TSuraVerses &sura, int titleLine, int titlePage,
                       const TBelowTitle &belowTitle) const;

    const TPageGeometry &m_geometry;
    TWayIdentity m_identity;
    TWordShaper &m_shaper;
    TWordKeys &m_keys;
    std::vector<QString> m_basmala;
    bool m_ornamentIsOwnBasmala; // the layout's ornament writes the basmala as the way does
    const TMushafSource &m_source;
    QFont m_markerFont; // verse numbers, for their widths
    TWordOccurrences m_occurrences; // of each word in the way's source
};

// The verse number as the page font's verse digits (most significant first).
QByteArray VerseNumberText(int number);

// True when the words are the basmala's (compared letter by letter, marks left out).
bool IsBasmala(const std::vector<QString> &words, const std::vector<QString> &basmala);

// True when the words are those the ornamental basmala draws, mark for mark.
bool IsOrnamentBasmala(const std::vector<QString> &words);

// Checks that the basmala line of a sura's opening page is the way's own:
// either without records, drawn from the ornament, whose words must then be
// the way's (`basmala`), or every word with a record marked as the way's own
// basmala (OwnBasmalaWordFlag), keyed as the way's words are shaped (`keys`,
// in order). Throws lumora::Error naming `where` otherwise.
void CheckSuraBasmala(const TPageFileLine &line, const std::vector<QString> &basmala, const std::vector<uint32_t> &keys,
                      const QString &where);

} // namespace lumora
