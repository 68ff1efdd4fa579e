// The exports of the graph: the PNG's transparency chunk read back with
// libpng, the EMF file's header and records, the text outline's bytes, the
// SVG and bitmap files, the choice of format by extension, and the picture
// on screen after a file was drawn anew.

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/GraphExport.h"
#include "predication/GraphFile.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace lumora {
namespace {

// Two roots; the first has a spread child, a stacked list and a node without ":".
const char *const GraphLines = "1. عاصم: ق-3131\r\n"
                               "\t1. شعبة: ر-3132\r\n"
                               "\t\t1. شعيب: ط-3134\r\n"
                               "\t\t\t1. التيسير: ك\r\n"
                               "\t2. و حفص: ر-3133\r\n"
                               "\t\t1. كتاب بلا نوع\r\n"
                               "\t\t2. عبيد: ط-3135\r\n"
                               "2. نافع: ق-3100\r\n";

// Exported gives each test a first tree that is already laid out. It reads GraphLines into the
// tree through the code-page converter and renders the first root. The temporary folder is removed
// with the fixture, and every exported file goes with it.
struct Exported {
    QTemporaryDir folder;
    TPathTree tree;
    TPathsRender render;

    Exported()
    {
        // The file name given here is only the name a load error would start with; the bytes come
        // from memory, not from disk.
        ReadGraphFile(Cp1256(GraphLines), QStringLiteral("g.qpd"), tree);
        render.RenderGraph(tree.FirstRoot());
    }
    // Joins a Latin-1 name onto the temporary folder. A name holding "/", such as
    // "missing-folder/graph.png", yields a path into a folder that does not exist.
    QString Path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
};

// A failed open is recorded as a non-fatal failure naming the path, and the test goes on. The
// caller's comparison of the returned bytes then fails as well.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Header values read back with libpng. Width and height start at zero and colourType at -1. If the
// file cannot be opened or libpng stops early, they stay that way, and the checks against the
// render's sizes and the expected colour type fail.
struct PngFacts {
    int colourType = -1;
    int bitDepth = 0;
    bool hasTrns = false;
    png_color_16 trnsColour{};
    int width = 0, height = 0;
};

// Reads only the chunks before the image data (png_read_info). That is enough for the image header
// and the tRNS chunk; no pixel is decoded.
PngFacts ReadPngFacts(const QString &path)
{
    PngFacts facts;
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return facts;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this setjmp with a non-zero result. The facts
    // filled so far are then returned, and the cleanup below still runs.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        facts.colourType = png_get_color_type(png, info);
        facts.bitDepth = png_get_bit_depth(png, info);
        facts.width = int(png_get_image_width(png, info));
        facts.height = int(png_get_image_height(png, info));
        png_bytep alpha = nullptr;
        int count = 0;
        png_color_16p colour = nullptr;
        // The PNG_INFO_tRNS flag is set only when the chunk exists. For an RGB image the chunk
        // carries a single colour rather than an alpha table, so only that colour is kept.
        if (png_get_tRNS(png, info, &alpha, &count, &colour) & PNG_INFO_tRNS) {
            facts.hasTrns = true;
            facts.trnsColour = *colour;
        }
    }
    // Runs after both a normal read and a longjmp. The early return above ensures fclose always
    // gets an open handle.
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return facts;
}

