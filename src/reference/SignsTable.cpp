/*
 * Holds the signs dialog's fixed data (definitions, tile table, ornament table) and the hover rule
 * that decides which definition shows and which tile is lit. Every lookup checks its number with
 * checkRange and throws Error outside the range, which lets callers such as TQSignsDlg::Tile use a
 * lookup as a range check. TSignsHover keeps three optional values: the definition number, the lit
 * tile and a marker that something was entered. Only MoveOverWindow clears them together, once per
 * entry; later moves are ignored until something is entered again.
 */
#include "reference/SignsTable.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <QString>

namespace lumora {

namespace {

// The 33 entries serve 1 to 26 for the tiles and 27 to 33 for the ornaments, stored from index 0.
const std::array<const char16_t *, SignDefinitionCount> Definitions{
    u"تفيد لزوم الوقف",
    u"تفيد النهي عن الوقف",
    u"تفيد بأن الوصل أولى مع جواز الوقف",
    u"تفيد بأن الوقف أولى",
    u"تفيد جواز الوقف",
    u"تفيد بجواز الوقف بأحد الموضعين و ليس في كليهما",
    u"للدلالة على الإدغام و الإخفاء",
    u"للدلالة على إظهار التنوين",
    u"للدلالة على إظهار التنوين",
    u"للدلالة على الإدغام و الإخفاء",
    u"للدلالة على الإدغام و الإخفاء",
    u"للدلالة على سكون الحرف",
    u"للدلالة على زيادة الحرف رسما و عدم النطق به مطلقا",
    u"للدلالة على لزوم مد الحرف مدا زائدا",
    u"للدلالة على وجوب النطق بحرف المد بعد فتح",
    u"للدلالة على وجوب النطق بحرف المد بعد كسر",
    u"للدلالة على وجوب النطق بحرف المد بعد ضم",
    u"للدلالة على الإشمام و هو ضم الشفتين كمن يريد النطق بضمة من غير ظهور أثر لذلك في النطق",
    u"للدلالة على النطق بالحرف حين الوصل دون الوقف",
    u"للدلالة على وجوب قلب النون الساكنة أو التنوين ميمًا",
    u"للدلالة على وجوب النطق بحرف النون المعلق ",
    u"للدلالة على وجود النطق بالسين بدل الصاد، و إذا وضعت بالأسفل فالنطق بالصاد أشهر",
    u"للدلالة على تسهيل الهمزة بين الهمزة و الألف",
    u"للدلالة على السكت على الحرف في حال وصله بما بعده سكتة يسيرة دون تنفس",
    u"علامة الوقف عند المغاربة",
    u"للدلالة على تقليل الهمزة أو ترقيق الراء",
    u"للدلالة على نهاية الآية و في وسطها رقم الآية",
    u"للدلالة على نهاية ثمن من الحزب",
    u"للدلالة على نهاية ربع من الحزب",
    u"للدلالة على نهاية الحزب",
    u"للدلالة على موضع السجود عند رأس الآية",
    u"للدلالة على موضع السجود عند نهاية الثمن",
    u"للدلالة على موضع السجود عند نهاية الحزب",
};

// Entry n - 1 describes tile n; the dialog uses each entry's Code, FontSize and At for the tile's
// glyph code, font size and position.
const std::array<TSignTile, SignTileCount> Tiles{{
    {52, 51, {255, 15}}, {55, 51, {215, 15}}, {50, 51, {175, 15}}, {49, 51, {135, 15}}, {54, 51, {95, 15}},
    {41, 51, {55, 15}},  {35, 51, {255, 55}}, {19, 51, {215, 55}}, {33, 51, {175, 55}}, {44, 51, {95, 55}},
    {34, 51, {135, 55}}, {18, 51, {55, 55}},  {40, 51, {15, 55}},  {9, 51, {255, 95}},  {17, 51, {215, 95}},
    {48, 51, {175, 95}}, {69, 51, {135, 95}}, {61, 51, {55, 95}},  {42, 51, {95, 95}},  {53, 51, {255, 135}},
    {60, 51, {215, 135}}, {59, 51, {175, 135}}, {76, 45, {135, 135}}, {59, 37, {15, 95}}, {56, 51, {14, 15}},
    {72, 51, {94, 135}},
}};

// Bounds are inclusive: with 1 and 26, 26 passes and 27 throws.
void checkRange(const char *what, int n, int first, int last)
{
    if (n < first || n > last)
        throw Error(QStringLiteral("pause signs: no %1 %2 (%3..%4)").arg(QLatin1String(what)).arg(n).arg(first).arg(last));
}

} // namespace

QByteArray SignDefinition(int n)
{
    checkRange("definition", n, 1, SignDefinitionCount);
    // The text goes out in the ANSI code page; the dialog turns it back with AnsiToWide.
    return WideToAnsi(QString::fromUtf16(Definitions[std::size_t(n - 1)]));
}

QByteArray SignsDefaultText()
{
    return WideToAnsi(QStringLiteral("علامات الوقف و اصطلاحات الضبط"));
}

TSignTile SignTile(int n)
{
    checkRange("tile", n, 1, SignTileCount);
    return Tiles[std::size_t(n - 1)];
}

TOrnament Ornament(int n, const TLayoutParams &layout)
{
    checkRange("ornament", n, FirstOrnament, FirstOrnament + OrnamentCount - 1);
    // After the range check only 27 to 33 remain, so the default case serves 33.
    switch (n) {
    case 27:
        return {259, layout.MarkerColor, false, '"', 273};
    case 28:
        return {218, layout.MarkerColor4, false, '#', 232};
    case 29:
        return {176, layout.MarkerColor2, false, '$', 189};
    case 30:
        return {134, layout.MarkerColor1, false, '%', 147};
    case 31:
        return {93, layout.MarkerColor8, true, '&', 106};
    case 32:
        return {53, layout.MarkerColor4, true, '\'', 66};
    default:
        return {12, layout.MarkerColor1, true, '(', 24};
    }
}

void TSignsHover::EnterTile(int n)
{
    checkRange("tile", n, 1, SignTileCount);
    // Entering a tile sets all three, so its definition shows and the tile lights.
    m_definition = n;
    m_highlighted = n;
    m_current = n;
}

void TSignsHover::LeaveTile(int n)
{
    checkRange("tile", n, 1, SignTileCount);
    // Leaving only unlights the tile; its definition stays until the mouse crosses bare window,
    // e.g. enter 5 then leave 5 leaves the text of 5 with no tile lit.
    m_highlighted.reset();
}

void TSignsHover::EnterOrnament(int n)
{
    checkRange("ornament", n, FirstOrnament, FirstOrnament + OrnamentCount - 1);
    m_definition = n;
    // An ornament lights no tile and leaves the highlight as it is; m_current is set to 1 only so
    // MoveOverWindow knows there is something to clear.
    m_current = 1;
}

void TSignsHover::MoveOverWindow()
{
    // With nothing entered since the last clear the move changes nothing, so repeated moves over
    // bare window do no work.
    if (!m_current)
        return;
    m_highlighted.reset();
    m_current.reset();
    m_definition.reset();
}

void TSignsHover::Reset()
{
    m_definition.reset();
    m_highlighted.reset();
    m_current.reset();
}

} // namespace lumora
