#pragma once
// The records of a sura page file ("Lumora/Soura_<n>.pqf"):
//  - TSuraInfo: the 120-byte sura information record at the start of the file;
//  - TWordFileRecord: the 64 bytes of a word record as the file holds them;
//  - TWordParams: a word record in memory, the file bytes plus run-time fields;
//  - TSignItem: a 12-byte sign item (a point, punctuation or pause sign drawn
//    around a word) and TSignList, a list of them.
// All numbers are little-endian, texts are 8-bit code page 1256. The packed
// structs are copied to and from the file bytes as they are.
//
// Ownership: a TWordParams never owns its SignList; the book that holds the
// word owns every sign list (see TBook).

#include "document/LayoutParams.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumora {

#pragma pack(push, 1)

// A sign drawn with a word: a glyph of the sign font placed relative to the word.
struct TSignItem {
    uint8_t SignCode;      // 0  glyph of the sign font (0..80); also gives its class
    uint8_t unused1;       // 1
    uint16_t TemplateMask; // 2  0: always applies; else only to words whose TemplateBit is in the mask
    int32_t DX;            // 4  x offset from the word's X + XShift
    int32_t DY;            // 8  y offset from the top of the word's line (baseline - Ascent)
};

// The 64 bytes of a word record in the file.
struct TWordFileRecord {
    uint8_t Flags;                      // 0  bit 0 special, 1 shaded, 2 dotted underline, 3 alternate
                                        //    verse-end ornament, 4 recitation word, 6 highlighted,
                                        //    7 a word of a sura's basmala drawn as words (OwnBasmalaWordFlag)
    uint8_t TextStretch;                // 1  horizontal condensing of the text and its signs, in percent
                                        //    of their natural width (90..99); 0 or 100: drawn as shaped
    uint8_t unused2;                    // 2
    uint8_t XShift;                     // 3  added to X when the text and its signs are drawn
    int8_t ColorIndex;                  // 4  palette index -10..27; -6 means the layout's TextColor
    uint8_t unused5[3];                 // 5
    uint32_t Ref;                       // 8  location key: sura * 131072 + verse * 256 + position
    uint32_t WordId;                    // 12 word key; 0 for a verse-end entry
    uint32_t RuleBits;                  // 16 intonation rule bits; the top four are the rule class
    uint16_t VerseNumber;               // 20 verse of the sura the entry belongs to
    uint16_t NumberWidths;              // 22 low byte: width of VerseNumberText; high byte: western digits
    uint32_t TemplateBit;               // 24 selects which sign items apply to this word
    uint32_t PauseCode;                 // 28 sign code of the pause sign shown with the word; 0 none
    int32_t Height;                     // 32 height of the entry's box
    int32_t Width;                      // 36 width of the text or marker
    int32_t X;                          // 40 left edge, layout units
    int32_t Y;                          // 44 words: top of the line box; verse ends: top of the marker box
    int16_t KashidaShift;               // 48 moves the word left when the layout's UseKashidaShift is set
    int16_t MushafPage;                 // 50 printed Mushaf page (1..604)
    ShortString<4> VerseNumberText;     // 52 verse number as digit glyphs of the page font
    uint32_t SignListSlot;              // 56 ignored in the file; always 0 in memory (see SignList)
    uint32_t Info;                      // 60
};

// The sura information record: the header of a page file.
struct TSuraInfo {
    uint8_t SuraNumber;         // 0   1..114
    uint8_t Reading;            // 1   1..10
    uint8_t Way;                // 2   1..46
    uint8_t Recitation;         // 3   1..20
    uint16_t Version;           // 4   low byte major, high byte minor
    uint16_t unused6;           // 6
    double Date;                // 8   days since 1899-12-30
    uint8_t SplitMethod;        // 16  1..7
    ShortString<33> Designer;   // 17  up to 32 characters
    uint16_t unused50;          // 50
    int32_t PageCount;          // 52  number of page records
    uint8_t unused56[8];        // 56
    int32_t WordCodeCount;      // 64  number of dictionary entries
    int32_t SignListCount;      // 68  number of sign lists
    uint32_t unused72;          // 72
    int32_t Ignored76[4];       // 76  carried, read by nothing
    int32_t TitleWidth;         // 92
    int32_t BasmalaWidth;       // 96
    int32_t BasmalaOffsetY;     // 100
    int32_t TitleTop;           // 104
    int32_t TitleBottom;        // 108
    int32_t MarkerGlyphDX;      // 112
    int32_t MarkerGlyphDY;      // 116

