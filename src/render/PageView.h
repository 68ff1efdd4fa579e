#pragma once
// TPageView: what the main window holds to show the pages of a sura, and the
// operations on it: opening a sura, preparing the frame and the title
// decoration, drawing the page into the page metafile, composing the screen
// image, and mapping a screen position to the word under it. The viewer window
// and the command-line tool share it, so a page exported or rendered without a
// window is the page the window shows.
//
// A printed page may hold the end of one sura and the start of the next, or
// several short suras: the page shown is drawn whole, the neighbouring suras'
// lines (with their titles and basmalas) read from their own page files in the
// archive, once per printed page while the sura is open. Page turns, verse
// highlights and the footer follow the open sura alone.
//
// Ownership: the view owns the book (with its pages), the neighbouring suras'
// books, the recorded page, the screen and header images, the frame strips and
// the glyph cache. The layout state, the archive and the callbacks are the
// owner's; the archive and the layout state must outlive the view.
//
// Units: layout units for the page; screen pixels (the logical pixels the
// mouse reports) for ViewScale, PageOrigin and the display size. The screen
// image holds screen pixels x device pixel ratio.
//
// Errors (lumora::Error) come from the archive, the page-file reader and the
// page drawing; ShowPage clears PageBusy whether or not the drawing succeeds,
// and keeps the previous screen image when it fails.

#include "document/CanvasFont.h"
#include "document/ColorLightness.h"
#include "document/GlyphCache.h"
#include "document/HitTest.h"
#include "document/LayoutFile.h"
#include "document/NeighbourPages.h"
#include "document/PageDecorations.h"
#include "document/PageMetafile.h"
#include "document/PageParserBase.h"
#include "document/ScreenComposer.h"
#include "document/SuraOpening.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumora {

class TArchive;
class TProgressControl;

// Largest screen side the view accepts, in device pixels.
constexpr int MaxScreenSide = 8192;

// The page shown as drawn: the open sura's page with the neighbouring suras'
// parts of its printed page, and where a title decoration lies behind it.
struct TRecordedPage {
    TPageMetafile Metafile; // in layout units
    // The TitleTop of each sura opening on the page (layout units from the
    // page top): the top of its title decoration.
    std::vector<int> HeaderOffsetsY;
};

// Everything the screen of one page is composed from, copied out of the view,
// so that another thread can compose it while the view goes on.
struct TPageScreen {
    QSize DevicePixels;
    qreal DevicePixelRatio = 1.0;
    QColor PageColor;
    QPoint Origin;                   // of the page, in screen pixels
    QSize Display;                   // of the page, in screen pixels
    QImage Header;                   // the title decoration
    std::vector<int> HeaderOffsetsY; // where it lies, in screen pixels below the origin
    TPageMetafile Page;
};

// A word of a neighbouring sura: that sura and its page that shows the word.
struct TNeighbourHit {
    int Sura = 0;
    int PageIndex = 0;
};

class TPageView {
public:
    explicit TPageView(LayoutState &layouts);
    TPageView(const TPageView &) = delete;
    TPageView &operator=(const TPageView &) = delete;

    // The screen the pages are composed for: its size in device pixels, its
    // device pixel ratio (device pixels per screen pixel) and its horizontal
    // dots per inch in screen pixels. Makes ScreenBitmap of that many device
    // pixels and sets PageHeightPercent from the size in screen pixels; the
    // title decoration keeps its size until PrepareDecorations. Throws
    // lumora::Error for a side outside 1..MaxScreenSide or a ratio outside 1..8.
    void SetScreen(QSize devicePixels, qreal devicePixelRatio = 1.0, int screenDpiX = CanvasDpi);
    // The screen in screen pixels.
    QSize Screen() const { return m_screen; }
    qreal DevicePixelRatio() const { return m_devicePixelRatio; }

    // Where sura data and decoration pictures come from; set by the owner.
    const TArchive *Archive = nullptr;
    QString DataFolder;
    // Shows a message to the user ("Can not read: ..."); may be empty.
    std::function<void(const QString &message)> ReportMessage;
    // Puts a copy of the composed screen on view (the window's MainViewer); may be empty.
    std::function<void(const QImage &screen)> Display;
    SystemColorResolver Resolver = ClassicSystemColor;

