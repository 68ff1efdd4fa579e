// `lumora graph layout --data DIR --way W [--node PATH]`: the boxes and count
// labels of the graph of the way's reading as JSON, in drawing order.
// `lumora graph export --data DIR --way W [--node PATH] -o FILE`: the graph
// written as .png, .emf, .bmp, .txt or .svg, as the predication window saves it.
// PATH is a list of child indexes from the root separated by dots ("0.1");
// the default is the root.

#include "CommandLine.h"

#include "app/Settings.h"
#include "document/DataFolder.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/GraphExport.h"
#include "predication/LayoutWord.h"
#include "predication/NodeText.h"
#include "predication/PathsRender.h"
#include "predication/ReadingData.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace lumora::cli {

namespace {

// The loaded reading, the renderer that lays out its graph, and the chosen node. OpenGraph fills
// all three, and node points into data.Tree.
struct GraphSession {
    TReadingData data;
    TPathsRender render;
    TPathNode *node = nullptr;
};

// An empty text gives an empty path, which means the root. "0.1" gives {0, 1}.
std::vector<int> ParseNodePath(const QString &text)
{
    std::vector<int> indexes;
    if (text.isEmpty())
        return indexes;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const int index = part.toInt(&ok);
        // The '+' check is there because toInt accepts a leading plus sign. An empty part, as in
        // "0..1", fails toInt, and negative indexes are refused.
        if (!ok || index < 0 || part.startsWith(QLatin1Char('+')))
            throw UsageError{QStringLiteral("--node \"%1\": give child indexes from 0 separated by dots, e.g. 0.1").arg(text)};
        indexes.push_back(index);
    }
    return indexes;
}

// The node at PATH; an index out of range names the graph entry and the node.
TPathNode *NodeAtPath(const TPathTree &tree, const std::vector<int> &path, const QString &pathText, const QString &entry)
{
    // The walk starts at the first root. A tree with no root is an Error that names the graph
    // entry.
    TPathNode *node = tree.FirstRoot();
    if (!node)
        throw Error(QStringLiteral("%1: the graph has no node").arg(entry));
    // Records how far the walk has got, for the error message. It goes from "the root" to "node 0"
    // to "node 0.1".
    QString reached = QStringLiteral("the root");
    for (const int index : path) {
        // Indexes are already known to be non-negative, so only the upper end is checked. Path 0.3
        // under a node with two children gives "...: node 0 has 2 children, no child 3".
        if (index >= node->Count()) {
            throw Error(QStringLiteral("%1: --node %2: %3 has %4 child%5, no child %6")
                            .arg(entry, pathText, reached)
                            .arg(node->Count())
                            .arg(node->Count() == 1 ? "" : "ren")
                            .arg(index));
        }
        node = node->Child(index);
        reached = reached == QLatin1String("the root") ? QStringLiteral("node %1").arg(index)
                                                         : reached + QLatin1Char('.') + QString::number(index);
    }
    return node;
}

// Both actions share these options. Only export uses -o.
void AddOptions(QCommandLineParser &parser)
{
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("layout or export"));
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder holding the way archives (default: the installed DataLM/, beside the program first)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("way"), QStringLiteral("Way 1..46; the graph is that of the reading the way belongs to."),
                      QStringLiteral("W")});
    parser.addOption({QStringLiteral("node"), QStringLiteral("Node whose graph is drawn: child indexes from the root, e.g. 0.1 (default: the root)."),
                      QStringLiteral("PATH")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("File to write (export): .png, .emf, .bmp, .txt or .svg."), QStringLiteral("FILE")});
}

// Checks --way and parses --node before the archive is read, so bad arguments fail without loading
// anything.
void OpenGraph(const QCommandLineParser &parser, GraphSession &session)
{
    if (!parser.isSet(QStringLiteral("way")))
        throw UsageError{QStringLiteral("graph: give --way")};
    const int way = intOption(parser, QStringLiteral("way"), 1, 46);
    const std::vector<int> path = ParseNodePath(parser.value(QStringLiteral("node")));
    QString folder = parser.isSet(QStringLiteral("data")) ? parser.value(QStringLiteral("data")) : DataFolder();
    // With the trailing slash, "data" and "data/" give the same folder string to WayArchiveName.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString password =
        parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password")) : ArchivePassword();
    // The archive is picked by way. The graph loaded from it, and the entry name used in errors,
    // belong to the way's reading.
    const int reading = ReadingOfWay(way);
    LoadReading(WayArchiveName(way, folder), reading, password, session.data);
    session.node = NodeAtPath(session.data.Tree, path, parser.value(QStringLiteral("node")), GraphEntryName(reading));
    // The location records are cleared before rendering, so the layout holds only the boxes drawn
    // from the chosen node.
    session.render.NodeLocations.Clear();
    session.render.RenderGraph(session.node);
}

