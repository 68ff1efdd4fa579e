#pragma once
// Drawing a page: the page's frame (and the panel of printed pages 1 and 2,
// OpeningPanel.h), footer, guide lines, verse and bookmark highlights, title
// line, basmala, words with their boxes and underlines, signs and verse-end
// markers, recorded in layout units into a page metafile.
// The decisions (which colour a word gets under which flags and options, which
// signs are drawn and in which colour, which marker form a verse end takes)
// are made here; where the commands end up is the metafile's business.
//
// The basmala under a sura's title is the layout's ornament or the line's
// text; a basmala line whose words are marked as a way's own basmala
// (OwnBasmalaWordFlag) is drawn word by word, signs and all, on the
// basmala's baseline.
//
// Coordinates are layout units, x to the right and y downward, (0, 0) at the
// page's top-left corner; every text is placed by its baseline. Fonts are the
// canvas fonts (CanvasFont.h) at the sizes the page derives from the layout.
//
// DrawPageTo reads the page, its book, the layout and the decorations; it
// writes the page's CurrentWordColor, BookmarkRects, VerseCounter,
// WordCounter and Precomposed, and leaves its origins, canvas and mode as
// they were before (also when it fails).
//
// Throws lumora::Error, naming the sura, the page and the word, when a sign
// code is above 80 or a word's colour index lies outside the palette
// (-10..27); the metafile then holds the part of the page drawn so far.

#include "document/Book.h"
#include "document/ColorLightness.h"
#include "document/GlyphCache.h"
#include "document/PageDecorations.h"
#include "document/PageMetafile.h"

#include <QByteArray>
#include <QRect>

#include <functional>
#include <optional>

namespace lumora {

struct TRenderContext {
    const TPageDecorations &Decorations;
    TGlyphCache &Glyphs;
    // Turns system colours into plain ones.
    SystemColorResolver Resolver = ClassicSystemColor;
    // The sura's name (code page 1256) the footer shows; empty: none is drawn.
    QByteArray FooterSuraName = {};
    // The colour shown behind a box of the page (layout units) where it is not
    // the page colour: the title decoration behind the first page of a sura.
    // Empty, or nothing for a box, means the page colour.
    std::function<std::optional<TColor>(const QRect &box)> Backdrop = {};
    // Only what the page's lines hold (title, basmala, words, signs, verse
    // ends): no frame, footer, guides or highlights. For a neighbouring
    // sura's part of a printed page, drawn over the open sura's page.
    bool LinesOnly = false;
};

// Every text and mark is drawn in the shade of its colour (same hue) that is
// readable on what lies under it: the last highlight band or word box filled
// there, else the backdrop, else the page (ColorContrast.h); a verse number is
// made readable on its ornament. The verse highlight band takes the shade of
// its colour that stands out from the page. Colours that already contrast are
// drawn as they are.
//
// Draws the page into canvas with the page's origin at (originX, originY), in
// scaled mode on a reference device of the canvas resolution (96 dots per
// inch, so one layout unit stays one canvas unit).
void DrawPageTo(TPage &page, TPageMetafile &canvas, int originX, int originY, const TRenderContext &context);

// Draws one word entry of the page, `line` and `word` counted from 0 as the
// hit test gives them, as DrawPageTo draws it: its text in the colour the page
// gives it and its signs (its pause sign among them), but not the box or
// underline around it. Writes the page's CurrentWordColor and leaves the rest
// of the page as DrawPageTo does. Throws lumora::Error, naming the page and the
// word, when there is no such entry, it has no record, or as DrawPageTo does.
void DrawPageWordTo(TPage &page, int line, int word, TPageMetafile &canvas, int originX, int originY,
                    const TRenderContext &context);

} // namespace lumora
