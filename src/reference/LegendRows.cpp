/*
 * Keeps the 24 legend rows in one constant table indexed by row - 1. Each public function first
 * passes the row through rowAt, so every one throws the same error for a row outside 1..24. Names
 * are stored as UTF-16 and converted to code page 1256 on each call. Colour indices pick an entry
 * from the layout's rule colours.
 */
#include "reference/LegendRows.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <QString>

namespace lumora {

namespace {

struct TLegendRow {
    const char16_t *Name;
    int ColorIndex; // among the rule colours; -1 none
};

// Rows 1..24.
const std::array<TLegendRow, LegendRowCount> Rows{{
    {u"باب الإدغام: الكبير", 9},
    {u"فصل النون الساكنة و التنوين > غنة و عدمها: لام - راء", 10},
    {u"فصل النون الساكنة و التنوين > عدم غنة: ياء - واو", 16},
    {u"صلة ميم الجمع", 5},
    {u"الإشمام", 13},
    {u"باب هاء الكناية", 5},
    {u"باب المد و القصر", 15},
    {u"باب الهمزتين المجتمعتين في كلمة", 14},
    {u"باب الهمزتين المتلاصقتين في كلمتين", 14},
    {u"باب الهمز المفرد > الإبدال", 2},
    {u"باب نقل الهمزة إلى الساكن قبلها", 8},
    {u"باب السكت على الساكن قبل الهمز و غيره", 19},
    // The chapter on how Hamza and Hisham stop on a word with a hamza.
    {u"باب وقف حمزة و هشام على الهمز", 14},
    {u"باب الفتح و الإمالة", 6},
    {u"باب إمالة  هاء التأنيث و ما قبلها في الوقف", 6},
    {u"باب مذاهبهم في ترقيق الراءات و تفخيمها", 11},
    {u"باب حكم اللامات تغليظا و ترقيقا", 12},
    {u"باب الوقف على مرسوم الخط > هاء السكت", 7},
    {u"باب مذاهبهم في ياء الإضافة", 1},
    {u"باب مذاهبهم في ياء الزوائد", 18},
    {u"فرش الحروف", -1},
    {u"عبارة موضع السجود", 4},
    {u"ثبوت الحكم عند الوقف الإضطراري", 20},
    {u"باب الإدغام: الصغير", 21},
}};

const TLegendRow &rowAt(int row)
{
    if (row < 1 || row > LegendRowCount)
        throw Error(QStringLiteral("legend: no row %1 (rows are 1..%2)").arg(row).arg(LegendRowCount));
    return Rows[std::size_t(row - 1)];
}

} // namespace

QByteArray LegendRowName(int row)
{
    return WideToAnsi(QString::fromUtf16(rowAt(row).Name));
}

std::optional<int> LegendRuleColorIndex(int row)
{
    const int index = rowAt(row).ColorIndex;
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

std::optional<TColor> LegendRowColor(int row, const TLayoutParams &layout)
{
    const std::optional<int> index = LegendRuleColorIndex(row);
    if (!index)
        return std::nullopt;
    // The table's indices run from 1 to 21, inside the 22 rule colours.
    return layout.RuleColors[*index];
}

int LegendHintWidth(int row)
{
    // Called only for its range check, so a bad row throws instead of getting the default width.
    rowAt(row);
    switch (row) {
    case 5:
    case 12:
        return 410;
    case 14:
    case 16:
        return 365;
    case 15:
        return 300;
    default:
        return 350;
    }
}

bool LegendRowRecolorsTitle(int row, bool swatch)
{
    rowAt(row);
    if (row == UncolouredLegendRow)
        return false;
    // Rows 22 and 23 recolour the title from their name but not from their swatch, and row 21
    // never does: (22, true) gives false, (22, false) true, (5, true) true.
    return !(swatch && (row == 22 || row == 23));
}

std::array<int, LegendRowCount> LegendRowOrder()
{
    std::array<int, LegendRowCount> order{};
    order[0] = 1;
    order[1] = 24;
    // Slots 2..23 take rows 2..23 in turn, which leaves row 24 only in slot 1.
    for (int i = 2; i < LegendRowCount; ++i)
        order[std::size_t(i)] = i;
    return order;
}

QRect LegendHintRect(QRect textRect, QPoint mouse)
{
    // Example: textRect (0, 0, 200×30) and mouse (500, 300) give (500, 300, 200×30), then (496,
    // 298, 208×34), and after the move down (496, 315, 208×34).
    QRect rect = textRect.translated(mouse);
    rect.adjust(-4, -2, 4, 2);
    rect.translate(0, 17);
    return rect;
}

} // namespace lumora
