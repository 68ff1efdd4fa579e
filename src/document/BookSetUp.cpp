#include "document/BookSetUp.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include "document/CanvasFont.h"

#include <QFontMetrics>

#include <algorithm>

namespace lumora {

namespace {

// Ratio of the verse-end ornament to the page font (also gives MarkerSize).
constexpr long double MarkerRatio = 0.76079136690647482016L;

// Dots per metre of a 96-dpi image.
int dotsPerMeter(int dpi)
{
    return RoundToInt(dpi / 0.0254L);
}

// A one-pixel image at 96 dpi: the device fonts are measured on.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(dotsPerMeter(CanvasDpi));
        image.setDotsPerMeterY(dotsPerMeter(CanvasDpi));
        return image;
    }();
    return device;
}

QFontMetrics metricsOf(const QFont &font)
{
    return QFontMetrics(font, &measuringDevice());
}

uint16_t toUnsigned16(int value)
{
    return uint16_t(std::clamp(value, 0, 65535));
}

QImage composeBitmap(const TLayoutParams &layout)
{
    if (layout.PageWidth > MaxComposeSide || layout.PageHeight > MaxComposeSide)
        throw Error(QStringLiteral("layout: page size %1 x %2 is larger than %3 x %3")
                        .arg(layout.PageWidth).arg(layout.PageHeight).arg(MaxComposeSide));
    if (layout.PageWidth <= 0 || layout.PageHeight <= 0)
        return QImage();
    QImage bitmap(layout.PageWidth, layout.PageHeight, QImage::Format_ARGB32_Premultiplied);
    bitmap.setDotsPerMeterX(dotsPerMeter(CanvasDpi));
    bitmap.setDotsPerMeterY(dotsPerMeter(CanvasDpi));
    return bitmap;
}

} // namespace

TBookCanvas *BookCanvas(const TBook &book)
{
    return dynamic_cast<TBookCanvas *>(book.Graphics.get());
}

QFont PageFont(const TLayoutParams &layout)
{
    const QString family = AnsiToWide(layout.FontName.text());
    return layout.FontSize > 0 ? CanvasFont(family, layout.FontSize) : QFont(family);
}

void SetUp(TBook &book, TLayoutParams &layout)
{
    book.Layout = &layout;

    auto canvas = std::make_unique<TBookCanvas>();
    canvas->ComposeBitmap = composeBitmap(layout);
    canvas->Font = PageFont(layout);
    canvas->FontColor = layout.TextColor;
    TBookCanvas &graphics = *canvas;
    book.Graphics = std::move(canvas);
    book.ComposeCanvas = graphics.ComposeBitmap.isNull() ? nullptr : &graphics.ComposeBitmap;
    book.ComposeDpiX = CanvasDpi;
    book.ComposeDpiY = CanvasDpi;

    const QFontMetrics metrics = metricsOf(graphics.Font);
    layout.Ascent = toUnsigned16(metrics.ascent());

    const QString verseEndText = AnsiToWide(layout.VerseEndText.text());
    const int cx = metrics.horizontalAdvance(verseEndText);
    const int cy = metrics.height();
    switch (layout.VerseMarkerMode) {
    case 0:
        layout.MarkerWidth = cx;
        layout.MarkerHeight = cx;
        break;
    case 1: // the marker picture is empty
        layout.MarkerWidth = 0;
        layout.MarkerHeight = 0;
        break;
    case 2:
        layout.MarkerWidth = RoundToInt(cx * MarkerRatio);
        layout.MarkerHeight = RoundToInt(cy * MarkerRatio);
        break;
    default:
        break;
    }

    const QString separator = AnsiToWide(QByteArray(1, layout.WordSeparator));
    book.SeparatorWidth = metrics.horizontalAdvance(separator);
    book.VerseEndTextWidth = cx;
    if (layout.SpaceWidth == 0)
        layout.SpaceWidth = toUnsigned16(book.SeparatorWidth);

    if (layout.MarkerWidth < layout.MinMarkerWidth)
        layout.MarkerWidth = layout.MinMarkerWidth;
    else
        layout.MinMarkerWidth = toUnsigned16(layout.MarkerWidth);

    const QFont footerFont = CanvasFont(QStringLiteral("Arial"), 8);
    book.FooterTextHeight = metricsOf(footerFont).height();

    book.ApplyLayoutColors(layout);
}

} // namespace lumora
