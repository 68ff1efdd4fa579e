/*
 * Turns the graph canvas's drawing calls into the records of an enhanced metafile through libEMF's
 * GDI-style calls. Begin opens the output file, starts a metafile device context on it whose frame
 * matches the picture's size, and fills the background. Box, DottedBox, Lines and Text each create
 * a pen, brush or font for one call and let it go afterwards. End closes the context and the file
 * and reports any write failure. The file and the context stay open together from Begin to End;
 * Abandon closes both whenever a picture is dropped, from the destructor or from a repeated Begin.
 */
#include "predication/EmfCanvas.h"

#include "foundation/Error.h"

#include <QFile>
#include <QSizeF>

#include <libEMF/emf.h>

#include <type_traits>

namespace lumora {

// The header holds the context as a plain unsigned int without libEMF's types; this stops the
// build if libEMF's HDC is ever a different type.
static_assert(std::is_same_v<HDC, unsigned int>, "libEMF's device contexts are handles");

namespace {

// Only red, green and blue are packed, so alpha is dropped: QColor(255, 0, 0, 128) gives the same
// COLORREF as opaque red.
COLORREF ColourRef(QColor colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

// Views the QString's own UTF-16 buffer as WCHARs without copying, so the pointer is only good
// while that string lives unchanged.
const WCHAR *Wide(const QString &text)
{
    return reinterpret_cast<const WCHAR *>(text.utf16());
}

// Selects a new GDI object into the context and deletes it when done.
class Selected {
public:
    // The previous object is kept and put back in the destructor before the new one is deleted, so
    // the context never holds a deleted object; locals are destroyed in reverse order, so the last
    // one selected is released first.
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_previous(SelectObject(dc, object)) {}
    ~Selected()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_object);
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous;
};

// Size of a device pixel of the metafile's reference device (the screen
// libEMF describes), in 0.01 mm, across and down. The picture frame is given
// in these units, so that players map one drawing unit to one reference pixel.
QSizeF ReferencePixelSize()
{
    // Measured once per process, on the first call. The fallback, 2540 / 96 hundredths of a
    // millimetre (about 26.46), is a 96-dpi pixel. Otherwise a throwaway metafile on a temporary
    // file is asked for its reference device's size in millimetres and in pixels: for example, 320
    // mm over 1280 pixels gives 25.0.
    static const QSizeF size = [] {
        QSizeF measured(2540.0 / 96, 2540.0 / 96);
        std::FILE *scratch = std::tmpfile();
        if (!scratch)
            return measured;
        if (HDC probe = CreateEnhMetaFileWithFILEW(0, scratch, nullptr, nullptr)) {
            const int width = GetDeviceCaps(probe, HORZRES);
            const int height = GetDeviceCaps(probe, VERTRES);
            if (width > 0 && height > 0)
                measured = QSizeF(GetDeviceCaps(probe, HORZSIZE) * 100.0 / width, GetDeviceCaps(probe, VERTSIZE) * 100.0 / height);
            // The probe's metafile is closed and its handle deleted only to release it; the
            // temporary file is removed when it is closed below.
            if (HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(probe))
                DeleteEnhMetaFile(metafile);
        }
        std::fclose(scratch);
        return measured;
    }();
    return size;
}

} // namespace

TEmfCanvas::TEmfCanvas(QString fileName) : m_fileName(std::move(fileName)) {}

TEmfCanvas::~TEmfCanvas()
{
    Abandon();
}

void TEmfCanvas::Abandon()
{
    if (m_dc) {
        HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(m_dc);
        if (metafile)
            DeleteEnhMetaFile(metafile);
        m_dc = 0;
    }
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void TEmfCanvas::Begin(QSize size, QColor background)
{
    // Drops any picture still open, so a second Begin starts a fresh file instead of writing into
    // the old one.
    Abandon();
    m_file = std::fopen(QFile::encodeName(m_fileName).constData(), "wb");
    if (!m_file)
        throw Error(QStringLiteral("%1: cannot create the metafile").arg(m_fileName));
    // The frame in 0.01 mm of the reference device.
    const QSizeF pixel = ReferencePixelSize();
    // Scales the picture's pixels to the frame's hundredths of a millimetre: at 96 dpi, an 800 x
    // 600 picture gets the frame 21167 x 15875.
    RECT frame{0, 0, LONG(qRound(size.width() * pixel.width())), LONG(qRound(size.height() * pixel.height()))};
    // An EMF description is two NUL-terminated strings followed by one more NUL; the QChar(0)
    // parts stay inside the QString because its size is explicit.
    static const QString description = QStringLiteral("Marvotell") + QChar(0) + QStringLiteral("Lumora Paths") + QChar(0) + QChar(0);
    HDC dc = CreateEnhMetaFileWithFILEW(0, m_file, &frame, Wide(description));
    // If the context cannot be made, m_dc is still 0, so Abandon only closes the file that was
    // just opened.
    if (!dc) {
        Abandon();
        throw Error(QStringLiteral("%1: cannot start the metafile").arg(m_fileName));
    }
    m_dc = dc;
    // Transparent mode makes texts draw only their glyphs; Text switches to opaque just for a text
    // that has a background.
    SetBkMode(dc, TRANSPARENT);
    // TA_TOP | TA_LEFT puts the given point at the top-left corner of the text's line box, as the
    // canvas contract requires; TA_NOUPDATECP keeps the current position from following the text.
    SetTextAlign(dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
    Selected pen(dc, GetStockObject(NULL_PEN));
    Selected brush(dc, CreateSolidBrush(ColourRef(background)));
    // A null pen leaves the right and bottom edges out: one more pixel each way.
    ::Rectangle(dc, 0, 0, size.width() + 1, size.height() + 1);
}

// GDI's Rectangle leaves out the right and bottom coordinates, so a 5 x 4 box at (10, 20) becomes
// Rectangle(10, 20, 15, 24) and covers pixels 10 to 14 and 20 to 23, its outline included.
void TEmfCanvas::Rectangle(const QRect &box, QColor fill, QColor outline, int penStyle)
{
    HDC dc = m_dc;
    // A one-pixel pen in the given style: PS_SOLID for Box, PS_DOT for DottedBox.
    Selected pen(dc, CreatePen(penStyle, 1, ColourRef(outline)));
    Selected brush(dc, CreateSolidBrush(ColourRef(fill)));
    ::Rectangle(dc, box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

void TEmfCanvas::Box(const QRect &box, QColor fill, QColor outline)
{
    Rectangle(box, fill, outline, PS_SOLID);
}

void TEmfCanvas::DottedBox(const QRect &box, QColor fill, QColor outline)
{
    Rectangle(box, fill, outline, PS_DOT);
}

void TEmfCanvas::Lines(const std::vector<QPoint> &points, QColor colour)
{
    HDC dc = m_dc;
    std::vector<POINT> gdiPoints;
    gdiPoints.reserve(points.size());
    for (const QPoint &point : points)
        gdiPoints.push_back(POINT{point.x(), point.y()});
    Selected pen(dc, CreatePen(PS_SOLID, 1, ColourRef(colour)));
    Polyline(dc, gdiPoints.data(), INT(gdiPoints.size()));
}

void TEmfCanvas::Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background)
{
    HDC dc = m_dc;
    const QString family = font.family();
    // A negative height asks GDI for a character height of that many pixels, not a cell height.
    // The weight is always normal and there is never italic, underline or strike-out.
    Selected gdiFont(dc, CreateFontW(-font.pixelSize(), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_SWISS, Wide(family)));
    SetTextColor(dc, ColourRef(colour));
    // Opaque mode fills the text's cell with the background colour; afterwards the mode is set
    // back to transparent, so later texts keep the mode Begin set.
    if (background.isValid()) {
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, ColourRef(background));
    }
    // The length is in UTF-16 code units, and no spacing array is given, so the program that plays
    // the file places the glyphs.
    ExtTextOutW(dc, topLeft.x(), topLeft.y(), 0, nullptr, Wide(text), UINT(text.size()), nullptr);
    if (background.isValid())
        SetBkMode(dc, TRANSPARENT);
}

void TEmfCanvas::End()
{
    // Does nothing when no picture is open, for example after a failed Begin.
    if (!m_dc)
        return;
    // Closing the context writes the metafile's last records; the returned handle is only deleted,
    // since the file on disk is what is wanted.
    HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(m_dc);
    m_dc = 0;
    if (metafile)
        DeleteEnhMetaFile(metafile);
    // ferror catches a failed write anywhere in the stream and fclose catches a failed final
    // flush; m_file is cleared before the throw, so the destructor does not close it a second
    // time.
    const bool written = metafile && std::ferror(m_file) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!written || !closed)
        throw Error(QStringLiteral("%1: cannot write the metafile").arg(m_fileName));
}

} // namespace lumora