// Checks that the PNG export is 8-bit RGB with no alpha channel, and that a tRNS chunk names pure
// white as the transparent colour. A reader that honours tRNS, as Qt does below, therefore sees
// white pixels with alpha 0.
TEST(GraphExport, PngIsRgbWithWhiteMarkedTransparent)
{
    Exported e;
    ASSERT_TRUE(ExportGraph(e.render, e.tree, e.tree.FirstRoot(), e.Path("graph.png")));
    const PngFacts facts = ReadPngFacts(e.Path("graph.png"));
    EXPECT_EQ(facts.colourType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(facts.bitDepth, 8);
    ASSERT_TRUE(facts.hasTrns);
    EXPECT_EQ(facts.trnsColour.red, 255);
    EXPECT_EQ(facts.trnsColour.green, 255);
    EXPECT_EQ(facts.trnsColour.blue, 255);
    // Cut to the content height.
    EXPECT_EQ(facts.width, e.render.OutputWidth);
    EXPECT_EQ(facts.height, e.render.ContentHeight());
    // Read back through Qt, the white background is transparent and the boxes are not.
    const QImage image(e.Path("graph.png"));
    ASSERT_TRUE(image.hasAlphaChannel());
    // The test relies on pixel (0,0) being background. Its white must come back fully transparent.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    const TNodeData &root = e.render.NodeLocations.At(0);
    // NodeLocations.At(0) is the first box record. Its Left,Top corner is drawn as outline, not
    // white, so it keeps full alpha.
    EXPECT_EQ(qAlpha(image.pixel(root.Left, root.Top)), 255); // the outline
}

// The upper-case ".BMP" extension must still select the bitmap format. The image read back has the
// same cut size as the PNG: the full output width and the content height.
TEST(GraphExport, BitmapHoldsTheCutPicture)
{
    Exported e;
    ASSERT_TRUE(ExportGraph(e.render, e.tree, e.tree.FirstRoot(), e.Path("graph.BMP")));
    QImageReader reader(e.Path("graph.BMP"));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(e.render.OutputWidth, e.render.ContentHeight()));
    // A bitmap carries no transparency, so the background reads back as opaque white.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
}

// Checks that the text export covers every root, not only the rendered one. Each node gets its
// level plus one tabs, so a root starts with one tab. Names lose the ordinal and everything from
// the colon, but "و حفص" keeps its waw, and the line without a colon keeps its whole name. The
// bytes stay in code page 1256, and every line ends with CRLF, including the last.
TEST(GraphExport, TextOutlineListsEveryRootInCodePage1256WithCrLf)
{
    Exported e;
    ASSERT_TRUE(ExportGraph(e.render, e.tree, e.tree.FirstRoot(), e.Path("graph.Txt")));
    const QByteArray expected = "\t" + Cp1256("عاصم") + "\r\n"
                                "\t\t" + Cp1256("شعبة") + "\r\n"
                                "\t\t\t" + Cp1256("شعيب") + "\r\n"
                                "\t\t\t\t" + Cp1256("التيسير") + "\r\n"
                                "\t\t" + Cp1256("و حفص") + "\r\n"
                                "\t\t\t" + Cp1256("كتاب بلا نوع") + "\r\n"
                                "\t\t\t" + Cp1256("عبيد") + "\r\n"
                                "\t" + Cp1256("نافع") + "\r\n";
    EXPECT_EQ(ReadAll(e.Path("graph.Txt")), expected);
}

// The records of an EMF file: type and size, walked from the start.
struct EmfRecord {
    quint32 type;
    quint32 size;
    // Byte position of this record's 8-byte type-and-size header, counted from the start of the
    // file.
    qsizetype offset;
};

// Walks the chain of records from byte 0, reading each one's little-endian type and size and
// stepping by that size. A record of size 108 at offset 0, for example, puts the next header at
// 108. A size below 8 or not a multiple of 4 is still recorded but ends the walk, since stepping
// by it would stall or misalign. A tail shorter than 8 bytes is ignored.
std::vector<EmfRecord> EmfRecords(const QByteArray &bytes)
{
    std::vector<EmfRecord> records;
    qsizetype offset = 0;
    while (offset + 8 <= bytes.size()) {
        const quint32 type = qFromLittleEndian<quint32>(bytes.constData() + offset);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + offset + 4);
        records.push_back({type, size, offset});
        if (size < 8 || size % 4 != 0)
            break;
        offset += size;
    }
    return records;
}