// A JSON string literal of the text.
QByteArray JsonString(const QString &text)
{
    // The text is serialised as a one-element compact array, such as ["a\"b"], and the brackets
    // are cut off, which leaves the escaped string literal "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The layout as JSON with its keys in a fixed order (QJsonObject would sort them).
QByteArray LayoutJson(const TPathsRender &render)
{
    QByteArrayList boxes;
    // One box object for each location record, in the order of the records.
    for (const TNodeData &record : render.NodeLocations.Records()) {
        boxes << "{\"left\":" + QByteArray::number(record.Left) + ",\"top\":" + QByteArray::number(record.Top) +
                     ",\"right\":" + QByteArray::number(record.Right) + ",\"bottom\":" + QByteArray::number(record.Bottom) +
                     ",\"name\":" + JsonString(AnsiToWide(ParseNodeText(record.Node->Text).Name)) +
                     ",\"identifier\":" + JsonString(AnsiToWide(record.Identifier)) +
                     ",\"depth\":" + QByteArray::number(record.Node->Level()) +
                     ",\"kind\":" + QByteArray::number(layout_word::Kind(record.Node->Data)) + "}";
    }
    QByteArrayList labels;
    for (const TCountLabel &label : render.CountLabels) {
        labels << "{\"text\":" + JsonString(label.Text) + ",\"x\":" + QByteArray::number(label.X) +
                      ",\"y\":" + QByteArray::number(label.Y) + "}";
    }
    // The top-level keys are always written in the order width, height, contentHeight, boxes,
    // countLabels.
    return "{\"width\":" + QByteArray::number(render.OutputWidth) + ",\"height\":" +
           QByteArray::number(render.OutputHeight) + ",\"contentHeight\":" + QByteArray::number(render.ContentHeight()) +
           ",\"boxes\":[" + boxes.join(',') + "],\"countLabels\":[" + labels.join(',') + "]}";
}

// Checks that there is exactly one action, then prints the layout as JSON or exports the graph to
// a file.
int graph(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The graph of the chains of transmission of a way's reading.\n"
        "  layout   prints the boxes and count labels drawn, as JSON\n"
        "  export   writes the graph as the predication window saves it"));
    AddOptions(parser);
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    const QStringList positional = parser.positionalArguments();
    const QString action = positional.value(0);
    if (positional.size() != 1 || (action != QLatin1String("layout") && action != QLatin1String("export")))
        throw UsageError{QStringLiteral("graph: give the action layout or export")};

    if (action == QLatin1String("layout")) {
        GraphSession session;
        OpenGraph(parser, session);
        // The JSON is written straight to standard output, and a newline follows it.
        std::fputs(LayoutJson(session.render).constData(), stdout);
        std::fputs("\n", stdout);
        return 0;
    }

    if (!parser.isSet(QStringLiteral("output")))
        throw UsageError{QStringLiteral("graph export: give -o FILE")};
    const QString output = parser.value(QStringLiteral("output"));
    // The format is checked from the name before the graph is opened, so a bad extension fails
    // before the archive is read.
    if (GraphFormatOf(output) == TGraphFormat::None)
        throw UsageError{QStringLiteral("graph export: %1: the extension must be .png, .emf, .bmp, .txt or .svg").arg(output)};
    GraphSession session;
    OpenGraph(parser, session);
    // The export uses the layout that OpenGraph has already rendered for the chosen node.
    ExportGraph(session.render, session.data.Tree, session.node, output);
    printLine(output);
    return 0;
}

} // namespace

LUMORA_COMMAND("graph", "lay out or export the graph of a reading's chains of transmission", graph, true);

} // namespace lumora::cli
