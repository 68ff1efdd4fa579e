#pragma once
// Words of the bundled Mushaf texts for the tests that tie marks to known
// words: a word found by its verse and its letters, as the source writes it,
// and a shaper set up as the composer sets it up for a script style.

#include "compose/DataComposer.h"
#include "compose/LayoutDesign.h"
#include "compose/MarkCodes.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/SignMetrics.h"
#include "compose/VerseText.h"
#include "compose/WordShaper.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"

#include <map>
#include <memory>

namespace lumora::bundled {

inline const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
inline const QString Sources = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");

// The letters of a word without its marks and tatweels (alef wasla as alef).
inline QString Letters(const QString &word)
{
    QString letters;
    for (const QChar c : word)
        if (c.isLetter() && c.unicode() != 0x0640)
            letters += c.unicode() == AlefWasla ? QChar(PlainAlef) : c;
    return letters;
}

inline const TMushafSource &Source(const QString &file)
{
    static std::map<QString, TMushafSource> read;
    auto found = read.find(file);
    if (found == read.end())
        found = read.emplace(file, ReadMushafSource(Sources + QLatin1Char('/') + file)).first;
    return found->second;
}

// The word of sura:verse whose letters are `letters`, as the source writes it.
inline QString SourceWord(const QString &file, int sura, int verse, const QString &letters)
{
    const TMushafSource &source = Source(file);
    for (const TSourceVerse &v : source.Verses) {
        if (v.Sura != sura || v.Verse != verse)
            continue;
        for (const TVerseWord &word : SplitVerseText(v.Text, source.Where(v)).Words)
            if (Letters(word.Text) == letters)
                return word.Text;
    }
    return {};
}

inline QString PageFontFile(TScriptStyle style)
{
    return FontsFolder + QLatin1Char('/') + (style == TScriptStyle::Maghribi ? MaghribiPageFontFileName : PageFontFileName);
}

// The fonts registered, the page geometry and the sign metrics, once.
struct Setting {
    TPageGeometry geometry;
    TSignMetrics signs;

    static const Setting &Get()
    {
        static const Setting setting = [] {
            RegisterFontFolder(FontsFolder);
            return Setting{MeasurePageGeometry(), LoadSignMetrics(FontsFolder + QLatin1Char('/') + SignTableFileName)};
        }();
        return setting;
    }
};

inline std::unique_ptr<TWordShaper> Shaper(TScriptStyle style)
{
    const Setting &setting = Setting::Get();
    TWordShaperSettings settings;
    settings.PageFontFile = PageFontFile(style);
    settings.PageFont = CanvasFont(QString::fromLatin1(ComposedFontNameFor(style)), setting.geometry.FontSize);
    settings.SignPixelSize = setting.geometry.SignPixelSize;
    settings.Ascent = setting.geometry.Ascent;
    settings.LineAbove = setting.geometry.LineAbove;
    settings.Style = style;
    return std::make_unique<TWordShaper>(settings, setting.signs);
}

} // namespace lumora::bundled
