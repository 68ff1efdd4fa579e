#include "ViewerFixture.h"

#include "app/Settings.h"
#include "compose/DataComposer.h"
#include "document/Archive.h"
#include "document/ColorContrast.h"
#include "document/DataFolder.h"
#include "document/DrawingColor.h"
#include "document/PageFileReader.h"
#include "document/PageFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace lumora::test {

namespace {

// The composed data folder: the test run's own when it made one, otherwise
// one composed here and shared by every test of the program.
const QString &composedDataFolder()
{
    static QTemporaryDir output;
    static const QString folder = [] {
        const QString shared = QStringLiteral(LUMORA_VIEWER_DATA);
        if (QFileInfo::exists(WayArchiveName(26, shared)) && QFileInfo::exists(WayArchiveName(3, shared)))
            return shared;
        TComposeOptions options;
        options.SourcesFolder = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");
        options.OutputFolder = output.path();
        options.FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
        options.Password = ArchivePassword(output.filePath(QStringLiteral("no-settings.conf")));
        options.Suras = {1, 2, 112, 113, 114};
        options.Ways = {26, 3};
        return ComposeDataFolder(options).DataFolder;
    }();
    return folder;
}

} // namespace

ViewerFolder::ViewerFolder(bool withData)
{
    QDir().mkpath(DataFolder());
    if (!withData)
        return;
    const QDir composed(composedDataFolder());
    for (const QString &name : composed.entryList(QDir::Files))
        QFile::copy(composed.filePath(name), DataFolder() + name);
}

TViewerSetUp ViewerFolder::SetUp(QSize screen) const
{
    TViewerSetUp setUp;
    setUp.DataFolder = DataFolder();
    setUp.FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
    setUp.SettingsFile = SettingsFile();
    setUp.ScreenPixels = screen;
    return setUp;
}

QString ViewerFolder::SettingsFile() const
{
    return m_folder.filePath(QStringLiteral("config/LumoraViewer.conf"));
}

QString ViewerFolder::DataFolder() const
{
    return m_folder.filePath(QStringLiteral("DataLM")) + QLatin1Char('/');
}

void ViewerFolder::RemoveArchive(int way) const
{
    ASSERT_TRUE(QFile::remove(WayArchiveName(way, DataFolder())));
}

void ViewerFolder::DamageSura(int way, int sura) const
{
    replaceSura(way, sura, QByteArray("no page file"));
}

void ViewerFolder::SpoilPageDrawing(int way, int sura, int pageIndex) const
{
    TLayoutParams layout{};
    TPageParserBase parser;
    TBook book(layout);
    TQDataFile reader(parser, book, layout, 0, nullptr, SuraItemName(sura));
    reader.ReadSura(suraBytes(way, sura), way);
    TPageFileContent content = DescribeBook(book, reader.SuraInfo());
    for (TPageFileLine &line : content.Pages.at(std::size_t(pageIndex)).Lines) {
        for (TPageFileWord &word : line.Words) {
            if (word.Record) {
                word.Record->ColorIndex = 99;
                replaceSura(way, sura, WritePageFile(content));
                return;
            }
        }
    }
    FAIL() << "page " << pageIndex << " of sura " << sura << " has no word record";
}

QByteArray ViewerFolder::suraBytes(int way, int sura) const
{
    TArchive archive(ArchivePassword(SettingsFile()));
    archive.setFileName(WayArchiveName(way, DataFolder()));
    return archive.ExtractItem(SuraItemName(sura));
}

void ViewerFolder::replaceSura(int way, int sura, const QByteArray &bytes) const
{
    const QString path = WayArchiveName(way, DataFolder());
    const QString password = ArchivePassword(SettingsFile());
    std::vector<std::pair<QString, QByteArray>> items;
    {
        TArchive archive(password);
        archive.setFileName(path);
        for (const ArchiveItemInfo &item : archive.items())
            items.emplace_back(item.name, item.name == SuraItemName(sura) ? bytes : archive.ExtractItem(item.name));
    }
    WriteArchive(path, items, password);
}

void ViewerFolder::StorePosition(int way, int sura, int page) const
{
    TRegData position;
    position.reading = way == 3 ? 1 : 5;
    position.way = uint8_t(way);
    position.sura = uint8_t(sura);
    position.page = page;
    ASSERT_TRUE(WriteRecentPosition(position, SettingsFile()));
}

int pixelsOf(const QImage &image, QColor colour)
{
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            count += (line[x] & 0xFFFFFFu) == (colour.rgb() & 0xFFFFFFu);
    }
    return count;
}

QColor drawnVerseBand(const TLayoutParams &layout)
{
    return ToQColor(ContrastingShade(layout.VerseHighlightColor, {{layout.PageColor, BandContrast}}), ClassicSystemColor);
}

WordOnScreen firstVerseWord(const TPageView &view)
{
    const auto &lines = view.Sura.Page->Lines;
    for (std::size_t line = 2; line < lines.size(); ++line) {
        for (const TWordEntry &entry : lines[line].Words) {
            if (!entry.Params || entry.Params->WordId == 0)
                continue;
            const TWordParams &word = *entry.Params;
            const QPointF inLayout(word.X + word.Width / 2.0, word.Y + view.Layout().Ascent - 5);
            return {word.WordId, QPointF(view.PageOrigin) + inLayout / view.ViewScale};
        }
    }
    return {};
}

} // namespace lumora::test