// Shows a subtree first, then exports. The metafile must still hold the whole first tree, and
// afterwards the renderer must be back on the subtree.
TEST(GraphExport, MetafileIsAnEmfOfTheWholeFirstTree)
{
    Exported e;
    // Show a subtree, as the window does before the user exports.
    TPathNode *shown = e.tree.NodeAt({1});
    e.render.NodeLocations.Clear();
    e.render.RenderGraph(shown);
    // The box is taken from the subtree layout before exporting. The hit test at the end then
    // proves the export restored this same layout.
    const QRect shownBox = e.render.NodeLocations.OfNode(shown)->Rect();

    ASSERT_TRUE(ExportGraph(e.render, e.tree, shown, e.Path("graph.emf")));
    const QByteArray bytes = ReadAll(e.Path("graph.emf"));
    // 88 bytes is the size of the basic EMF header record. Every header field read below lies
    // within it.
    ASSERT_GE(bytes.size(), 88);
    const auto u32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    EXPECT_EQ(u32(0), 1u);                   // EMR_HEADER
    EXPECT_EQ(u32(40), 0x464D4520u);         // " EMF"
    EXPECT_EQ(u32(48), quint32(bytes.size())); // nBytes
    const std::vector<EmfRecord> records = EmfRecords(bytes);
    EXPECT_EQ(u32(52), quint32(records.size())); // nRecords
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().type, 14u);          // EMR_EOF
    // The end-of-file record must close exactly at the last byte, so nothing trails the chain of
    // records.
    EXPECT_EQ(records.back().offset + records.back().size, bytes.size());

    // The description: creator and title, UTF-16.
    const quint32 descriptionChars = u32(60);
    // The count at offset 60 is in UTF-16 units and the offset at 64 is in bytes from the file
    // start. The count is therefore doubled for the bounds check that guards the read below.
    const quint32 descriptionOffset = u32(64);
    ASSERT_LE(descriptionOffset + descriptionChars * 2, quint32(bytes.size()));
    const QString description = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(bytes.constData() + descriptionOffset), qsizetype(descriptionChars));
    // The description is two strings, each closed by a NUL: the creator, then the title.
    EXPECT_TRUE(description.startsWith(QStringLiteral("Marvotell") + QChar(0) + QStringLiteral("Lumora Paths") + QChar(0)))
        << description.toStdString();

    // One rectangle per box, the list frame and the background; one text per box and count label.
    const auto count = [&](quint32 type) {
        return std::count_if(records.begin(), records.end(), [&](const EmfRecord &r) { return r.type == type; });
    };
    // A separate render of the whole first tree gives the expected number of boxes and count
    // labels. e.render still shows only the subtree.
    TPathsRender whole;
    whole.RenderGraph(e.tree.FirstRoot());
    const int boxes = whole.NodeLocations.Count();
    // The first root's tree in GraphLines has seven lines; the second root is not part of it.
    EXPECT_EQ(boxes, 7);
    EXPECT_EQ(count(43), boxes + 1 + 1);                        // EMR_RECTANGLE
    EXPECT_EQ(count(84), boxes + qsizetype(whole.CountLabels.size())); // EMR_EXTTEXTOUTW

    // Afterwards the renderer shows the subtree again: a click still finds the shown node.
    EXPECT_EQ(e.render.LastNode, shown);
    const TNodeData *hit = e.render.NodeLocations.AtPoint(shownBox.center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Node, shown);
    EXPECT_EQ(e.render.Picture().Size().width(), e.render.OutputWidth);
}

