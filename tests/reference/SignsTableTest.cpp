/*
 * Tests the pure lookups of the sign reference table and its hover state. SignDefinition gives the
 * explanatory text of a tile or ornament number, and SignTile gives the glyph code, font size and
 * drawing point of each tile. Ornament takes its body colour from one of the layout's marker
 * colours. TSignsHover is driven by a sequence of mouse steps, and after each step it is asked
 * which definition is shown and which tile is framed. Numbers outside the tables throw Error.
 */
#include "reference/SignsTable.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

TEST(SignsTable, TilesThatShareAText)
{
    // Each pair must give equal texts: 7, 10 and 11 form one group through the shared 10, and 8
    // and 9 form another.
    const std::pair<int, int> same[] = {{10, 11}, {7, 10}, {8, 9}};
    for (const auto &[a, b] : same)
        EXPECT_EQ(SignDefinition(a), SignDefinition(b)) << a << " " << b;
    // Shows that the two groups above are distinct texts, not one text shared by all five tiles.
    EXPECT_NE(SignDefinition(7), SignDefinition(8));
    // After conversion to wide text, definition 21 keeps a trailing space.
    EXPECT_EQ(AnsiToWide(SignDefinition(21)).back(), QLatin1Char(' '));
}

TEST(SignsTable, TilesDrawTheirCodesAtTheirPlaces)
{
    // Each row gives a tile number with its glyph code, font size and drawing point; only tiles 23
    // and 24 use sizes below 51.
    const struct {
        int n, code, size, x, y;
    } cases[] = {
        {1, 52, 51, 255, 15}, {6, 41, 51, 55, 15},   {13, 40, 51, 15, 55},  {18, 61, 51, 55, 95},
        {19, 42, 51, 95, 95}, {23, 76, 45, 135, 135}, {24, 59, 37, 15, 95}, {25, 56, 51, 14, 15}, {26, 72, 51, 94, 135},
    };
    for (const auto &c : cases) {
        const TSignTile tile = SignTile(c.n);
        EXPECT_EQ(tile.Code, c.code) << c.n;
        EXPECT_EQ(tile.FontSize, c.size) << c.n;
        EXPECT_EQ(tile.At, QPoint(c.x, c.y)) << c.n;
    }
    // Tile numbers stop before 27, the first ornament number, so asking for tile 27 throws.
    EXPECT_THROW(SignTile(27), Error);
    // Definitions cover tiles and ornaments up to 33, so 34 throws.
    EXPECT_THROW(SignDefinition(34), Error);
}

TEST(SignsTable, OrnamentsTakeTheThemesMarkerColours)
{
    // Each marker colour gets a distinct value from 1 to 5, so the body colour shows which field
    // an ornament read.
    TLayoutParams layout{};
    layout.MarkerColor = 1;
    layout.MarkerColor1 = 2;
    layout.MarkerColor2 = 3;
    layout.MarkerColor4 = 4;
    layout.MarkerColor8 = 5;
    // 28 and 32 share MarkerColor4, and 30 and 33 share MarkerColor1; only 31 to 33 overlay, and
    // the number glyphs run through consecutive characters.
    const struct {
        int n;
        TColor body;
        bool overlay;
        char number;
    } cases[] = {{27, 1, false, '"'}, {28, 4, false, '#'}, {29, 3, false, '$'}, {30, 2, false, '%'},
                 {31, 5, true, '&'},  {32, 4, true, '\''}, {33, 2, true, '('}};
    for (const auto &c : cases) {
        const TOrnament ornament = Ornament(c.n, layout);
        EXPECT_EQ(ornament.BodyColor, c.body) << c.n;
        EXPECT_EQ(ornament.Overlay, c.overlay) << c.n;
        EXPECT_EQ(ornament.NumberGlyph, c.number) << c.n;
    }
}

// Steps of the mouse: 'T' enters tile n, 'L' leaves tile n, 'O' enters ornament n, 'W' moves over the window.
struct Step {
    // One of 'T', 'L', 'O' or 'W'; any other character is treated as 'W' by the switch below.
    char what;
    // Tile or ornament number; ignored for 'W'.
    int n;
    std::optional<int> definition;  // after the step; none: the default text
    std::optional<int> highlighted; // framed tile after the step
};

TEST(SignsTable, HoverSequences)
{
    // Each case runs its steps on a fresh TSignsHover, so state never carries between cases.
    const struct {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
        {"over a tile and off it",
         {{'T', 3, 3, 3}, {'L', 3, 3, std::nullopt}, {'W', 0, std::nullopt, std::nullopt}}},
        {"from a tile straight onto an ornament, then the bare window",
         {{'T', 5, 5, 5}, {'L', 5, 5, std::nullopt}, {'O', 30, 30, std::nullopt}, {'W', 0, std::nullopt, std::nullopt}}},
        {"an ornament first: the next move over the window restores the default",
         {{'O', 27, 27, std::nullopt}, {'W', 0, std::nullopt, std::nullopt}}},
        {"the bare window with no current tile changes nothing",
         {{'W', 0, std::nullopt, std::nullopt}}},
        {"tile to tile", {{'T', 1, 1, 1}, {'L', 1, 1, std::nullopt}, {'T', 2, 2, 2}}},
    };
    for (const auto &c : cases) {
        // A new hover starts with the default text and no framed tile, which is what the lone 'W'
        // case checks.
        TSignsHover hover;
        for (const Step &step : c.steps) {
            switch (step.what) {
            case 'T': hover.EnterTile(step.n); break;
            case 'L': hover.LeaveTile(step.n); break;
            case 'O': hover.EnterOrnament(step.n); break;
            default: hover.MoveOverWindow(); break;
            }
            // Both getters are checked after every step. Leaving a tile drops its frame but keeps
            // its text until the window is entered; an ornament's text stays until the same.
            EXPECT_EQ(hover.Definition(), step.definition) << c.name << " at " << step.what << step.n;
            EXPECT_EQ(hover.HighlightedTile(), step.highlighted) << c.name << " at " << step.what << step.n;
        }
    }
}

} // namespace
} // namespace lumora::test
