#include "document/PageRenderer.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "document/CanvasFont.h"
#include "document/ColorContrast.h"
#include "document/DrawingColor.h"
#include "document/FontTable.h"
#include "document/FramePainter.h"
#include "document/NeighbourPages.h"
#include "document/OpeningPanel.h"
#include "document/SignGlyph.h"
#include "document/UnderlinePieces.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <array>
#include <limits>
#include <map>

namespace lumora {

namespace {

// Word flags.
constexpr uint8_t SpecialWordFlag = 0x01;
constexpr uint8_t ShadedWordFlag = 0x02;
constexpr uint8_t DottedWordFlag = 0x04;
constexpr uint8_t AlternateMarkerFlag = 0x08;
constexpr uint8_t RecitationWordFlag = 0x10;
constexpr uint8_t HighlightedWordFlag = 0x40;
// Verse-end ornament colours by flag, tested in this order (a later one wins).
constexpr uint8_t MarkerFlag8 = 0x08, MarkerFlag4 = 0x04, MarkerFlag2 = 0x02, MarkerFlag1 = 0x01;

// Palette entries with a fixed role.
constexpr int TextColorIndex = -6;     // the layout's TextColor, never read from the palette
constexpr int SpecialColorIndex = -8;  // special words
constexpr int DottedColorIndex = -9;   // dotted underline

constexpr TColor ShadedWordColor = 15920601; // red 217, green 237, blue 242
constexpr TColor SilverColor = RgbColor(192, 192, 192);
constexpr int ButtonFaceSystemIndex = 15;
constexpr int ButtonShadowSystemIndex = 16;
constexpr char16_t ArabicIndicZero = 0x0660;
constexpr int PageColorSignCode = 73; // drawn in the page colour, over what it hides
// The ground of the opening pages' panel: the page with this share of the frame colour.
constexpr double PanelGroundTint = 0.06;

const QString TitleWord = QString::fromUtf8("سورة");

// Classes of sign codes: which display option shows them.
enum class SignClass { PauseSign, Point, Punctuation, Other };

constexpr std::array<SignClass, MaxSignCode + 1> SignClasses = [] {
    std::array<SignClass, MaxSignCode + 1> classes{};
    classes.fill(SignClass::Other);
    for (int code : {41, 45, 46, 47, 49, 50, 52, 54, 55, 56})
        classes[std::size_t(code)] = SignClass::PauseSign;
    for (int code : {12, 13, 14, 15, 21, 51, 74, 75, 76})
        classes[std::size_t(code)] = SignClass::Point;
    for (int code : {9, 10, 11, 17, 18, 19, 32, 33, 34, 35, 36, 37, 39, 40, 42, 44, 48, 53, 58, 59, 60, 61, 68,
                     69, 70, 71, 72, 79, 80})
        classes[std::size_t(code)] = SignClass::Punctuation;
    return classes;
}();

// The horizontal scale a word record's TextStretch asks for: 90..99 percent;
// any other value leaves the word as shaped.
double TextStretchScale(const TWordParams &r)
{
    return r.TextStretch >= MinTextStretch && r.TextStretch < 100 ? r.TextStretch / 100.0 : 1.0;
}

// The colour `share` of the way from `from` to `to`, channel by channel.
TColor Blend(TColor from, TColor to, double share, const SystemColorResolver &resolver)
{
    const TColor a = ResolveColor(from, resolver), b = ResolveColor(to, resolver);
    const auto mix = [&](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    return RgbColor(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

int clampToInt(int64_t value)
{
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The text of a symbol font: each 8-bit character at its symbol code point.
QString SymbolText(const QByteArray &characters)
{
    QString text;
    text.reserve(characters.size());
    for (char c : characters)
        text.append(QChar(char16_t(0xF000 + uint8_t(c))));
    return text;
}

enum class BoxKind { Underline, Filled };

// Room an underline leaves between itself and the ink it gives way to.
constexpr double UnderlineGap = 1.5;

// The drawing of one page into a metafile, with the canvas state the drawing
// steps share: the current font (family and size in points) and font colour.
class PageDrawing {
public:
    PageDrawing(TPage &page, TPageMetafile &out, const TRenderContext &context)
        : m_page(page), m_book(*page.OwnerBook), m_layout(*page.Layout), m_out(out), m_context(context),
          m_pageFont(AnsiToWide(m_layout.FontName.text())), m_verseEndText(m_layout.VerseEndText.text()),
          m_family(m_pageFont), m_size(page.TextSize), m_color(m_layout.TextColor)
    {
    }

    void DrawPage();
    // One word entry of line i (from 0), j-th of its line, with its signs:
    // what DrawLine draws for it, without the box or underline around it.
    void DrawSingleWord(int i, int j);

private:
    // Where the drawing is, for error messages.
    struct Position {
        int Line = -1;                      // from 0; -1 outside the lines
        int Word = -1;                      // from 0 within the line; -1 for the title records
        const QByteArray *Text = nullptr;
    };

    [[noreturn]] void fail(const QString &problem) const;

    // Canvas primitives: coordinates go through the page's device conversion.
    // text() draws in the shade of the font colour readable on what lies at
    // (x, y) (ReadableShade); textOn() in the one readable on `background`;
    // textAsIs() in the font colour itself, for shapes that others are drawn
    // on (verse-end ornaments) or that must match the page (sign 73).
    // Texts are condensed towards the word's left edge while a condensed
    // word and its signs are drawn (deviceAt gives their place).
    QPointF deviceAt(int64_t x, int64_t y) const;
    void text(int64_t x, int64_t y, const QString &text);
    void textOn(int64_t x, int64_t y, const QString &text, TColor background);
    void textAsIs(int64_t x, int64_t y, const QString &text);
    void fill(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color);
    void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, TColor color, Qt::PenStyle style);
    void picture(int64_t x, int64_t y, const std::shared_ptr<const TPageMetafile> &picture);
    QColor paint(TColor color) const { return ToQColor(color, m_context.Resolver); }
    QString wide(const QByteArray &text) const { return m_context.Glyphs.Wide(text); }
    // A number in Arabic-Indic digits, or in western ones with UseWesternDigits.
    QString digits(int number) const;
    TColor paletteEntry(int index) const;
    // What lies under a text drawn at (x, y): the last area filled under the
    // centre of its glyphs (or under (x, y) without them), else the backdrop
    // under them, else the page.
    TColor backgroundAt(int64_t x, int64_t y, const TShapedText *shaped = nullptr) const;
    TColor readable(TColor color, TColor background);

    void DrawFrame();
    void DrawOpeningPanel();
    void DrawFooter();
    void DrawMarginGuides();
    void DrawHighlights();
    void DrawLine(int i, int64_t y);
    void DrawWord(int64_t x, int64_t y, const TWordParams &r, const QByteArray &wordText);
    void DrawWordBox(const TWordParams &r, BoxKind kind, Qt::PenStyle style, TColor color,
                     const std::vector<TInkText> &ink = {});
    bool SignShown(const TSignItem &item, const TWordParams &r) const;
    std::vector<TInkText> WordInk(int64_t x, int64_t y, const TWordParams &r, const QByteArray &wordText);
    void DrawSigns(int64_t x, int64_t y, const TWordParams &r, TColor wordColor);
    void DrawVerseMarkerText(int64_t x, int64_t y, const TWordParams &r);
    void DrawBulletAndNumber(int64_t x, int64_t baseline, const TWordParams &r);
    void DrawVerseMarkerPicture(int64_t x, int64_t y, const TWordParams &r);
    void DrawTitleLine(const QByteArray &name);
    void DrawBasmala(int i);
    int OrnamentalBasmalaSizeForLine(const QString &ornament, int designSize) const;
    QRectF basmalaRoom() const;

    TPage &m_page;
    TBook &m_book;
    TLayoutParams &m_layout;
    TPageMetafile &m_out;
    const TRenderContext &m_context;
    const QString m_pageFont;
    const QByteArray m_verseEndText;
    Position m_position;

    QString m_family;
    int m_size;
    TColor m_color;
    // The horizontal condensing of the word being drawn (its TextStretch).
    struct Condensing {
        double Scale = 1;
        int64_t Anchor = 0; // layout x that stays in place
    };
    Condensing m_condensing;

    // Areas filled so far (highlight bands and word boxes), in drawing order.
    struct FilledArea {
        TRect Rect;
        TColor Color;
    };
    std::vector<FilledArea> m_filled;
    // Readable shades already worked out, by (colour, background).
    std::map<std::pair<TColor, TColor>, TColor> m_readable;
    // Whether words get their boxes and underlines (not when a word is drawn alone).
    bool m_wordBoxes = true;
};

void PageDrawing::fail(const QString &problem) const
{
    QString where = QStringLiteral("sura %1, page %2").arg(m_layout.SuraNumber).arg(m_page.PageNumber);
    if (m_position.Line >= 0 && m_position.Word >= 0)
        where += QStringLiteral(", line %1, word %2").arg(m_position.Line + 1).arg(m_position.Word + 1);
    else if (m_position.Line >= 0)
        where += QStringLiteral(", title line");
    if (m_position.Text)
        where += QStringLiteral(" \"%1\"").arg(AnsiToWide(*m_position.Text));
    throw Error(where + QStringLiteral(": ") + problem);
}

QPointF PageDrawing::deviceAt(int64_t x, int64_t y) const
{
    const double deviceX = m_page.ToDeviceX(clampToInt(x));
    const double deviceY = m_page.ToDeviceY(clampToInt(y));
    if (m_condensing.Scale == 1)
        return {deviceX, deviceY};
    const double anchor = m_page.ToDeviceX(clampToInt(m_condensing.Anchor));
    return {anchor + (deviceX - anchor) * m_condensing.Scale, deviceY};
}

void PageDrawing::text(int64_t x, int64_t y, const QString &string)
{
    auto shaped = m_context.Glyphs.Shape(m_family, m_size, string);
    const TColor background = backgroundAt(x, y, shaped.get());
    m_out.DrawText(deviceAt(x, y), std::move(shaped), paint(readable(m_color, background)), m_condensing.Scale);
}

void PageDrawing::textOn(int64_t x, int64_t y, const QString &string, TColor background)
{
    m_out.DrawText(deviceAt(x, y), m_context.Glyphs.Shape(m_family, m_size, string), paint(readable(m_color, background)),
                   m_condensing.Scale);
}

void PageDrawing::textAsIs(int64_t x, int64_t y, const QString &string)
{
    m_out.DrawText(deviceAt(x, y), m_context.Glyphs.Shape(m_family, m_size, string), paint(m_color), m_condensing.Scale);
}

void PageDrawing::fill(int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color)
{
    m_filled.push_back({TRect{clampToInt(left), clampToInt(top), clampToInt(right), clampToInt(bottom)}, color});
    const TRect r = m_page.ToDeviceRect(clampToInt(left), clampToInt(top), clampToInt(right), clampToInt(bottom));
    m_out.FillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)), paint(color));
}

TColor PageDrawing::backgroundAt(int64_t x, int64_t y, const TShapedText *shaped) const
{
    if (m_filled.empty() && !m_context.Backdrop)
        return m_layout.PageColor;
    // The ink of the glyphs drawn at (x, y): its centre is what they lie on.
    const QRectF box = shaped ? shaped->Ink.translated(double(x), double(y)) : QRectF();
    const QPointF probe = box.isEmpty() ? QPointF(double(x), double(y)) : box.center();
    for (auto area = m_filled.rbegin(); area != m_filled.rend(); ++area) {
        const TRect &r = area->Rect;
        if (probe.x() >= r.Left && probe.x() < r.Right && probe.y() >= r.Top && probe.y() < r.Bottom)
            return area->Color;
    }
    if (m_context.Backdrop && !box.isEmpty()) {
        if (const std::optional<TColor> backdrop = m_context.Backdrop(box.toAlignedRect()))
            return *backdrop;
    }
    return m_layout.PageColor;
}

TColor PageDrawing::readable(TColor color, TColor background)
{
    const auto key = std::make_pair(color, background);
    const auto known = m_readable.find(key);
    if (known != m_readable.end())
        return known->second;
    const TColor shade = ReadableShade(color, background, m_context.Resolver);
    m_readable.emplace(key, shade);
    return shade;
}

void PageDrawing::line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, TColor color, Qt::PenStyle style)
{
    m_out.DrawLine(QPoint(m_page.ToDeviceX(clampToInt(x1)), m_page.ToDeviceY(clampToInt(y1))),
                   QPoint(m_page.ToDeviceX(clampToInt(x2)), m_page.ToDeviceY(clampToInt(y2))), paint(color), style);
}

// The picture's size is in screen pixels; the target takes it in device units.
void PageDrawing::picture(int64_t x, int64_t y, const std::shared_ptr<const TPageMetafile> &picture)
{
    if (!picture)
        return;
    const auto toDevice = [](int pixels, int screenDpi, long double scale) {
        return screenDpi > 0 ? RoundToInt(static_cast<long double>(pixels) / screenDpi * 254 * scale) : 0;
    };
    const int width = toDevice(picture->Frame().width(), m_page.ScreenDpiX, m_page.ScaleX);
    const int height = toDevice(picture->Frame().height(), m_page.ScreenDpiY, m_page.ScaleY);
    m_out.DrawPicture(QRect(m_page.ToDeviceX(clampToInt(x)), m_page.ToDeviceY(clampToInt(y)), width, height), picture);
}

TColor PageDrawing::paletteEntry(int index) const
{
    if (index < PaletteFirstIndex || index > PaletteLastIndex)
        fail(QStringLiteral("colour index %1 is outside the palette (%2..%3)")
                 .arg(index).arg(PaletteFirstIndex).arg(PaletteLastIndex));
    return m_book.Palette[std::size_t(index - PaletteFirstIndex)];
}

void PageDrawing::DrawPage()
{
    const QString savedFamily = m_family;
    const int savedSize = m_size;
    const TColor savedColor = m_color;

    if (!m_context.LinesOnly) {
        if (m_layout.ShowDecoFrame) {
            DrawFrame();
            DrawOpeningPanel();
        }
        DrawFooter();
        if (m_layout.ShowMarginGuides)
            DrawMarginGuides();
        DrawHighlights();
    }

    m_page.VerseCounter = m_page.FirstVerse + 1;
    m_page.WordCounter = m_page.FirstWordNumber - 1;
    int64_t y = m_layout.Ascent;
    const bool basmalaLine = m_layout.SuraNumber != 1 && m_layout.SuraNumber != 9;
    for (int i = 0; i < int(m_page.Lines.size()); ++i) {
        const TLine &pageLine = m_page.Lines[std::size_t(i)];
        if (m_page.FirstVerse != 0)
            DrawLine(i, y);
        else if (i == 0)
            DrawTitleLine(pageLine.Text);
        else if (i == 1 && basmalaLine)
            DrawBasmala(i);
        else
            DrawLine(i, y);
        y += m_layout.LinePitch;
    }

    m_family = savedFamily;
    m_size = savedSize;
    m_color = savedColor;
    m_page.Precomposed = true;
}

void PageDrawing::DrawSingleWord(int i, int j)
{
    m_position = {i, j, nullptr};
    if (i < 0 || i >= int(m_page.Lines.size()) || j < 0 || j >= int(m_page.Lines[std::size_t(i)].Words.size()))
        fail(QStringLiteral("there is no such word on the page"));
    const TWordEntry &entry = m_page.Lines[std::size_t(i)].Words[std::size_t(j)];
    m_position.Text = &entry.Text;
    if (!entry.Params)
        fail(QStringLiteral("the word has no record"));
    const TWordParams &r = *entry.Params;
    const int64_t y = int64_t(m_layout.Ascent) + int64_t(i) * m_layout.LinePitch;
    const int64_t x = int64_t(r.X) - (m_layout.UseKashidaShift ? r.KashidaShift : 0);
    m_wordBoxes = false;
    DrawWord(x, y, r, entry.Text);
    DrawSigns(x, y, r, m_page.CurrentWordColor);
    m_condensing = {};
    m_position = {};
}

void PageDrawing::DrawFrame()
{
    const int64_t a = m_book.FrameOverhangX;
    const int64_t b = m_book.FrameOverhangY;
    const auto strip = [&](TFrameStrip which) { return m_context.Decorations.FrameStrips[std::size_t(which)]; };
    picture(-a - FrameTile, -b - FrameTile, strip(TFrameStrip::Left));
    picture(int64_t(m_book.HStripWidth) - a, -b - FrameTile, strip(TFrameStrip::Right));
    picture(-a, -b - FrameTile, strip(TFrameStrip::Top));
    picture(-a, int64_t(m_book.VStripHeight) - b - 2 * FrameTile, strip(TFrameStrip::Bottom));
}

// The ground of the panel, the page tinted with the frame colour, then the
// band of frame tiles down its sides and along its foot, turning at the two
// lower corners; its head is the sura's title band.
void PageDrawing::DrawOpeningPanel()
{
    const std::optional<TOpeningPanel> panel = OpeningPanelOf(m_page, m_layout);
    if (!panel)
        return;
    const QRect &ground = panel->Ground;
    fill(ground.left(), ground.top(), int64_t(ground.left()) + ground.width(), int64_t(ground.top()) + ground.height(),
         Blend(m_layout.PageColor, m_layout.FrameColor, PanelGroundTint, m_context.Resolver));

    const QString savedFamily = m_family;
    const int savedSize = m_size;
    const TColor savedColor = m_color;
    m_family = FrameFontName;
    m_size = PanelTileFontSize;
    m_color = m_layout.FrameColor;
    const double ascent = QFontMetricsF(CanvasFont(FrameFontName, PanelTileFontSize)).ascent();
    // A tile of FrameChars[index] with its top-left corner at (x, y).
    const auto tile = [&](int64_t x, int64_t y, int index) {
        textAsIs(x, y + std::lround(ascent), QString(QChar(char16_t(0xF000 + m_layout.FrameChars[index]))));
    };
    const int64_t left = int64_t(ground.left()) - PanelPitch;
    const int64_t right = int64_t(ground.left()) + ground.width();
    const int64_t foot = int64_t(ground.top()) + ground.height();
    for (int j = 0; j < panel->TilesDown; ++j) {
        tile(left, int64_t(ground.top()) + int64_t(j) * PanelPitch, FrameLeftMiddle);
        tile(right, int64_t(ground.top()) + int64_t(j) * PanelPitch, FrameRightMiddle);
    }
    for (int j = 0; j < panel->TilesAcross; ++j)
        tile(int64_t(ground.left()) + int64_t(j) * PanelPitch, foot, FrameBottomMiddle);
    tile(left, foot, FrameLeftBottomCap);
    tile(right, foot, FrameRightBottomCap);

    m_family = savedFamily;
    m_size = savedSize;
    m_color = savedColor;
}

QString PageDrawing::digits(int number) const
{
    QString text = QString::number(number);
    if (!m_layout.UseWesternDigits) {
        for (QChar &digit : text)
            digit = QChar(char16_t(ArabicIndicZero + digit.digitValue()));
    }
    return text;
}

void PageDrawing::DrawFooter()
{
    const QString savedFamily = m_family;
    const int savedSize = m_size;
    const TColor savedColor = m_color;

    m_color = m_layout.TextColor;
    m_family = FooterFontName;
    m_size = FooterNumberFontSize;
    // Below the frame by the footer height, from the frame's left edge: the
    // design's distances, grown with the footer's size.
    const int64_t frameBottom = int64_t(m_book.VStripHeight) - m_book.FrameOverhangY - FrameTile;
    const int64_t y = frameBottom + int64_t(m_book.FooterTextHeight) * FooterDesignScale;
    const int64_t left = -int64_t(m_book.FrameOverhangX) - FrameTile;
    text(left, y, QStringLiteral("%1/%2").arg(m_page.PageNumber).arg(m_book.Count()));
    text(left + (FrameTile + 4) * FooterDesignScale, y, QStringLiteral("%1. ").arg(m_layout.SuraNumber));
    m_size = FooterSuraNameFontSize;
    if (!m_context.FooterSuraName.isEmpty())
        text(left + (FrameTile + 34) * FooterDesignScale, y, wide(m_context.FooterSuraName));
    // The printed Mushaf page the readers cite, ending at the frame's right edge.
    if (const std::optional<int> printedPage = PrintedPageOf(m_page)) {
        m_size = FooterNumberFontSize;
        const QString number = digits(*printedPage);
        const int64_t right = int64_t(m_book.HStripWidth) - m_book.FrameOverhangX + FrameTile;
        const int64_t width = std::lround(QFontMetricsF(CanvasFont(m_family, m_size)).horizontalAdvance(number));
        text(right - width, y, number);
    }

    m_family = savedFamily;
    m_size = savedSize;
    m_color = savedColor;
}

void PageDrawing::DrawMarginGuides()
{
    const int64_t left = m_layout.LeftGuide;
    const int64_t right = int64_t(m_layout.PageWidth) - m_layout.LeftGuide;
    line(left, 0, left, m_layout.PageHeight, SilverColor, Qt::SolidLine);
    line(right, 0, right, m_layout.PageHeight, SilverColor, Qt::SolidLine);
}

// The verse to highlight gets each of its line spans filled; the words of the
// bookmark, and the words that carry comments, get their boxes filled in a
// darker shade, over the span.
void PageDrawing::DrawHighlights()
{
    m_page.BookmarkRects.clear();
    const int verse = m_page.HighlightVerse;
    const uint32_t ref = m_book.HighlightRef;
    const std::unordered_set<uint32_t> &commented = m_book.CommentedRefs;
    if (verse < 0 && ref == 0 && commented.empty())
        return;

    const int64_t kashida = m_layout.UseKashidaShift;
    const auto band = [&](int64_t top, int64_t left, int64_t right) {
        return TRect{clampToInt(left), clampToInt(top + m_layout.LinePitch - m_layout.LineAbove), clampToInt(right),
                     clampToInt(top + m_layout.LinePitch + m_layout.LineBelow)};
    };
    std::vector<TRect> spans;
    for (const TLine &pageLine : m_page.Lines) {
        bool inSpan = false;
        int64_t left = 0, right = 0, top = 0;
        for (const TWordEntry &entry : pageLine.Words) {
            if (!entry.Params || entry.Params->WordId == 0)
                continue;
            const TWordParams &r = *entry.Params;
            const int64_t x = int64_t(r.X) + r.XShift - (kashida ? r.KashidaShift : 0);
            if (verse >= 0 && r.VerseNumber == verse) {
                left = inSpan ? std::min(left, x) : x;
                right = inSpan ? std::max(right, x + r.Width) : x + r.Width;
                top = inSpan ? top : r.Y;
                inSpan = true;
            }
            if ((ref != 0 && r.Ref == ref) || commented.contains(r.Ref))
                m_page.BookmarkRects.push_back(band(r.Y, x, x + r.Width));
        }
        if (inSpan)
            spans.push_back(band(top, left, right));
    }
    // The band, and the bookmark boxes over it, stand out from the page.
    const SystemColorResolver &resolver = m_context.Resolver;
    const TColor bandColor = ContrastingShade(m_layout.VerseHighlightColor, {{m_layout.PageColor, BandContrast}}, resolver);
    for (const TRect &span : spans)
        fill(span.Left, span.Top, span.Right, span.Bottom, bandColor);
    const TColor darker =
        ContrastingShade(AdjustLightness(bandColor, 20, resolver), {{m_layout.PageColor, BandContrast}}, resolver);
    for (const TRect &box : m_page.BookmarkRects)
        fill(box.Left, box.Top, box.Right, box.Bottom, darker);
}

void PageDrawing::DrawLine(int i, int64_t y)
{
    if (m_layout.ShowLineTops)
        line(m_layout.LeftGuide, y - m_layout.Ascent / 2, m_layout.RightGuide, y - m_layout.Ascent / 2,
             SystemColor(ButtonFaceSystemIndex), Qt::SolidLine);
    if (m_layout.ShowBaselines)
        line(m_layout.LeftGuide, y, m_layout.RightGuide, y, SystemColor(ButtonFaceSystemIndex), Qt::SolidLine);

    const TWordList &words = m_page.Lines[std::size_t(i)].Words;
    for (int j = 0; j < int(words.size()); ++j) {
        const TWordEntry &entry = words[std::size_t(j)];
        ++m_page.WordCounter;
        if (!entry.Params)
            continue;
        m_position = {i, j, &entry.Text};
        const TWordParams &r = *entry.Params;
        const int64_t x = int64_t(r.X) - (m_layout.UseKashidaShift ? r.KashidaShift : 0);
        if (entry.Text != m_verseEndText) {
            DrawWord(x, y, r, entry.Text);
            DrawSigns(x, y, r, m_page.CurrentWordColor);
            m_condensing = {};
        } else if (m_layout.VerseMarkerMode == 1) {
            DrawVerseMarkerPicture(x, y, r);
        } else if (m_layout.VerseMarkerMode == 0 || m_layout.VerseMarkerMode == 2) {
            DrawVerseMarkerText(x, y, r);
        }
    }
    m_position = {};
    m_size = m_page.TextSize;
}

void PageDrawing::DrawWord(int64_t x, int64_t y, const TWordParams &r, const QByteArray &wordText)
{
    m_family = m_pageFont;
    m_size = m_page.TextSize;

    TColor color = r.ColorIndex == TextColorIndex ? m_layout.TextColor : paletteEntry(r.ColorIndex);
    if (m_layout.ShowShadedWords && (r.Flags & ShadedWordFlag))
        DrawWordBox(r, BoxKind::Filled, Qt::SolidLine, ShadedWordColor);

    const bool recitation = m_layout.ShowRecitationWords && (r.Flags & RecitationWordFlag);
    const bool rules = m_layout.ShowTajweedRules || recitation;
    const bool special = m_layout.ShowSpecialWords && (r.Flags & SpecialWordFlag);
    if ((!rules && !special) || (r.ColorIndex == SpecialColorIndex && !m_layout.ShowSpecialWords))
        color = m_layout.TextColor;
    if (!rules && special)
        color = paletteEntry(SpecialColorIndex);
    if (m_layout.ShowHighlightedWords && (r.Flags & HighlightedWordFlag) && !recitation)
        DrawWordBox(r, BoxKind::Filled, Qt::SolidLine, m_layout.HighlightColor);
    if (recitation)
        DrawWordBox(r, BoxKind::Underline, Qt::SolidLine, color, WordInk(x, y, r, wordText));
    if (!rules && !recitation && (r.Flags & DottedWordFlag))
        DrawWordBox(r, BoxKind::Underline, Qt::DotLine, paletteEntry(DottedColorIndex), WordInk(x, y, r, wordText));

    m_color = color;
    m_condensing = {TextStretchScale(r), x};
    text(x + r.XShift, y, wide(wordText));
    m_page.CurrentWordColor = color;
}

// An underline breaks where the ink of the word (`ink`: its text and signs)
// reaches down to it: descenders and marks below the line.
void PageDrawing::DrawWordBox(const TWordParams &r, BoxKind kind, Qt::PenStyle style, TColor color,
                              const std::vector<TInkText> &ink)
{
    if (!m_wordBoxes)
        return;
    const int64_t c = int64_t(r.X) + r.XShift;
    int64_t f = 0;
    int64_t g = m_layout.SpaceWidth / 2 + 1;
    if (m_layout.UseKashidaShift) {
        f = r.KashidaShift;
        g = m_layout.SpaceWidth;
    }
    if (kind == BoxKind::Underline) {
        const int64_t y = int64_t(r.Y) + m_layout.LinePitch + m_layout.LineBelow / 2;
        const int64_t left = c - f - g;
        const int64_t right = c - f + g + r.Width;
        const TColor shade = readable(color, backgroundAt((left + right) / 2, y));
        for (const TLinePiece &piece : UnderlinePieces(double(left), double(right), double(y), ink, UnderlineGap))
            line(std::llround(piece.Left), y, std::llround(piece.Right), y, shade, style);
    } else {
        fill(c - f - g, int64_t(r.Y) + m_layout.LinePitch - m_layout.LineAbove, c - f + g + r.Width + 1,
             int64_t(r.Y) + m_layout.LinePitch + m_layout.LineBelow, color);
    }
}

// Whether a sign of the word is drawn under the display options: by its
// class, and for all but pause signs by the word's template.
bool PageDrawing::SignShown(const TSignItem &item, const TWordParams &r) const
{
    const int code = item.SignCode;
    if (code > MaxSignCode)
        return false;
    switch (SignClasses[std::size_t(code)]) {
    case SignClass::PauseSign: return m_layout.ShowPauseSigns && uint32_t(code) == r.PauseCode;
    case SignClass::Point:
        if (!m_layout.ShowPoints)
            return false;
        break;
    case SignClass::Punctuation:
        if (!m_layout.ShowPunctuation)
            return false;
        break;
    case SignClass::Other: break;
    }
    return item.TemplateMask == 0 || (item.TemplateMask & r.TemplateBit) != 0;
}

// The ink a word draws at (x, y): its text and the signs shown with it.
std::vector<TInkText> PageDrawing::WordInk(int64_t x, int64_t y, const TWordParams &r, const QByteArray &wordText)
{
    std::vector<TInkText> ink;
    ink.push_back({m_context.Glyphs.Shape(m_pageFont, m_page.TextSize, wide(wordText)), QPointF(double(x + r.XShift), double(y))});
    if (!(m_layout.ShowPunctuation || m_layout.ShowPauseSigns || m_layout.ShowPoints) || !r.SignList)
        return ink;
    for (const TSignItem &item : *r.SignList)
        if (SignShown(item, r))
            ink.push_back({m_context.Glyphs.Shape(SignFontName, m_page.SignSize, QString(QChar(SignGlyphCodePoint(item.SignCode)))),
                           QPointF(double(x + r.XShift + item.DX), double(y - m_layout.Ascent + item.DY))});
    return ink;
}

// The marks of a word coloured by a rule take the word's colour, as the whole
// word does in the printed coloured Mushaf; pause signs, points and the codes
// with a colour of their own keep theirs.
void PageDrawing::DrawSigns(int64_t x, int64_t y, const TWordParams &r, TColor wordColor)
{
    if (!(m_layout.ShowPunctuation || m_layout.ShowPauseSigns || m_layout.ShowPoints) || !r.SignList)
        return;
    const QString savedFamily = m_family;
    m_family = SignFontName;
    m_size = m_page.SignSize;
    for (const TSignItem &item : *r.SignList) {
        const int code = item.SignCode;
        if (code > MaxSignCode)
            fail(QStringLiteral("sign code %1 is above %2").arg(code).arg(MaxSignCode));
        if (!SignShown(item, r))
            continue;
        const SignClass signClass = SignClasses[std::size_t(code)];

        switch (signClass) {
        case SignClass::PauseSign: m_color = m_layout.SignColor0; break;
        case SignClass::Point: m_color = m_layout.SignColor1; break;
        case SignClass::Punctuation: m_color = wordColor != m_layout.TextColor ? wordColor : m_layout.SignColor2; break;
        case SignClass::Other: break; // the colour drawn last stays
        }
        switch (code) {
        case 21: m_color = m_layout.SignColor21; break;
        case 68: case 74: case 76: m_color = m_layout.SignColorAlt; break;
        case PageColorSignCode: m_color = m_layout.PageColor; break;
        case 75: m_color = m_page.CurrentWordColor; break;
        case 77: m_color = m_layout.MarkerTextColor; break;
        case 78: m_color = m_layout.MarkerColor4; break;
        default: break;
        }
        const int64_t signX = x + r.XShift + item.DX;
        const int64_t signY = y - m_layout.Ascent + item.DY;
        const QString glyph(QChar(SignGlyphCodePoint(code)));
        if (code == PageColorSignCode)
            textAsIs(signX, signY, glyph);
        else
            text(signX, signY, glyph);
    }
    m_family = savedFamily;
    m_size = m_page.TextSize;
}

void PageDrawing::DrawVerseMarkerText(int64_t x, int64_t y, const TWordParams &r)
{
    m_size = m_page.MarkerSize;
    const int64_t dx = m_book.MarkerGlyphDX;
    const int64_t dy = m_book.MarkerGlyphDY;
    const bool ornament = m_layout.VerseMarkerMode == 2;
    const bool highlighted = m_layout.ShowHighlightedWords && (r.Flags & HighlightedWordFlag);

    // The ornament and its overlays: what the verse number sits on.
    TColor disc = m_layout.PageColor;
    if (ornament) {
        if (m_layout.SimpleBullet) {
            DrawBulletAndNumber(x, y + dy, r);
        } else {
            TColor c = m_layout.MarkerColor;
            if (highlighted)
                c = m_layout.HighlightColor;
            if (r.Flags & MarkerFlag8)
                c = m_layout.MarkerColor8;
            if (r.Flags & MarkerFlag4)
                c = m_layout.MarkerColor4;
            if (r.Flags & MarkerFlag2)
                c = m_layout.MarkerColor2;
            if (r.Flags & MarkerFlag1)
                c = m_layout.MarkerColor1;
            m_color = c;
            textAsIs(x + dx, y + dy, QString(QChar(VerseEndOrnamentGlyph)));
            if (r.Flags & AlternateMarkerFlag) {
                m_color = m_layout.MarkerColor8;
                textAsIs(x + dx, y + dy, QString(QChar(VerseEndOverlayGlyph)));
            }
            if (highlighted) {
                m_color = m_layout.MarkerColor;
                textAsIs(x + dx, y + dy, QString(QChar(VerseEndOverlayGlyph)));
            }
            disc = m_color;
        }
    }
    if (!m_layout.SimpleBullet) {
        m_color = m_layout.MarkerTextColor;
        text(x + dx, y + dy, wide(m_verseEndText));
    }
    if (ornament && !m_layout.SimpleBullet) {
        QString number = wide(r.VerseNumberText.text());
        int numberWidth = r.NumberWidths & 0xFF;
        if (m_layout.UseWesternDigits) {
            number = QString::number(r.VerseNumber);
            numberWidth = r.NumberWidths >> 8;
        }
        m_color = m_layout.VerseNumberColor;
        textOn(x + (int64_t(m_layout.MarkerWidth) - numberWidth) / 2, y + dy, number, disc);
    }
}

// Without the ornament the verse number stands alone by its bullet: in text-
// sized digits (Arabic-Indic, or western with UseWesternDigits), centred on
// the marker's place. The bullet, a dot smaller than the digits, goes on their
// right, between the verse and its number, level with the middle of the
// digits, so that it does not fall between them.
void PageDrawing::DrawBulletAndNumber(int64_t x, int64_t baseline, const TWordParams &r)
{
    const QString number = digits(r.VerseNumber);
    const QString savedFamily = m_family;
    const QFontMetricsF digits(CanvasFont(BulletNumberFontName, m_size));
    const int64_t numberX = x + (int64_t(m_layout.MarkerWidth) - std::lround(digits.horizontalAdvance(number))) / 2;
    const QRectF numberInk = digits.tightBoundingRect(number).translated(double(numberX), double(baseline));

    const QString bullet = QString(QChar(SimpleBulletGlyph));
    const QRectF bulletInk = QFontMetricsF(CanvasFont(m_pageFont, m_size)).tightBoundingRect(bullet);
    const double gap = numberInk.height() / 4;
    m_family = m_pageFont;
    m_color = SystemColor(ButtonShadowSystemIndex);
    textAsIs(std::lround(numberInk.right() + gap - bulletInk.left()),
             std::lround(numberInk.center().y() - bulletInk.center().y()), bullet);

    m_family = BulletNumberFontName;
    m_color = m_layout.VerseNumberColor;
    text(numberX, baseline, number);
    m_family = savedFamily;
}

void PageDrawing::DrawVerseMarkerPicture(int64_t x, int64_t y, const TWordParams &r)
{
    const auto &marker = (r.Flags & MarkerFlag1) ? m_context.Decorations.MarkerPictureA
                                                 : m_context.Decorations.MarkerPictureB;
    const int64_t width = marker ? marker->Frame().width() : 0;
    picture(x + (int64_t(m_layout.MarkerWidth) - width) / 2, y - m_layout.MarkerHeight / 2, marker);
}

void PageDrawing::DrawTitleLine(const QByteArray &name)
{
    const int64_t y = int64_t(m_book.TitleTop) + (int64_t(m_book.HeaderBandHeight()) + m_book.TitleBottom - m_book.TitleTop) / 2;
    const TWordParams *titleWord = m_book.TitleWordRecord();
    if (!titleWord)
        return;

    const QByteArray titleText = WideToAnsi(TitleWord);
    m_position = {0, -1, &titleText};
    m_color = m_layout.TitleColor;
    text(titleWord->X, y, TitleWord);
    DrawSigns(titleWord->X, y, *titleWord, m_layout.TitleColor);
    if (const TWordParams *suraName = m_book.SuraNameRecord()) {
        m_position = {0, -1, &name};
        m_color = m_layout.TitleColor;
        text(suraName->X, y, wide(name));
        DrawSigns(suraName->X, y, *suraName, m_layout.TitleColor);
    }
    m_position = {};

    const bool western = m_layout.UseWesternDigits;
    const TWordParams *right = western && m_book.RightNumberWesternRecord() ? m_book.RightNumberWesternRecord()
                                                                             : m_book.RightNumberRecord();
    const TWordParams *left = western && m_book.LeftNumberWesternRecord() ? m_book.LeftNumberWesternRecord()
                                                                           : m_book.LeftNumberRecord();
    m_color = m_layout.VerseNumberColor;
    m_size = m_page.MarkerSize;
    if (right) {
        text(right->X, right->Y, wide(right->VerseNumberText.text()));
        if (left)
            text(left->X, right->Y, wide(left->VerseNumberText.text()));
    }
    m_size = m_page.TextSize;
}

void PageDrawing::DrawBasmala(int i)
{
    const TLine &basmala = m_page.Lines[std::size_t(i)];
    const int64_t y = m_book.HeaderBandHeight() + RoundToInt(m_layout.LineAbove * 0.2L);
    // A way's own basmala, written otherwise than the ornament, is drawn as
    // verse words, signs and all, on the basmala's baseline.
    const auto ownWord = [](const TWordEntry &word) { return word.Params && (word.Params->Flags & OwnBasmalaWordFlag); };
    if (std::any_of(basmala.Words.begin(), basmala.Words.end(), ownWord)) {
        DrawLine(i, y + m_layout.BasmalaOffsetY);
        return;
    }
    m_color = m_layout.BasmalaColor;
    const QString savedFamily = m_family;
    const int savedSize = m_size;
    QPointF at((int64_t(m_layout.PageWidth) - m_layout.BasmalaWidth) / 2, y + m_layout.BasmalaOffsetY);
    QString string = wide(basmala.Text);
    if (m_layout.OrnamentalBasmala) {
        m_family = OrnamentalBasmalaFontName;
        string = SymbolText(m_layout.BasmalaGlyphs.text());
        const int designSize = OrnamentalBasmalaSize(m_size);
        m_size = OrnamentalBasmalaSizeForLine(string, designSize);
        if (m_size != designSize) {
            // Grown about the centre of its ink across, and set in the middle of its room.
            const QRectF design = QFontMetricsF(CanvasFont(m_family, designSize)).tightBoundingRect(string);
            const QRectF grown = QFontMetricsF(CanvasFont(m_family, m_size)).tightBoundingRect(string);
            at.rx() += design.center().x() - grown.center().x();
            at.ry() = basmalaRoom().center().y() - grown.center().y();
        }
    }
    text(std::lround(at.x()), std::lround(at.y()), string);
    m_family = savedFamily;
    m_size = savedSize;
}

// The ornamental basmala fills its line as a text line does: its ink at least
// as tall as a line box (LineAbove + LineBelow). It grows from the design size
// no further than the text block is wide and the room between the title band
// and the next line's box is high.
int PageDrawing::OrnamentalBasmalaSizeForLine(const QString &ornament, int designSize) const
{
    const QRectF design = QFontMetricsF(CanvasFont(OrnamentalBasmalaFontName, designSize)).tightBoundingRect(ornament);
    const double lineBox = int64_t(m_layout.LineAbove) + m_layout.LineBelow;
    if (design.height() <= 0 || design.width() <= 0 || design.height() >= lineBox)
        return designSize;
    double grow = lineBox / design.height();
    const double blockWidth = int64_t(m_layout.RightGuide) - m_layout.LeftGuide;
    if (blockWidth > 0)
        grow = std::min(grow, blockWidth / design.width());
    const QRectF room = basmalaRoom();
    if (room.height() > 0)
        grow = std::min(grow, room.height() / design.height());
    // The largest whole size within those bounds.
    int size = std::max(designSize, int(std::floor(designSize * grow)));
    while (size > designSize) {
        const QRectF ink = QFontMetricsF(CanvasFont(OrnamentalBasmalaFontName, size)).tightBoundingRect(ornament);
        if ((blockWidth <= 0 || ink.width() <= blockWidth) && (room.height() <= 0 || ink.height() <= room.height()))
            break;
        --size;
    }
    return size;
}

// Between the bottom of the title band and the top of the box of the line
// after the basmala's, across the text block. A sura that opens lower on its
// page has its title and basmala lower: the room goes down with the line the
// basmala's baseline (BasmalaOffsetY) falls on.
QRectF PageDrawing::basmalaRoom() const
{
    const int64_t pitch = std::max<int64_t>(1, m_layout.LinePitch);
    const int64_t baseline = m_book.HeaderBandHeight() + RoundToInt(m_layout.LineAbove * 0.2L) + m_layout.BasmalaOffsetY;
    const int64_t line = std::max<int64_t>(1, std::llround(double(baseline - m_layout.Ascent) / double(pitch)));
    const double shift = double((line - 1) * pitch);
    const double top = m_book.HeaderBandHeight() + shift;
    const double bottom = int64_t(m_layout.Ascent) + 2 * pitch - m_layout.LineAbove + shift;
    return QRectF(QPointF(m_layout.LeftGuide, top), QPointF(m_layout.RightGuide, bottom));
}

// Restores what drawing a page changes on it, also when the drawing fails.
class PageModeGuard {
public:
    explicit PageModeGuard(TPage &page) : m_page(page) {}
    ~PageModeGuard()
    {
        const TBook *book = m_page.OwnerBook;
        m_page.Canvas = book ? book->ComposeCanvas : nullptr;
        if (book)
            m_page.SetDeviceMetrics(book->ComposeDpiX, book->ComposeDpiY, 0, 0);
        m_page.ScaledMode = false;
        m_page.OriginX = 0;
        m_page.OriginY = 0;
    }
    PageModeGuard(const PageModeGuard &) = delete;
    PageModeGuard &operator=(const PageModeGuard &) = delete;

private:
    TPage &m_page;
};

} // namespace

