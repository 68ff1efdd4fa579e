#pragma once
// Font table of the page drawing: the names of the fonts the page, its signs,
// frame, ornamental basmala and footer are drawn in, and their sizes in points
// derived from the layout's FontSize. Also the four private fonts whose
// presence the start-up check requires, and the verse-end glyphs of the page
// font.
//
// Fractional sizes round to nearest, ties to even. Pure functions; nothing
// throws.

#include "document/LayoutParams.h"

#include <QString>
#include <QStringList>

namespace lumora {

// Fonts named by the program.
inline const QString SignFontName = QStringLiteral("VLM Nskadf");
inline const QString FrameFontName = QStringLiteral("VLM AGA Arabesque Desktop");
inline const QString OrnamentalBasmalaFontName = QStringLiteral("VLM Islamic Art B");
inline const QString FooterFontName = QStringLiteral("VLM Naskh Special Quran A");
inline const QString FooterMeasureFontName = QStringLiteral("Arial");
inline const QString NaskhC3FontName = QStringLiteral("VLM Naskh Special Quran C3"); // checked at start

// Fixed sizes in points.
constexpr int FrameFontSize = 27;
// The footer: page and sura numbers, and the sura name. Designed at 8 and 12
// points, which leaves 8-pixel digits on a 1080-line screen; drawn at twice
// the design (its places to the frame spread as much), the numbers are 11
// pixels high there. The name keeps the size of the numbers.
constexpr int FooterDesignScale = 2;
constexpr int FooterNumberFontSize = 8 * FooterDesignScale;
constexpr int FooterSuraNameFontSize = FooterNumberFontSize;
constexpr int FooterMeasureFontSize = 8;   // the footer height is the height of FooterMeasureText in it
inline const QString FooterMeasureText = QStringLiteral("0");

// Size ratios to the page font size.
constexpr double MarkerSizeRatio = 0.76079136690647482016;
constexpr double SignSizeRatio = 0.6222222222222222222;
constexpr double OrnamentalBasmalaRatio = 2.7;

// The verse number beside a simple bullet: in the footer's font, whose
// digits are of text size (the page font's verse-number digits are made to
// fit inside the ornament and are too small alone).
inline const QString BulletNumberFontName = FooterFontName;

// Verse-end glyphs of the page font.
constexpr char VerseEndOrnamentGlyph = ';';
constexpr char VerseEndOverlayGlyph = '<'; // drawn on the ornament of flagged words
constexpr char SimpleBulletGlyph = '>';

// Rounds to the nearest integer, ties to even.
int RoundHalfEven(double value);

// The page font: the font the layout names (text, title line, basmala and
// verse-end markers).
QString PageFontName(const TLayoutParams &layout);

// Size of verse-end markers and title numbers for a page font size.
int MarkerSize(int fontSize);

// Size of the sign font for a page font size.
int SignSize(int fontSize);

// Size of the ornamental basmala font for the size currently in use.
int OrnamentalBasmalaSize(int currentSize);

// The four fonts the start-up check requires, in the order it reports them.
const QStringList &RequiredFonts();

} // namespace lumora
