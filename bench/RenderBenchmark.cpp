// What a reader feels of page drawing, on a synthetic sura of 48 pages of 15
// lines (about the size of sura 2) in a way archive, on a 1920x1080 screen:
//   DrawPage        one page recorded into the page metafile;
//   ComposeScreen   the screen image composed from a recorded page;
//   PageTurn        both, for the next page (what a key press costs);
//   OpenToFirstScreen  the sura read from its archive to its first screen, in
//                   a new view (nothing shaped yet) and in a view that has
//                   shown the sura before;
//   ExportAllPages  every page recorded, then composed and written on the
//                   thread pool, as PNG and as JPEG (the viewer's Save As),
//                   and as one PDF document (its counter MB is the size).
// Run: QT_QPA_PLATFORM=offscreen bench_render (or the run_bench_render target).

#include "document/SyntheticBook.h"

#include "render/PageExport.h"
#include "render/PageView.h"
#include "document/Archive.h"
#include "document/DataFolder.h"
#include "document/LayoutFile.h"
#include "document/PageRenderer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

using namespace lumora;
using namespace lumora::test;

namespace {

constexpr int Way = 26;
constexpr int Sura = 2;
const QSize Screen(1920, 1080);

struct Fixture {
    QTemporaryDir folder;
    QString dataFolder = folder.path() + QStringLiteral("/");
    TArchive archive{SyntheticPassword};
    QString openArchiveName;
    LayoutState layouts;

    Fixture()
    {
        RegisterFonts(QStringLiteral(LUMORA_FONT_DIR));
        const TLayoutParams layout = SyntheticLayout();
        WriteSyntheticArchive(WayArchiveName(Way, dataFolder), layout, {{Sura, SyntheticSura(layout, Sura, LongSura)}});
        OpenWayArchive(archive, openArchiveName, Way, dataFolder);
        layouts.LoadLayout(archive);
    }

    std::unique_ptr<TPageView> OpenView(int pageIndex = 0)
    {
        auto view = std::make_unique<TPageView>(layouts);
        view->Archive = &archive;
        view->DataFolder = dataFolder;
        view->SetScreen(Screen);
        view->OpenSura(Sura, Way, pageIndex);
        return view;
    }
};

Fixture *fixture = nullptr;

void DrawPage(benchmark::State &state)
{
    auto view = fixture->OpenView(10);
    const TRenderContext context{view->Decorations, view->Glyphs};
    for (auto _ : state) {
        TPageMetafile metafile(QSize(view->Layout().PageWidth, view->Layout().PageHeight));
        DrawPageTo(*view->Sura.Page, metafile, 0, 0, context);
        benchmark::DoNotOptimize(metafile.CommandCount());
    }
}

void ComposeScreen(benchmark::State &state)
{
    auto view = fixture->OpenView(10);
    view->ShowPage(false);
    for (auto _ : state) {
        view->ComposeScreen();
        benchmark::ClobberMemory();
    }
}

void PageTurn(benchmark::State &state)
{
    auto view = fixture->OpenView(1);
    int index = 1;
    for (auto _ : state) {
        index = index + 1 < view->Sura.Book->Count() ? index + 1 : 1;
        view->SelectPage(index);
        view->ShowPage(false);
        benchmark::ClobberMemory();
    }
}

void OpenToFirstScreenNewView(benchmark::State &state)
{
    for (auto _ : state) {
        auto view = fixture->OpenView();
        view->ShowPage(false);
        benchmark::ClobberMemory();
    }
}

void OpenToFirstScreenAgain(benchmark::State &state)
{
    auto view = fixture->OpenView();
    view->ShowPage(false);
    for (auto _ : state) {
        view->OpenSura(Sura, Way, 0);
        view->ShowPage(false);
        benchmark::ClobberMemory();
    }
}

void ExportAllPages(benchmark::State &state, const char *extension)
{
    auto view = fixture->OpenView();
    QTemporaryDir out;
    const QString name = out.path() + QStringLiteral("/Baqara") + QLatin1String(extension);
    QStringList written;
    for (auto _ : state)
        written = SaveAllPages(*view, name);
    state.counters["pages"] = view->Sura.Book->Count();
    // What the export weighs on disk: one PDF document, or a picture per page.
    qint64 bytes = 0;
    for (const QString &file : written)
        bytes += QFileInfo(file).size();
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

BENCHMARK(DrawPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ComposeScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PageTurn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenToFirstScreenNewView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(OpenToFirstScreenAgain)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ExportAllPages, png, ".png")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ExportAllPages, jpg, ".jpg")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
// Target: the document of the 48 pages in at most 2 s and 5 MB.
BENCHMARK_CAPTURE(ExportAllPages, pdf, ".pdf")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}
