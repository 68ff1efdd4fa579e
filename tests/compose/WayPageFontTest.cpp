// Each way of the sample data is composed in the page font of its script: the
// Maghribi ways (Warsh) in the variant that dots fa below and qaf with one dot
// above, and their layout record names it, so that the viewer draws them so.

#include "compose/DataComposer.h"
#include "compose/LayoutDesign.h"
#include "document/Archive.h"
#include "document/FontRegistry.h"
#include "document/LayoutFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace lumora {
namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
const QString Password = QStringLiteral("test password");

TEST(WayPageFontTest, EachWayNamesThePageFontOfItsScript)
{
    QTemporaryDir output;
    TComposeOptions options;
    options.SourcesFolder = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");
    options.OutputFolder = output.path();
    options.FontsFolder = FontsFolder;
    options.Password = Password;
    options.Suras = {1};
    ComposeDataFolder(options);

    // Warsh and Qalun are printed in the Maghribi script, the others in the Mashriqi.
    const std::map<int, const char *> fonts{{26, ComposedFontName}, {3, MaghribiFontName}, {1, MaghribiFontName},
                                            {5, ComposedFontName},  {7, ComposedFontName}, {9, ComposedFontName},
                                            {11, ComposedFontName}, {23, ComposedFontName}};
    for (const auto &[way, font] : fonts) {
        TArchive archive(Password);
        archive.setFileName(QDir(output.path()).filePath(QStringLiteral("DataLM/LumoraL_%1.vlm").arg(way)));
        const TLayoutParams layout = LayoutFromBytes(archive.ExtractItem(LayoutItemName), LayoutItemName);
        EXPECT_EQ(layout.FontName.text(), QByteArray(font)) << "way " << way;
        EXPECT_TRUE(FontInstalled(QString::fromLatin1(font))) << font;
    }
}

} // namespace
} // namespace lumora
