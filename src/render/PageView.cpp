/*
 * Implements TPageView: SetScreen sizes the screen image, OpenSura reads a sura into a separate
 * TOpenedSura, SelectPage picks a page, ShowPage records that page with its neighbouring suras'
 * lines and composes ScreenBitmap. OpenSura swaps the new sura in only once it is complete, and on
 * failure puts back the layout record and the old book's decorations. DisplaySize recomputes
 * ViewScale on every call, and toScreenY, titleBackdrop and the hit tests read that value, so
 * callers refresh it first. m_shownNeighbours holds pointers into m_neighbours' storage and is
 * tied to the page it was drawn with through m_shownNeighboursOf.
 */
#include "render/PageView.h"

#include "foundation/Error.h"
#include "foundation/Utils.h"
#include "catalogue/SuraCatalogue.h"
#include "document/Archive.h"
#include "document/DrawingColor.h"
#include "document/FramePainter.h"
#include "document/PageRenderer.h"
#include "document/TitleDecoration.h"

#include <QScopeGuard>

#include <cmath>

namespace lumora {

namespace {

// SetScreen rejects any device pixel ratio above this.
constexpr qreal MaxDevicePixelRatio = 8;

} // namespace

TPageView::TPageView(LayoutState &layouts) : m_layouts(layouts) {}

void TPageView::SetScreen(QSize devicePixels, qreal devicePixelRatio, int screenDpiX)
{
    // Both sides are checked in device pixels, before the division by the ratio.
    if (devicePixels.width() < 1 || devicePixels.height() < 1 || devicePixels.width() > MaxScreenSide
        || devicePixels.height() > MaxScreenSide)
        throw Error(QStringLiteral("screen size %1x%2 is outside 1..%3 on a side")
                        .arg(devicePixels.width()).arg(devicePixels.height()).arg(MaxScreenSide));
    // Written as a negated range test so that a NaN ratio, for which both comparisons are false,
    // is rejected too.
    if (!(devicePixelRatio >= 1 && devicePixelRatio <= MaxDevicePixelRatio))
        throw Error(QStringLiteral("device pixel ratio %1 is outside 1..%2").arg(devicePixelRatio).arg(MaxDevicePixelRatio));
    // For example, 2560x1600 device pixels at ratio 2 give 1280x800 screen pixels; toSize rounds
    // fractions to the nearest pixel.
    m_screen = (QSizeF(devicePixels) / devicePixelRatio).toSize();
    m_devicePixelRatio = devicePixelRatio;
    // A zero or negative dpi falls back to CanvasDpi.
    m_screenDpiX = screenDpiX > 0 ? screenDpiX : CanvasDpi;
    ScreenBitmap = MakeScreenImage(devicePixels, devicePixelRatio);
    PageHeightPercent = PageHeightPercentFor(m_screen);
}

void TPageView::OpenSura(int sura, int way, int restorePageIndex, TProgressControl *progress)
{
    if (!Archive)
        throw Error(QStringLiteral("no way archive is open"));
    // m_drawing is above zero only while ShowPage runs, for example when a Display handler calls
    // back into OpenSura; dropping the book then would free the page being drawn.
    if (m_drawing > 0)
        throw Error(QStringLiteral("sura %1 cannot be opened while a page is being drawn").arg(sura));
    // The new sura is read beside the one shown, which stays until the new
    // one is complete; the reader writes the layout record, which is put back
    // together with the decorations when it fails.
    const TLayoutParams layoutBefore = Layout();
    TOpenedSura opened;
    // The callback lets the opening prepare decorations for the new book before that book becomes
    // Sura.
    TSuraOpenContext context{*Archive, Layout(), PageParser, progress, 0,
                             [this](TBook &book) { prepareDecorations(book); }};
    try {
        lumora::OpenSura(context, sura, way, restorePageIndex, opened);
    } catch (...) {
        // Sura still holds the old book here, so restoreDecorations rebuilds the shown book's
        // decorations, and the rethrow reports the opening's own error.
        Layout() = layoutBefore;
        restoreDecorations();
        throw;
    }
    // The neighbour pointers are cleared before m_neighbours is cleared, so nothing is left
    // pointing into cleared storage, and NeighbourHitAt finds none until the next ShowPage.
    Sura = std::move(opened);
    m_shownNeighbours.clear();
    m_shownNeighboursOf = nullptr;
    m_neighbours.Clear();
}

void TPageView::restoreDecorations()
{
    try {
        PrepareDecorations();
    } catch (const Error &) {
        // The error of the failed opening is the one to report; the page
        // shown keeps whatever decorations could be made again.
    }
}

void TPageView::PrepareDecorations()
{
    if (Sura.Book)
        prepareDecorations(*Sura.Book);
}

void TPageView::prepareDecorations(TBook &book)
{
    // The frame strips are recorded even without an archive; only the title decoration needs the
    // archive.
    PrepareFrame(book, Layout(), Decorations, Glyphs, Resolver);
    if (!Archive)
        return;
    const QSize display = DisplaySize();
    const TLayoutParams &layout = Layout();
    // This scales the header band from layout units to screen pixels: a band of 300 on a page 1200
    // high shown 900 pixels high gives 225. The 64-bit product avoids overflow, and a PageHeight
    // of zero gives a band of 0.
    const int band = layout.PageHeight > 0
                         ? int(int64_t(book.HeaderBandHeight()) * display.height() / layout.PageHeight)
                         : 0;
    const TTitleImages images = LoadTitleImages(*Archive, DataFolder, ReportMessage);
    BuildTitleDecoration(HeaderBitmap, images, display.width(), band, MillimetresToPixelsX(m_screenDpiX, 1),
                         ToQColor(layout.PageColor, Resolver), m_devicePixelRatio);
}

QSize TPageView::DisplaySize()
{
    const TDisplaySize size = lumora::DisplaySize(PageHeightPercent, m_screen, Layout());
    // Every caller of DisplaySize also refreshes ViewScale as a side effect.
    ViewScale = size.ViewScale;
    return QSize(size.Width, size.Height);
}

void TPageView::SelectPage(int index)
{
    // Without a book this throws for any index.
    if (!Sura.Book)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    // The page is fetched before either field is written, so if PageAt throws, the selection stays
    // as it was.
    TPage *page = Sura.Book->PageAt(index);
    Sura.PageIndex = index;
    Sura.Page = page;
}

void TPageView::ShowPage(bool display)
{
    // Counted while it runs; the busy flag clears when it ends, normally or not.
    ++m_drawing;
    // The guard runs on the early return and on an exception alike.
    const auto drawn = qScopeGuard([this] {
        --m_drawing;
        PageBusy = false;
    });
    if (!Sura.Page)
        return;
    // RecordedPage and the shown neighbours change only after recordPage returns, so a failed
    // drawing keeps the previous ones.
    std::vector<const TNeighbourPage *> drawnNeighbours;
    RecordedPage = recordPage(*Sura.Page, Sura.PageIndex, drawnNeighbours);
    m_shownNeighbours = std::move(drawnNeighbours);
    m_shownNeighboursOf = Sura.Page;

    // ComposeScreen recomputes the display size and PageOrigin, which the hit tests use
    // afterwards.
    ComposeScreen();
    if (display && Display)
        Display(ScreenBitmap);
}

TRecordedPage TPageView::recordPage(TPage &page, int index, std::vector<const TNeighbourPage *> &drawn)
{
    TLayoutParams &layout = Layout();
    // This writes the shared layout record, so ShowBackground stays 0 after the recording.
    layout.ShowBackground = 0;

    std::vector<TNeighbourPage> noNeighbours;
    // Without an archive or a book, an empty local list stands in, and no neighbours are drawn.
    std::vector<TNeighbourPage> &neighbours =
        Archive && Sura.Book ? m_neighbours.Of(*Archive, layout, Sura.SuraInfo.SuraNumber, *Sura.Book, index,
                                               ReportMessage)
                             : noNeighbours;
    // The metafile holds the page plus a margin on each side: a PageWidth of 1000 with a margin x
    // of 20 gives a width of 1040.
    TRecordedPage recorded{TPageMetafile(QSize(2 * PageMargin.x() + layout.PageWidth, 2 * PageMargin.y() + layout.PageHeight)),
                           {}};
    // Only page 0 of a book carries its title, so the open sura and each neighbour add their
    // TitleTop only at their page 0.
    if (index == 0 && Sura.Book)
        recorded.HeaderOffsetsY.push_back(Sura.Book->TitleTop);
    for (const TNeighbourPage &neighbour : neighbours)
        if (neighbour.PageIndex == 0)
            recorded.HeaderOffsetsY.push_back(neighbour.Book->TitleTop);

    const int sura = layout.SuraNumber;
    TRenderContext context{Decorations, Glyphs, Resolver};
    // Sura numbers outside 1..SuraCount get an empty footer name.
    context.FooterSuraName = sura >= 1 && sura <= SuraCount ? SuraName(sura) : QByteArray();
    // The lambda captures a copy of the offsets because `recorded` is moved out when it is
    // returned.
    if (!recorded.HeaderOffsetsY.empty() && !HeaderBitmap.isNull())
        context.Backdrop = [this, offsets = recorded.HeaderOffsetsY](const QRect &box) {
            return titleBackdrop(box, offsets);
        };
    DrawPageTo(page, recorded.Metafile, PageMargin.x(), PageMargin.y(), context);
    // Neighbours are drawn after the open sura's page, over it, with the same backdrop.
    for (TNeighbourPage &neighbour : neighbours) {
        recordNeighbour(neighbour, recorded.Metafile, context.Backdrop);
        // These pointers refer to elements of m_neighbours' storage and stay valid only until it
        // is cleared.
        drawn.push_back(&neighbour);
    }
    return recorded;
}

TPageScreen TPageView::RecordPageScreen(int index)
{
    if (!Sura.Book)
        throw Error(QStringLiteral("List index out of bounds (%1)").arg(index));
    std::vector<const TNeighbourPage *> drawn;
    TRecordedPage recorded = recordPage(*Sura.Book->PageAt(index), index, drawn);
    TPageScreen screen;
    // Refreshing ViewScale is needed before toScreenY converts the offsets.
    const QSize display = DisplaySize();
    screen.DevicePixels = ScreenBitmap.size();
    screen.DevicePixelRatio = m_devicePixelRatio;
    screen.PageColor = ToQColor(Layout().PageColor, Resolver);
    screen.Origin = PageOriginFor(m_screen, display);
    screen.Display = display;
    // The header image is copied only when a title lies on this page.
    if (!recorded.HeaderOffsetsY.empty())
        screen.Header = HeaderBitmap;
    for (const int top : recorded.HeaderOffsetsY)
        screen.HeaderOffsetsY.push_back(toScreenY(top));
    screen.Page = std::move(recorded.Metafile);
    return screen;
}

// Drawn with the open sura's layout and options, its own header values, and
// without anything that belongs to the page as a whole (frame, footer,
// highlights), which the open sura's page has drawn already.
void TPageView::recordNeighbour(TNeighbourPage &neighbour, TPageMetafile &page, const Backdrop &backdrop)
{
    neighbour.FollowLayout(Layout());
    TRenderContext context{Decorations, Glyphs, Resolver};
    context.Backdrop = backdrop;
    context.LinesOnly = true;
    DrawPageTo(neighbour.Page(), page, PageMargin.x(), PageMargin.y(), context);
}

void TPageView::ComposeScreen()
{
    const QSize display = DisplaySize();
    PageOrigin = PageOriginFor(m_screen, display);
    std::vector<int> headerOffsets;
    for (const int top : RecordedPage.HeaderOffsetsY)
        headerOffsets.push_back(toScreenY(top));
    lumora::ComposeScreen(ScreenBitmap, ToQColor(Layout().PageColor, Resolver), PageOrigin, display, &HeaderBitmap,
                          headerOffsets, RecordedPage.Metafile);
}

// A title band starts at its sura's TitleTop: at the page top for a sura that
// opens a page, lower down for one that starts in the middle of it.
int TPageView::toScreenY(int layoutY) const
{
    // For example, layoutY 600 at a ViewScale of 1.5 gives 400; a ViewScale of zero or below gives
    // 0.
    return ViewScale > 0 ? int(std::lround(layoutY / ViewScale)) : 0;
}

std::optional<TColor> TPageView::titleBackdrop(const QRect &box, const std::vector<int> &headerOffsetsY)
{
    if (HeaderBitmap.isNull())
        return std::nullopt;
    // Called only for its effect on ViewScale.
    DisplaySize();
    if (ViewScale <= 0)
        return std::nullopt;
    // Layout units to device pixels of the header image.
    const qreal ratio = HeaderBitmap.devicePixelRatio();
    // For example, a ratio of 2 at a ViewScale of 1.5 gives 1.333 image pixels per layout unit.
    const qreal toPixels = ratio / ViewScale;
    for (const int top : headerOffsetsY) {
        // The box is shifted by the page margin, scaled, then moved up by that decoration's top,
        // so the rectangle lies in that decoration's image; the first offset that yields a colour
        // wins.
        const QRectF pixels((box.left() + PageMargin.x()) * toPixels,
                            (box.top() + PageMargin.y()) * toPixels - toScreenY(top) * ratio, box.width() * toPixels,
                            box.height() * toPixels);
        if (const std::optional<QColor> colour = DominantColour(HeaderBitmap, pixels.toAlignedRect()))
            return RgbColor(colour->red(), colour->green(), colour->blue());
    }
    return std::nullopt;
}

std::optional<THit> TPageView::HitTestAt(QPointF screen) const
{
    if (!Sura.Page)
        return std::nullopt;
    // PageOrigin and ViewScale are those of the last ComposeScreen and DisplaySize calls.
    const QPoint at = ScreenToLayout(screen, PageOrigin, ViewScale);
    return HitTest(*Sura.Page, Layout(), at.x(), at.y());
}

std::optional<TNeighbourHit> TPageView::NeighbourHitAt(QPointF screen) const
{
    // After a SelectPage without a ShowPage, the neighbours belong to another page, so nothing is
    // reported.
    if (!Sura.Page || Sura.Page != m_shownNeighboursOf)
        return std::nullopt;
    const QPoint at = ScreenToLayout(screen, PageOrigin, ViewScale);
    for (const TNeighbourPage *neighbour : m_shownNeighbours) {
        const TLayoutParams &layout = *neighbour->Layout;
        const std::optional<THit> hit = HitTest(neighbour->Page(), layout, at.x(), at.y());
        // A hit on a verse-end mark is skipped; the first neighbour in drawing order with a word
        // hit wins.
        if (hit && hit->Text != layout.VerseEndText.text())
            return TNeighbourHit{neighbour->Sura, neighbour->PageIndex};
    }
    return std::nullopt;
}

} // namespace lumora
