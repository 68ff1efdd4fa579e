// What a reader feels of the predication graph, on a generated tree of 1,000
// nodes whose deepest level is 8, with Arabic names as in the readers' data:
//   RenderWholeTree   statistics, measuring, fit width, layout and drawing of
//                     the root's whole graph into one bitmap, as a bitmap
//                     export does (goal: at most 20 ms);
//   NavigateDown      one navigation step as the paths control makes it: the
//                     layout of a child's graph (or, the next step, the
//                     root's), the lookup of the node's own box and the
//                     drawing of the screen's viewport, 1920 by 970 pixels,
//                     centred on it (goal: under a frame, 16 ms, per step);
//   NavigateWide      the same step on a root with 1,500 children side by
//                     side, a graph over 300,000 pixels wide;
//   MeasureOnly       measuring and fit width without drawing.
// Run: QT_QPA_PLATFORM=offscreen bench_graph (or the run_bench_graph target).

#include "foundation/CodePage.h"
#include "predication/PainterCanvas.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <deque>

using namespace lumora;

namespace {

constexpr int NodeCount = 1000;
constexpr int DeepestLevel = 8;

// Children per node in turn: 2.5 on average, so that 1,000 nodes reach level 8.
constexpr int ChildPattern[] = {2, 3, 2, 3};

const char *const Names[] = {"عاصم", "شعبة", "حفص بن سليمان", "عبيد بن الصباح", "أبو طاهر بن أبي هاشم", "الداني",
                             "الشاطبي", "ابن الجزري", "التيسير في القراءات السبع", "النشر في القراءات العشر"};
const char *const Kinds[] = {"ق", "ر", "ط", "ش", "ش", "ك"};

void BuildTree(TPathTree &tree)
{
    int made = 1;
    std::deque<TPathNode *> open{tree.AddRoot(Cp1256("1. عاصم: ق-3131"))};
    for (int turn = 0; made < NodeCount && !open.empty(); ++turn) {
        TPathNode *parent = open.front();
        open.pop_front();
        const int children = ChildPattern[turn % 4];
        for (int i = 0; i < children && made < NodeCount; ++i, ++made) {
            const QByteArray text = QByteArray::number(i + 1) + ". " + Cp1256(Names[made % 10]) + ": " +
                                    Cp1256(Kinds[made % 6]) + "-" + QByteArray::number(3000 + made);
            TPathNode *child = tree.AddChild(parent, text);
            if (child->Level() < DeepestLevel)
                open.push_back(child);
        }
    }
}

// A root with 1,500 children, each with a leaf of its own.
void BuildWideTree(TPathTree &tree)
{
    TPathNode *root = tree.AddRoot(Cp1256("1. عاصم: ق-3131"));
    for (int i = 0; i < 1500; ++i) {
        TPathNode *child = tree.AddChild(root, QByteArray::number(i + 1) + ". " + Cp1256(Names[i % 10]) + " " +
                                                   QByteArray::number(i) + ": " + Cp1256("ش") + "-" +
                                                   QByteArray::number(4000 + i));
        tree.AddChild(child, "1. " + Cp1256(Names[(i + 3) % 10]) + ": " + Cp1256("ك"));
    }
}

struct Fixture {
    TPathTree tree;
    TPathTree wide;
    TPathsRender render;
    TBitmapCanvas viewport;
    TBitmapCanvas whole;
    Fixture()
    {
        BuildTree(tree);
        BuildWideTree(wide);
    }
};
Fixture *fixture = nullptr;

void RenderWholeTree(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    TBitmapCanvas &whole = fixture->whole;
    for (auto _ : state) {
        render.NodeLocations.Clear();
        render.RenderGraph(fixture->tree.FirstRoot());
        render.DrawArea(whole, render.Picture().Rect());
    }
    state.counters["boxes"] = render.NodeLocations.Count();
    state.counters["width"] = render.OutputWidth;
    state.counters["height"] = render.OutputHeight;
}

// The screen of the predication window less its bars.
const QSize Viewport(1920, 970);

// Lays out the node's graph and draws the viewport centred on the node's box.
void ShowNode(TPathsRender &render, TPathNode *node)
{
    render.NodeLocations.Clear();
    render.RenderGraph(node);
    const TNodeData *own = render.NodeLocations.OfNode(node);
    const int centre = own ? (own->Left + own->Right) / 2 : 0;
    const QRect area = QRect(QPoint(std::max(0, centre - Viewport.width() / 2), 0), Viewport)
                           .intersected(render.Picture().Rect());
    render.DrawArea(fixture->viewport, area);
    benchmark::DoNotOptimize(fixture->viewport.Bitmap.constBits());
}

void NavigateDown(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    TPathNode *root = fixture->tree.FirstRoot();
    bool down = true;
    for (auto _ : state) {
        ShowNode(render, down ? root->Child(0) : root);
        down = !down;
    }
    render.NodeLocations.Clear();
    render.RenderGraph(root->Child(0));
    state.counters["childWidth"] = render.OutputWidth;
    state.counters["childHeight"] = render.OutputHeight;
}

void NavigateWide(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    TPathNode *root = fixture->wide.FirstRoot();
    bool down = true;
    for (auto _ : state) {
        ShowNode(render, down ? root->Child(root->Count() - 1) : root);
        down = !down;
    }
    render.NodeLocations.Clear();
    render.RenderGraph(root);
    state.counters["width"] = render.OutputWidth;
}

void MeasureOnly(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    for (auto _ : state) {
        render.Measure(fixture->tree.FirstRoot());
        benchmark::DoNotOptimize(render.FitWidthOf(fixture->tree.FirstRoot()));
    }
}

} // namespace

BENCHMARK(RenderWholeTree)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NavigateDown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(NavigateWide)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MeasureOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Fixture shared;
    fixture = &shared;
    const int nodes = shared.tree.NodeCount();
    int deepest = 0;
    for (const TPathNode *node = shared.tree.FirstRoot(); node; node = node->Next())
        deepest = std::max(deepest, node->Level());
    std::fprintf(stderr, "tree: %d nodes, deepest level %d\n", nodes, deepest);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
