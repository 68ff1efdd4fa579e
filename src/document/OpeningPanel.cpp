#include "document/OpeningPanel.h"

#include "document/NeighbourPages.h"

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

int tilesFor(int length)
{
    return std::max(1, (length + PanelPitch - 1) / PanelPitch);
}

} // namespace

std::optional<TOpeningPanel> OpeningPanelOf(const TPage &page, const TLayoutParams &layout)
{
    const std::optional<int> printedPage = PrintedPageOf(page);
    if (!page.OwnerBook || page.FirstVerse != 0 || !printedPage || *printedPage < 1 || *printedPage > OpeningPanelPages)
        return std::nullopt;

    // The lines under the title (line 0), and the extent of their records.
    int lastLine = -1;
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    for (int i = 1; i < int(page.Lines.size()); ++i) {
        const TWordList &words = page.Lines[std::size_t(i)].Words;
        if (words.empty())
            continue;
        lastLine = i;
        for (const TWordEntry &word : words)
            if (word.Params) {
                left = std::min(left, word.Params->X);
                right = std::max(right, word.Params->X + word.Params->Width);
            }
    }
    if (left > right)
        return std::nullopt;

    // The title band heads the panel; a basmala under it may be drawn at the
    // band's place rather than on its line's.
    const int top = page.OwnerBook->TitleTop + page.OwnerBook->HeaderBandHeight();
    const int bottom = std::max(top, layout.Ascent + lastLine * layout.LinePitch + layout.LineBelow + PanelPadding);
    TOpeningPanel panel;
    panel.TilesAcross = tilesFor(right - left + 2 * PanelPadding);
    panel.TilesDown = tilesFor(bottom - top);
    const int width = panel.TilesAcross * PanelPitch;
    panel.Ground = QRect((left + right - width) / 2, top, width, panel.TilesDown * PanelPitch);
    return panel;
}

} // namespace lumora
