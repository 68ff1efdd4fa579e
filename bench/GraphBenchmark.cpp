// What a reader feels of the predication graph, on a generated tree of 1,000
// nodes whose deepest level is 8, with Arabic names as in the readers' data:
//   RenderWholeTree   statistics, measuring, fit width and drawing of the
//                     root's graph into the bitmap (goal: at most 20 ms);
//   NavigateDown      the redraw of one navigation step: a child's graph and
//                     then the root's again, each with the lookup of its own
//                     box as the paths control centres it (goal: under a
//                     frame, 16 ms, per step);
//   MeasureOnly       measuring and fit width without drawing.
// Run: QT_QPA_PLATFORM=offscreen bench_graph (or the run_bench_graph target).

#include "foundation/CodePage.h"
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

struct Fixture {
    TPathTree tree;
    TPathsRender render;
    Fixture() { BuildTree(tree); }
};
Fixture *fixture = nullptr;

void RenderWholeTree(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    for (auto _ : state) {
        render.NodeLocations.Clear();
        render.RenderGraph(fixture->tree.FirstRoot());
    }
    state.counters["boxes"] = render.NodeLocations.Count();
    state.counters["width"] = render.OutputWidth;
    state.counters["height"] = render.OutputHeight;
}

void ShowNode(TPathsRender &render, TPathNode *node)
{
    render.NodeLocations.Clear();
    render.RenderGraph(node);
    benchmark::DoNotOptimize(render.NodeLocations.OfNode(node));
}

void NavigateDown(benchmark::State &state)
{
    TPathsRender &render = fixture->render;
    TPathNode *root = fixture->tree.FirstRoot();
    for (auto _ : state) {
        ShowNode(render, root->Child(0));
        ShowNode(render, root);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    render.NodeLocations.Clear();
    render.RenderGraph(root->Child(0));
    state.counters["childWidth"] = render.OutputWidth;
    state.counters["childHeight"] = render.OutputHeight;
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