// The subtree of the first root's first child is shown, yet the SVG must contain names from both
// branches and the root, and nothing of the second root.
TEST(GraphExport, SvgHoldsTheNamesOfTheWholeFirstTree)
{
    Exported e;
    TPathNode *shown = e.tree.NodeAt({0});
    e.render.NodeLocations.Clear();
    e.render.RenderGraph(shown);
    ASSERT_TRUE(ExportGraph(e.render, e.tree, shown, e.Path("graph.svg")));
    const QString svg = QString::fromUtf8(ReadAll(e.Path("graph.svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("<svg")));
    // The tree holds code page 1256 bytes, but the names are searched for as UTF-8 in the SVG
    // text. The export must therefore convert them.
    for (const char *name : {"عاصم", "شعبة", "حفص", "عبيد"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(svg.contains(QStringLiteral("نافع"))); // the second root is not drawn
    EXPECT_EQ(e.render.LastNode, shown);
}

// Upper and lower case in the suffix make no difference. A name without a suffix, an unsupported
// suffix, or ".png" on a folder rather than the file all give None.
TEST(GraphExport, TheExtensionChoosesTheFormatWhateverItsCase)
{
    const struct {
        const char *name;
        TGraphFormat format;
    } cases[] = {
        {"a.png", TGraphFormat::Png}, {"a.PNG", TGraphFormat::Png}, {"a.Emf", TGraphFormat::Emf},
        {"a.bmp", TGraphFormat::Bmp}, {"a.TXT", TGraphFormat::Text}, {"a.svg", TGraphFormat::Svg},
        {"a.jpg", TGraphFormat::None}, {"a", TGraphFormat::None}, {"dir.png/a", TGraphFormat::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GraphFormatOf(QString::fromLatin1(c.name)), c.format) << c.name;

    Exported e;
    // An unsupported extension makes ExportGraph return false instead of throwing, and no file is
    // created.
    EXPECT_FALSE(ExportGraph(e.render, e.tree, e.tree.FirstRoot(), e.Path("graph.jpg")));
    EXPECT_FALSE(QFile::exists(e.Path("graph.jpg")));
}

// For each format, writing into a missing folder must throw an Error whose message holds the full
// path. ADD_FAILURE marks a format that wrote without throwing.
TEST(GraphExport, AnUnwritableFileIsNamedInTheError)
{
    Exported e;
    for (const char *name : {"graph.png", "graph.emf", "graph.txt", "graph.svg", "graph.bmp"}) {
        const QString path = e.Path("missing-folder/") + QString::fromLatin1(name);
        try {
            ExportGraph(e.render, e.tree, e.tree.FirstRoot(), path);
            ADD_FAILURE() << name << " was written";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
        // The screen's picture is intact.
        EXPECT_EQ(e.render.LastNode, e.tree.FirstRoot()) << name;
    }
}

// WriteGraphPng with a byte budget draws the picture in horizontal strips. The file must equal the
// one-pass export pixel for pixel and still carry the tRNS chunk.
TEST(GraphExport, PngDrawnInStripsEqualsThePictureDrawnWhole)
{
    Exported e;
    ASSERT_TRUE(ExportGraph(e.render, e.tree, e.tree.FirstRoot(), e.Path("whole.png")));
    // Strips of a few rows, the last one shorter.
    WriteGraphPng(e.render, e.Path("strips.png"), qint64(e.render.OutputWidth) * 4 * 7);
    const QImage whole(e.Path("whole.png"));
    const QImage strips(e.Path("strips.png"));
    ASSERT_FALSE(whole.isNull());
    // The budget is sized as seven rows of four bytes a pixel. A content height that is not a
    // multiple of 7 makes the last strip shorter; a height of 100, for example, gives fourteen
    // strips of 7 rows and one of 2.
    ASSERT_NE(e.render.ContentHeight() % 7, 0);
    // QImage equality compares size, format and every pixel, so the strip boundaries must leave no
    // trace.
    EXPECT_EQ(strips, whole);
    EXPECT_TRUE(ReadPngFacts(e.Path("strips.png")).hasTrns);
}

// A graph whose root has 1,500 children side by side, each with a leaf.
QByteArray WideGraph()
{
    // Builds one root with 1,500 children, each holding one leaf: 3,001 nodes. Cp1256 turns the
    // Arabic kind letter of the root line into code-page bytes.
    QByteArray lines = "1. the reading: ق-1\r\n";
    for (int i = 1; i <= 1500; ++i)
        lines += "\t" + QByteArray::number(i) + ". a fairly long name of child " + QByteArray::number(i) +
                 "\r\n\t\t1. leaf " + QByteArray::number(i) + "\r\n";
    return Cp1256(lines);
}

// Past MaxBitmapPixels the PNG export still writes the full content size. The bitmap export throws
// an Error naming the file and the width, and creates no file.
TEST(GraphExport, AGraphTooWideForOneBitmapGoesToPngAndIsRefusedAsBitmap)
{
    QTemporaryDir folder;
    TPathTree tree;
    ReadGraphFile(WideGraph(), QStringLiteral("g.qpd"), tree);
    TPathsRender render;
    render.RenderGraph(tree.FirstRoot());
    const QRect content = render.ContentRect();
    // The product is taken in 64 bits because width times height of this graph can pass the int
    // range.
    ASSERT_GT(qint64(content.width()) * content.height(), MaxBitmapPixels);

    const QString png = folder.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(ExportGraph(render, tree, tree.FirstRoot(), png));
    const PngFacts facts = ReadPngFacts(png);
    EXPECT_EQ(facts.width, content.width());
    EXPECT_EQ(facts.height, content.height());

    const QString bmp = folder.filePath(QStringLiteral("wide.bmp"));
    try {
        ExportGraph(render, tree, tree.FirstRoot(), bmp);
        ADD_FAILURE() << "the bitmap was written";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(bmp)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QString::number(content.width()))) << error.message().toStdString();
    }
    // The refused bitmap must leave no partial file behind.
    EXPECT_FALSE(QFile::exists(bmp));
}

} // namespace
} // namespace lumora