namespace {

// Puts the page in scaled mode on a reference device of the canvas
// resolution, with its origin at (originX, originY).
void SetCanvasMode(TPage &page, int originX, int originY)
{
    // The metafile's reference device is the canvas itself: 96 dots per inch.
    page.Canvas = nullptr;
    page.SetDeviceMetrics(CanvasDpi, CanvasDpi, 0, 0);
    page.ScreenDpiX = CanvasDpi;
    page.ScreenDpiY = CanvasDpi;
    page.OriginX = originX;
    page.OriginY = originY;
    page.ScaledMode = true;
}

} // namespace

void DrawPageTo(TPage &page, TPageMetafile &canvas, int originX, int originY, const TRenderContext &context)
{
    if (!page.OwnerBook || !page.Layout)
        throw Error(QStringLiteral("page %1 belongs to no book").arg(page.PageNumber));
    PageModeGuard guard(page);
    SetCanvasMode(page, originX, originY);
    PageDrawing(page, canvas, context).DrawPage();
}

void DrawPageWordTo(TPage &page, int line, int word, TPageMetafile &canvas, int originX, int originY,
                    const TRenderContext &context)
{
    if (!page.OwnerBook || !page.Layout)
        throw Error(QStringLiteral("page %1 belongs to no book").arg(page.PageNumber));
    PageModeGuard guard(page);
    SetCanvasMode(page, originX, originY);
    PageDrawing(page, canvas, context).DrawSingleWord(line, word);
}

} // namespace lumora