    int VersionMajor() const { return Version & 0xFF; }
    int VersionMinor() const { return Version >> 8; }
};

#pragma pack(pop)

// The narrowest a word is drawn (TextStretch, percent), so that it stays legible.
constexpr int MinTextStretch = 90;

// A word of the basmala under a sura's title that its way writes otherwise
// than the ornamental basmala: a basmala line whose words carry it is drawn
// word by word, with their signs, on the basmala's baseline instead of as the
// ornament or the line's text.
constexpr uint8_t OwnBasmalaWordFlag = 0x80;

constexpr int SignItemSize = 12;
constexpr int WordRecordSize = 64;
constexpr int SuraInfoSize = 120;

static_assert(sizeof(TSignItem) == SignItemSize);
static_assert(offsetof(TSignItem, TemplateMask) == 2);
static_assert(offsetof(TSignItem, DX) == 4);
static_assert(offsetof(TSignItem, DY) == 8);

static_assert(sizeof(TWordFileRecord) == WordRecordSize);
static_assert(offsetof(TWordFileRecord, TextStretch) == 1);
static_assert(offsetof(TWordFileRecord, XShift) == 3);
static_assert(offsetof(TWordFileRecord, ColorIndex) == 4);
static_assert(offsetof(TWordFileRecord, Ref) == 8);
static_assert(offsetof(TWordFileRecord, WordId) == 12);
static_assert(offsetof(TWordFileRecord, RuleBits) == 16);
static_assert(offsetof(TWordFileRecord, VerseNumber) == 20);
static_assert(offsetof(TWordFileRecord, NumberWidths) == 22);
static_assert(offsetof(TWordFileRecord, TemplateBit) == 24);
static_assert(offsetof(TWordFileRecord, PauseCode) == 28);
static_assert(offsetof(TWordFileRecord, Height) == 32);
static_assert(offsetof(TWordFileRecord, Width) == 36);
static_assert(offsetof(TWordFileRecord, X) == 40);
static_assert(offsetof(TWordFileRecord, Y) == 44);
static_assert(offsetof(TWordFileRecord, KashidaShift) == 48);
static_assert(offsetof(TWordFileRecord, MushafPage) == 50);
static_assert(offsetof(TWordFileRecord, VerseNumberText) == 52);
static_assert(offsetof(TWordFileRecord, SignListSlot) == 56);
static_assert(offsetof(TWordFileRecord, Info) == 60);

static_assert(sizeof(TSuraInfo) == SuraInfoSize);
static_assert(offsetof(TSuraInfo, Version) == 4);
static_assert(offsetof(TSuraInfo, Date) == 8);
static_assert(offsetof(TSuraInfo, SplitMethod) == 16);
static_assert(offsetof(TSuraInfo, Designer) == 17);
static_assert(offsetof(TSuraInfo, PageCount) == 52);
static_assert(offsetof(TSuraInfo, WordCodeCount) == 64);
static_assert(offsetof(TSuraInfo, SignListCount) == 68);
static_assert(offsetof(TSuraInfo, Ignored76) == 76);
static_assert(offsetof(TSuraInfo, TitleWidth) == 92);
static_assert(offsetof(TSuraInfo, BasmalaWidth) == 96);
static_assert(offsetof(TSuraInfo, BasmalaOffsetY) == 100);
static_assert(offsetof(TSuraInfo, TitleTop) == 104);
static_assert(offsetof(TSuraInfo, TitleBottom) == 108);
static_assert(offsetof(TSuraInfo, MarkerGlyphDX) == 112);
static_assert(offsetof(TSuraInfo, MarkerGlyphDY) == 116);

// A list of sign items; owned by the book (a shared list of the sign-list table,
// or the list of one of the first two title records).
using TSignList = std::vector<TSignItem>;

// A word record in memory: the file's 64 bytes followed by run-time fields.
// Copyable; copies share the (non-owned) sign list.
struct TWordParams : TWordFileRecord {
    const TSignList *SignList = nullptr; // the word's signs, or none; not owned
    std::vector<bool> CellMask;          // always empty for records read from a file
    uint32_t RunTime[4] = {0, 0, 0, 0};  // zero for records read from a file
    int32_t Info12 = 0;                  // Info >> 20 (its top 12 bits)

    TWordParams() : TWordFileRecord{} {}
    explicit TWordParams(const TWordFileRecord &file) : TWordFileRecord(file) {}
};

} // namespace lumora
