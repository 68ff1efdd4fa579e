#pragma once
// TPageGeometry: the design of the composed page: a 15-line Mushaf page on a
// canvas of 96 dots per inch, in layout units (pixels of that canvas), with
// the page font's size and the sizes measured in it. Everything that places
// words, lines, the title and the basmala reads it, and the layout record is
// made from it (LayoutDesign.h).
//
// Printed line n (1..15) of a page is line n - 1 of the page file; its baseline
// is Ascent + (n - 1) * LinePitch.
//
// MeasurePageGeometry needs the program's fonts registered with Qt (a
// QGuiApplication must exist); it throws lumora::Error when the page font is
// not there.

#include "document/LayoutParams.h"

namespace lumora {

struct TPageGeometry {
    // Chosen.
    int FontSize = 24;          // points; 32 pixels on the canvas
    int PageWidth = 704;
    int PageHeight = 1064;
    int LeftGuide = 24;         // the text block runs from LeftGuide to PageWidth - LeftGuide
    int LinePitch = 68;
    int LineAbove = 44;
    int LineBelow = 24;
    int NormalGap = 10;         // gap between words at a line's natural width
    int MinGap = 3;             // the narrowest gap of a full line
    int LooseGap = 14;          // a full line's gaps take its slack up to this, elongations the rest
    int WideGap = 18;           // a looser line takes more elongations, to bring its gaps back to this
    // The widest gap of a justified line, one and a half ems of the page font:
    // the print fills its lines with elongations and never opens wider
    // gaps, so a line that would need them is one the print leaves short
    // (Sura 114 «يُوَسۡوِسُ فِي صُدُورِ ٱلنَّاسِ» would need 63); it is centred.
    int MaxGap = 48;
    // The two opening pages set their lines as a narrower block centred on the
    // page, every line justified to this measure, inside an ornamented panel.
    int OpeningMeasure = 480;
    int MarkerGlyphDX = 0;      // the verse-end ornament inside its box
    int MarkerGlyphDY = -6;     // below 0: above the line's baseline
    int BasmalaBaselineDrop = -2; // the basmala's baseline below its printed line's
    int NumberBaselineDrop = -6; // the numbers of the title line, from the title's baseline

    // Measured in the fonts (MeasurePageGeometry).
    int Ascent = 0;
    int MarkerWidth = 0;
    int MarkerHeight = 0;
    int FontPixelSize = 0;
    int MarkerPixelSize = 0;
    int SignPixelSize = 0;
    int BasmalaWidth = 0;       // the ornamental basmala's advance
    double BasmalaInkAbove = 0; // its ink above its baseline
    int VerseEndTextWidth = 0;

    int RightGuide() const { return PageWidth - LeftGuide; }
    int BlockWidth() const { return RightGuide() - LeftGuide; }
    // Right edge of the opening pages' measure, centred on the page.
    int OpeningRight() const { return (PageWidth + OpeningMeasure) / 2; }
    int HeaderBandHeight() const;
    // Baseline of printed line `line` (1..15).
    int Baseline(int line) const { return Ascent + (line - 1) * LinePitch; }
    // Height above the baseline of the verse-end ornament's centre when drawn on it.
    double MarkerCentreRise() const;
};

// The geometry with its measured fields filled in.
TPageGeometry MeasurePageGeometry(TPageGeometry geometry = {});

} // namespace lumora
