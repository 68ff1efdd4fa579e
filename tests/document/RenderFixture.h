#pragma once
// A page built by hand for the drawing tests: a layout with one distinct colour
// per role, a book with its palette, and one page whose lines and words the
// test fills in. Draw() draws the page into a metafile and plays it into a
// recording device, so the tests read what would be drawn.
//
// Word texts are plain ASCII, which code page 1256 keeps as it is.

#include "RecordingDevice.h"

#include "catalogue/SuraCatalogue.h"
#include "document/Book.h"
#include "document/CanvasFont.h"
#include "document/ColorLightness.h"
#include "document/DrawingColor.h"
#include "document/GlyphCache.h"
#include "document/PageDecorations.h"
#include "document/PageMetafile.h"
#include "document/PageRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <memory>

namespace lumora::test {

constexpr TColor Colour(int red, int green, int blue)
{
    return RgbColor(red, green, blue);
}

// The name of a parameterised case: its `name` with anything but letters and
// digits turned into '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

inline QColor Painted(TColor colour)
{
    return ToQColor(colour);
}

// A layout whose every colour differs and is readable where it is drawn, on a simple grid: baselines at
// 40 + 50 i, line boxes 30 above and 15 below.
inline TLayoutParams RenderLayout()
{
    TLayoutParams layout{};
    layout.FontName.set("VLM Naskh Special Quran C3");
    layout.FontSize = 24;
    layout.Ascent = 40;
    layout.LinePitch = 50;
    layout.LineAbove = 30;
    layout.LineBelow = 15;
    layout.PageWidth = 400;
    layout.PageHeight = 600;
    layout.LeftGuide = 20;
    layout.RightGuide = 380;
    layout.SpaceWidth = 8;
    layout.MarkerWidth = 30;
    layout.MarkerHeight = 24;
    layout.WordSeparator = ' ';
    layout.VerseEndText.set("+");
    layout.VerseMarkerMode = 2;
    layout.SuraNumber = 2;
    const char frameChars[] = "\0abcdefgh";
    std::copy(frameChars, frameChars + 9, layout.FrameChars);

    // Dark inks on a white page; the ornaments and the word highlight, which
    // verse numbers and words are drawn on, light. The fourth marker colour is
    // both an ornament and the colour of sign 78 on the page: a grey readable
    // under a dark number and on white. So every colour is drawn as it is.
    layout.TitleColor = Colour(1, 0, 0);
    layout.BasmalaColor = Colour(2, 0, 0);
    layout.MarkerColor = Colour(253, 240, 3);
    layout.MarkerTextColor = Colour(4, 0, 0);
    layout.MarkerColor1 = Colour(255, 240, 5);
    layout.MarkerColor2 = Colour(255, 240, 6);
    layout.MarkerColor4 = Colour(118, 118, 118);
    layout.MarkerColor8 = Colour(255, 240, 8);
    layout.HighlightColor = Colour(255, 240, 9);
    layout.TextColor = Colour(10, 0, 0);
    layout.PageColor = Colour(255, 255, 255);
    layout.VerseNumberColor = Colour(12, 0, 0);
    layout.SpecialWordsColor = Colour(13, 0, 0); // palette -8
    layout.PlainTextColor = Colour(14, 0, 0);    // palette -6, never used for words
    layout.SignColor2 = Colour(15, 0, 0);
    layout.SignColor1 = Colour(16, 0, 0);
    layout.SignColor0 = Colour(17, 0, 0);
    layout.SignColor21 = Colour(18, 0, 0);
    layout.SignColorAlt = Colour(19, 0, 0);
    layout.VerseHighlightColor = Colour(100, 150, 200);
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = Colour(0, 100 + i, 0); // 344 + 4i
    layout.FrameColor = Colour(20, 0, 0);
    return layout;
}

// Palette sources used by the tests: index 5 is the colour at offset 404
// (RuleColors[15]), index -9 the one at 360 (RuleColors[4]).
constexpr int RuleIndex = 5;
inline TColor RuleColour(const TLayoutParams &layout) { return layout.RuleColors[15]; }
inline TColor DottedColour(const TLayoutParams &layout) { return layout.RuleColors[4]; }

inline TWordParams WordAt(int x, int line, int width = 40)
{
    TWordParams record;
    record.ColorIndex = -6;
    record.WordId = 500 + uint32_t(x);
    record.X = x;
    record.Y = 50 * line; // baseline - Ascent on the grid of RenderLayout
    record.Width = width;
    record.Height = 45;
    record.TemplateBit = 1;
    record.VerseNumber = 1;
    return record;
}

struct RenderFixture {
    TLayoutParams layout = RenderLayout();
    std::unique_ptr<TBook> book = std::make_unique<TBook>(layout);
    TPageDecorations decorations;
    TGlyphCache glyphs;
    TPage *page = nullptr;

    // A page of `lines` empty lines; firstVerse 0 makes it the sura's first page.
    explicit RenderFixture(int lines = 3, uint16_t firstVerse = 1)
    {
        AddPage(lines, firstVerse);
    }

    TPage *AddPage(int lines, uint16_t firstVerse)
    {
        auto added = std::make_unique<TPage>(book.get(), firstVerse, uint16_t(firstVerse + 1));
        added->Lines.resize(std::size_t(lines));
        TPage *raw = added.get();
        book->AddPage(std::move(added));
        book->ApplyLayoutColors(layout);
        if (!page)
            page = raw;
        return raw;
    }

    // Adds a word entry to a line of the page; returns its record.
    TWordParams &Add(int line, const QByteArray &text, const TWordParams &record, TPage *on = nullptr)
    {
        TLine &target = (on ? on : page)->Lines[std::size_t(line)];
        target.Words.push_back({text, std::make_unique<TWordParams>(record)});
        target.Text = target.Text.isEmpty() ? text : target.Text + layout.WordSeparator + text;
        return *target.Words.back().Params;
    }

    // A sign list owned by the book, for a record's SignList.
    const TSignList *Signs(TSignList items)
    {
        return book->AddSignList(QByteArray::number(int(book->SignLists().size())), std::move(items));
    }

    // Draws the page (or `which`) and plays it into a recording device.
    DrawLog Draw(TPage *which = nullptr)
    {
        TPageMetafile metafile(QSize(layout.PageWidth, layout.PageHeight));
        // The footer names the sura, as the page view has it do.
        const bool named = layout.SuraNumber >= 1 && layout.SuraNumber <= SuraCount;
        TRenderContext context{decorations, glyphs};
        context.FooterSuraName = named ? SuraName(layout.SuraNumber) : QByteArray();
        DrawPageTo(which ? *which : *page, metafile, 0, 0, context);
        DrawLog log;
        RecordingDevice device(log);
        QPainter painter(&device);
        metafile.Play(painter);
        painter.end();
        return log;
    }
};

} // namespace lumora::test