    // The open sura (book, page shown, its index, the page file's record).
    TOpenedSura Sura;
    TPageParserBase PageParser;
    TRecordedPage RecordedPage;   // the page shown
    QImage ScreenBitmap;          // the whole screen
    QImage HeaderBitmap;          // the title decoration
    QPoint PageMargin{0, 0};
    int PageHeightPercent = 80;
    double ViewScale = 0;         // layout units per screen pixel
    QPoint PageOrigin;            // screen position of the page's top-left corner
    bool PageBusy = false;
    TPageDecorations Decorations;
    TGlyphCache Glyphs;

    TLayoutParams &Layout() { return m_layouts.Layout; }
    const TLayoutParams &Layout() const { return m_layouts.Layout; }

    // Opens sura `sura` of the archive into a new book (set up, frame and title
    // decoration prepared, page file read) and selects page restorePageIndex,
    // lowered to the last page. The neighbouring suras read for the sura
    // open before are dropped. Throws when no archive is set, while a page is
    // being drawn (a handler of Display must not drop the book being shown),
    // and the errors of the archive and the reader; the sura shown, its page
    // and the layout record then stay as they were.
    void OpenSura(int sura, int way, int restorePageIndex = 0, TProgressControl *progress = nullptr);

    // Records the frame strips of the book and rebuilds the title decoration at
    // the current display size. Done when a sura opens and when the theme
    // changes. Nothing happens without a book.
    void PrepareDecorations();

    // The size of the shown page in screen pixels; sets ViewScale.
    QSize DisplaySize();

    // Makes page `index` of the book the page shown (without drawing it).
    // Throws "List index out of bounds (i)" outside the book.
    void SelectPage(int index);

    // Draws the page shown, whole, into RecordedPage and composes
    // ScreenBitmap; when display is set, hands the screen to Display. Nothing
    // happens without a page shown. A neighbouring sura's page file that
    // cannot be read goes to ReportMessage, once, and the page is drawn
    // without it.
    void ShowPage(bool display);

    // Fills the screen with the page colour, draws the title decorations of
    // the recorded page and plays its metafile at the page's place.
    void ComposeScreen();

    // Draws page `index` of the book, whole, into a metafile of its own and
    // returns it with what composing its screen takes, leaving the page shown,
    // its recording and the screen image as they are. Throws "List index out
    // of bounds (i)" outside the book, and the errors of the page drawing.
    TPageScreen RecordPageScreen(int index);

    // The word of the open sura under a screen position of the page shown, or none.
    std::optional<THit> HitTestAt(QPointF screen) const;
    // The neighbouring sura whose word (not a verse end) lies under a screen
    // position of the page shown, with its page; none elsewhere.
    std::optional<TNeighbourHit> NeighbourHitAt(QPointF screen) const;

private:
    // Draws page `index` of the book, with the neighbouring suras' parts of
    // its printed page (listed in `drawn`).
    TRecordedPage recordPage(TPage &page, int index, std::vector<const TNeighbourPage *> &drawn);
    void prepareDecorations(TBook &book);
    void restoreDecorations();
    using Backdrop = std::function<std::optional<TColor>(const QRect &box)>;
    // Draws a neighbouring sura's part of the printed page over the page.
    void recordNeighbour(TNeighbourPage &neighbour, TPageMetafile &page, const Backdrop &backdrop);
    // The colour of the title decoration most of a box of the page (layout
    // units) lies on, when the box meets one of the decorations at those
    // offsets; otherwise nothing. The page drawing makes titles readable on it.
    std::optional<TColor> titleBackdrop(const QRect &box, const std::vector<int> &headerOffsetsY);
    // Screen pixels from the page top for layout units.
    int toScreenY(int layoutY) const;

    LayoutState &m_layouts;
    TNeighbourPages m_neighbours;
    // The neighbours drawn on the recorded page, and the open sura's page they
    // were drawn with: a page selected since (and not drawn) has none.
    std::vector<const TNeighbourPage *> m_shownNeighbours;
    const TPage *m_shownNeighboursOf = nullptr;
    int m_drawing = 0; // ShowPage calls running
    QSize m_screen;
    qreal m_devicePixelRatio = 1.0;
    int m_screenDpiX = CanvasDpi;
};

} // namespace lumora
