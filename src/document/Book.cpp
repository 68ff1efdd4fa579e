#include "document/Book.h"

#include "foundation/Error.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace lumora {

namespace {

// Sources of the palette: colour index and the byte offset of its 32-bit
// colour in the layout record. Indexes not listed stay 0 (black); -2 is green.
struct PaletteSource {
    int index;
    int offset;
};
constexpr PaletteSource PaletteSources[] = {
    {-10, 300}, {-9, 360}, {-8, 312}, {-7, 352}, {-6, 316}, {-5, 376}, {-4, 348}, {-3, 344},
    {-1, 424}, {0, 356}, {2, 428}, {5, 404}, {6, 400}, {7, 392}, {8, 388}, {9, 368},
    {10, 404}, {12, 416}, {13, 396}, {14, 372}, {15, 420}, {16, 384}, {17, 380}, {18, 400},
    {19, 400}, {21, 376}, {22, 364}, {23, 364}, {24, 408}, {25, 384}, {26, 404}, {27, 404},
};
constexpr TColor Green = 0x0000FF00; // red 0, green 255, blue 0

// The number a key writes in plain decimal (no sign, no leading zero, nothing
// else), or nothing: only such keys can equal the decimal text of a WordId.
std::optional<uint32_t> decimalWordId(const QByteArray &key)
{
    if (key.isEmpty() || key.size() > 10 || (key.size() > 1 && key.at(0) == '0'))
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return uint32_t(value);
}

QString indexError(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

} // namespace

TBook::TBook(TLayoutParams &layout) : Layout(&layout) {}

TBook::~TBook() = default;

int TBook::AddPage(std::unique_ptr<TPage> page)
{
    page->OwnerBook = this;
    page->Bind(*Layout);
    m_pages.push_back(std::move(page));
    m_pages.back()->PageNumber = Count();
    return Count() - 1;
}

TPage *TBook::PageAt(int i) const
{
    if (i < 0 || i >= Count())
        throw Error(indexError(i));
    return m_pages[std::size_t(i)].get();
}

int TBook::WordCount(int n) const
{
    if (n == 0)
        n = Count();
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += PageAt(i)->WordCount();
    return count;
}

int TBook::TextWeight(int n) const
{
    if (n == 0)
        n = Count();
    int weight = 0;
    for (int i = 0; i < n; ++i)
        weight += PageAt(i)->TextWeight();
    return weight;
}

int TBook::HeaderBandHeight() const
{
    return Layout->LineAbove + RoundToInt(Layout->LineBelow * 1.5L);
}

void TBook::ApplyLayoutColors(const TLayoutParams &layout)
{
    Palette.fill(0);
    for (const PaletteSource &source : PaletteSources)
        Palette[std::size_t(source.index - PaletteFirstIndex)] = ColorAtOffset(layout, source.offset);
    Palette[std::size_t(-2 - PaletteFirstIndex)] = Green;
}

TColor TBook::PaletteEntry(int index) const
{
    if (index < PaletteFirstIndex || index > PaletteLastIndex)
        throw Error(QStringLiteral("colour index %1 outside the palette (%2..%3)")
                        .arg(index).arg(PaletteFirstIndex).arg(PaletteLastIndex));
    return Palette[std::size_t(index - PaletteFirstIndex)];
}

void TBook::SetTitleRecord(TTitleSlot slot, std::unique_ptr<TWordParams> record, std::unique_ptr<TSignList> signs)
{
    const int i = int(slot);
    if (i < TitleSlotsWithSigns) {
        if (record)
            record->SignList = signs.get();
        m_titleSignLists[std::size_t(i)] = std::move(signs);
    }
    m_titleRecords[std::size_t(i)] = std::move(record);
}

const TSignList *TBook::AddSignList(const QByteArray &key, TSignList items)
{
    m_signLists.push_back({key, std::make_unique<TSignList>(std::move(items))});
    // The first entry of a key is the one lookups find: emplace keeps it.
    if (const auto wordId = decimalWordId(key))
        m_signListByWordId.emplace(*wordId, int(m_signLists.size()) - 1);
    return m_signLists.back().Items.get();
}

const TSignList *TBook::FindSignListOfWord(uint32_t wordId) const
{
    const auto found = m_signListByWordId.find(wordId);
    return found == m_signListByWordId.end() ? nullptr : m_signLists[std::size_t(found->second)].Items.get();
}

const TSignList *TBook::FindSignList(const QByteArray &key) const
{
    if (const auto wordId = decimalWordId(key))
        return FindSignListOfWord(*wordId);
    for (const TSignListEntry &entry : m_signLists)
        if (entry.Key == key)
            return entry.Items.get();
    return nullptr;
}

QByteArray TBook::SignListKey(const TSignList *list) const
{
    if (list)
        for (const TSignListEntry &entry : m_signLists)
            if (entry.Items.get() == list)
                return entry.Key;
    return QByteArray();
}

void TBook::Clear(bool freePages)
{
    if (freePages) {
        m_pages.clear();
    } else {
        // The pages stay but the sign lists go: no word may keep pointing at one.
        for (const auto &page : m_pages)
            for (TLine &line : page->Lines)
                for (TWordEntry &word : line.Words)
                    if (word.Params)
                        word.Params->SignList = nullptr;
    }
    if (Graphics)
        Graphics->ClearClipRegion();
    m_signListByWordId.clear();
    m_signLists.clear();
    for (auto &record : m_titleRecords)
        record.reset();
    for (auto &list : m_titleSignLists)
        list.reset();
}

} // namespace lumora
