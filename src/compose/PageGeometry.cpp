#include "compose/PageGeometry.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "document/Book.h"
#include "document/BookSetUp.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "compose/LayoutDesign.h"

#include <QFontMetricsF>

#include <cmath>

namespace lumora {

namespace {

// Centre of the verse-end ornament above its baseline, in font units of the
// page font (see resources/fonts/README.md).
constexpr double MarkerCentreUnits = 170;

} // namespace

int TPageGeometry::HeaderBandHeight() const
{
    return LineAbove + RoundHalfEven(LineBelow * 1.5);
}

double TPageGeometry::MarkerCentreRise() const
{
    return MarkerCentreUnits * MarkerPixelSize / 1000.0;
}

TPageGeometry MeasurePageGeometry(TPageGeometry geometry)
{
    if (!FontInstalled(NaskhC3FontName))
        throw Error(QStringLiteral("the page font \"%1\" is not installed").arg(NaskhC3FontName));
    if (!FontInstalled(OrnamentalBasmalaFontName))
        throw Error(QStringLiteral("the basmala font \"%1\" is not installed").arg(OrnamentalBasmalaFontName));

    // Measure the way a book of the viewer does when it is set up.
    TLayoutParams layout = DesignLayout(geometry);
    TBook book(layout);
    SetUp(book, layout);
    geometry.Ascent = layout.Ascent;
    geometry.MarkerWidth = layout.MarkerWidth;
    geometry.MarkerHeight = layout.MarkerHeight;
    geometry.VerseEndTextWidth = book.VerseEndTextWidth;

    geometry.FontPixelSize = CanvasPixelSize(geometry.FontSize);
    geometry.MarkerPixelSize = CanvasPixelSize(MarkerSize(geometry.FontSize));
    geometry.SignPixelSize = CanvasPixelSize(SignSize(geometry.FontSize));
    const QFont basmalaFont = CanvasFont(OrnamentalBasmalaFontName, OrnamentalBasmalaSize(geometry.FontSize));
    const QFontMetricsF basmala(basmalaFont);
    const QString basmalaText = AnsiToWide(layout.BasmalaGlyphs.text());
    geometry.BasmalaWidth = int(std::lround(basmala.horizontalAdvance(basmalaText)));
    geometry.BasmalaInkAbove = -basmala.tightBoundingRect(basmalaText).top();
    return geometry;
}

} // namespace lumora
