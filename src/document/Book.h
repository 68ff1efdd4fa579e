#pragma once
// TBook: the pages of the one sura that is open, read from its page file, and
// what the pages share: the six title records, the table of sign lists, the
// colour palette derived from the layout, and the sizes measured in the page
// font when the book is set up.
//
// Ownership: the book owns its pages (in order), the six title records with the
// sign lists of the first two, and the sign-list table with its lists. Word
// records on the pages point into the sign-list table without owning it, so
// the table lives as long as the book. The layout is the caller's and must
// outlive the book. What the drawing layer keeps per book (the composition
// bitmap, the frame strips, a clip region) lives in Graphics, owned too.
//
// Lifecycle: created empty for each sura opening (and once at start-up), set up
// (BookSetUp.h), filled by the page-file reader, read by drawing and lookups,
// then cleared and dropped at the next opening.
//
// Throws lumora::Error from PageAt() and WordCount()/TextWeight() for a page
// index outside the book, and from PaletteEntry() for an index outside -10..27.

#include "document/LayoutParams.h"
#include "document/Page.h"
#include "document/WordParams.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPaintDevice;

namespace lumora {

// The title records of a sura, in the order the page file holds them.
enum class TTitleSlot {
    TitleWord = 0,        // the word of the title line before the sura name
    SuraName,             // the sura name of the title line
    RightNumber,          // number at the right end of the title line, in the page font's digit glyphs
    LeftNumber,           // number at the left end, in the font's digit glyphs
    RightNumberWestern,   // right number in the digits 0-9
    LeftNumberWestern,    // left number in the digits 0-9
};
constexpr int TitleSlotCount = 6;
// Title records that carry a sign list of their own (the first two).
constexpr int TitleSlotsWithSigns = 2;

// A key of the sign-list table (a WordId in decimal) with its owned list.
struct TSignListEntry {
    QByteArray Key;
    std::unique_ptr<TSignList> Items;
};

// The palette covers colour indexes -10..27.
constexpr int PaletteFirstIndex = -10;
constexpr int PaletteLastIndex = 27;
constexpr int PaletteSize = PaletteLastIndex - PaletteFirstIndex + 1;

// What the drawing layer keeps per book; the book owns it and drops it with
// itself.
class TBookGraphics {
public:
    virtual ~TBookGraphics() = default;
    // Drops the clip region, if any (done when the book is cleared).
    virtual void ClearClipRegion() {}
};

class TBook {
public:
    explicit TBook(TLayoutParams &layout);
    ~TBook();
    TBook(const TBook &) = delete;
    TBook &operator=(const TBook &) = delete;

    bool Precomposed = false;             // set by the page-file reader
    int LegendValue = 2147483647;         // handed to the intonation legend
    uint8_t Reading = 5;                  // reading 1..10; 5 until a page file sets it
    int VerseEndTextWidth = 0;            // width of the layout's VerseEndText in the page font
    int SeparatorWidth = 0;               // width of the layout's WordSeparator in the page font
    int MarkerGlyphDX = 0;                // from the page file
    int MarkerGlyphDY = 0;
    int VStripWidth = 0;                  // frame strips (drawing layer)
    int VStripHeight = 0;
    int HStripWidth = 0;
    int HStripHeight = 0;
    int FrameOverhangX = 0;
    int FrameOverhangY = 0;
    int FooterTextHeight = 0;             // height of "0" in Arial at size 8
    int TitleTop = 0;                     // from the page file
    int TitleBottom = 0;
    QPaintDevice *ComposeCanvas = nullptr; // the composition bitmap (in Graphics); not owned here
    int ComposeDpiX = 96;                 // its resolution, taken by each page added
    int ComposeDpiY = 96;
    std::unique_ptr<TBookGraphics> Graphics;
    std::array<TColor, PaletteSize> Palette{}; // entry of colour index i at i - PaletteFirstIndex
    uint32_t HighlightRef = 0;            // location key of the bookmarked word; 0 none
    std::unordered_set<uint32_t> CommentedRefs; // location keys of the words that carry comments, marked too
    TLayoutParams *Layout;                // not owned
    uint8_t Way = 0;                      // from the page file
    uint8_t Recitation = 0;

    // Pages.
    int Count() const { return int(m_pages.size()); }
    // Binds the page to this book's canvas and layout, appends it and numbers it
    // (PageNumber = the new count). Returns its index.
    int AddPage(std::unique_ptr<TPage> page);
    // The page at index i; "List index out of bounds (i)" outside 0..Count() - 1.
    TPage *PageAt(int i) const;

    // Sum of WordCount() of the pages 0..n - 1; n = 0 means all pages.
    int WordCount(int n = 0) const;
    // The same for TextWeight().
    int TextWeight(int n = 0) const;

    // LineAbove + round(LineBelow * 1.5): the band of the title line and its decoration.
    int HeaderBandHeight() const;

    // Rebuilds the palette from the colours of the layout.
    void ApplyLayoutColors(const TLayoutParams &layout);
    // The palette entry of colour index -10..27.
    TColor PaletteEntry(int index) const;

    void SetReading(uint8_t reading) { Reading = reading; }

    // Title records (none until read).
    const TWordParams *TitleRecord(TTitleSlot slot) const { return m_titleRecords[int(slot)].get(); }
    const TWordParams *TitleWordRecord() const { return TitleRecord(TTitleSlot::TitleWord); }
    const TWordParams *SuraNameRecord() const { return TitleRecord(TTitleSlot::SuraName); }
    const TWordParams *RightNumberRecord() const { return TitleRecord(TTitleSlot::RightNumber); }
    const TWordParams *RightNumberWesternRecord() const { return TitleRecord(TTitleSlot::RightNumberWestern); }
    const TWordParams *LeftNumberRecord() const { return TitleRecord(TTitleSlot::LeftNumber); }
    const TWordParams *LeftNumberWesternRecord() const { return TitleRecord(TTitleSlot::LeftNumberWestern); }
    // Stores a title record, replacing the one in the slot. signs (only for the
    // first two slots; ignored otherwise) becomes the record's own sign list.
    void SetTitleRecord(TTitleSlot slot, std::unique_ptr<TWordParams> record, std::unique_ptr<TSignList> signs = nullptr);

    // The sign-list table, in the order the lists were added.
    const std::vector<TSignListEntry> &SignLists() const { return m_signLists; }
    // Appends a key with its list; returns the list as stored.
    const TSignList *AddSignList(const QByteArray &key, TSignList items);
    // The list of the first entry whose key equals key, or none. Keys compare
    // exactly; for the decimal keys of words that is also the comparison
    // without case.
    const TSignList *FindSignList(const QByteArray &key) const;
    // The list of the first entry whose key is wordId in decimal, or none.
    const TSignList *FindSignListOfWord(uint32_t wordId) const;
    // The key of a list of the table, or an empty text when it is not one of them.
    QByteArray SignListKey(const TSignList *list) const;

    // When freePages is set, drops every page. Always drops the clip region,
    // the sign-list table and the title records with their sign lists; pages
    // that stay lose their words' links to the dropped sign lists.
    void Clear(bool freePages);

private:
    std::vector<std::unique_ptr<TPage>> m_pages;
    std::array<std::unique_ptr<TWordParams>, TitleSlotCount> m_titleRecords;
    std::array<std::unique_ptr<TSignList>, TitleSlotsWithSigns> m_titleSignLists;
    std::vector<TSignListEntry> m_signLists;
    // Index of the first entry of each key that is a WordId in decimal (the
    // only keys a word can find); other keys are searched one by one.
    std::unordered_map<uint32_t, int> m_signListByWordId;
};

} // namespace lumora
