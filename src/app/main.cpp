// The viewer's process entry: the splash window, the application object, the
// windows that live for the whole run (created in a fixed order, each adding a
// step to the splash window), then the event loop until the main window closes.

#include "app/FileAssociation.h"
#include "app/QSplash.h"
#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "audio/AudioPlayer.h"
#include "audio/MediaConfig.h"
#include "bookmarks/BookmarkFrm.h"
#include "bookmarks/BookmarkLink.h"
#include "bookmarks/StoreLocation.h"
#include "catalogue/InputDialog.h"
#include "catalogue/SelectDialog.h"
#include "catalogue/SouraDialog.h"
#include "predication/ReadTree.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

using namespace lumora;

namespace {

// With LUMORA_STARTUP_TIME set, prints how long the start screen took to come
// up, measured from the entry of main().
void reportStartupTime(const QElapsedTimer &clock)
{
    if (qEnvironmentVariableIsSet("LUMORA_STARTUP_TIME"))
        std::fprintf(stderr, "start screen shown after %lld ms\n", static_cast<long long>(clock.elapsed()));
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Lumora Viewer"));
    application.setApplicationDisplayName(QStringLiteral("Lumora Viewer"));

    auto *splash = new TSplashFrm;
    splash->Step(QStringLiteral("Initialize.."));
    splash->Step(QStringLiteral("Start.."));

    // The desktop learns that ".vlm" files are ours, unless an installed package
    // told it already; a failure changes nothing else.
    if (!AssociationInstalled(SystemDataDirectories()))
        RegisterFileAssociation(ViewerFileAssociation());
    // The settings record where the comments are kept.
    RegisterCommentStore();
    TSlideFrm mainWindow;
    SplashStep(QStringLiteral("Loading Sura Loader.."));
    TSouraOpenDlg souraOpenDlg(&mainWindow);
    SplashStep(QStringLiteral("Loading Path Viewer.."));
    TReadersTreeFrm readersTreeFrm(&mainWindow);
    // The reading the main window starts in (the default one when the stored
    // way's archive is missing); a problem is shown with the window's own.
    const TRecitInfo &startReading = mainWindow.Viewer().Selection();
    if (const QString problem = readersTreeFrm.LoadStartReading(startReading.reading, startReading.way);
        !problem.isEmpty())
        mainWindow.Viewer().AddStartupProblem(problem);
    readersTreeFrm.SetLanguage(mainWindow.Viewer().Language());
    QObject::connect(&mainWindow, &TSlideFrm::PredicationWindowRequested, &readersTreeFrm,
                     &TReadersTreeFrm::ShowModal);
    QObject::connect(&mainWindow.Viewer(), &TViewer::LanguageChanged, &readersTreeFrm,
                     &TReadersTreeFrm::SetLanguage);
    QObject::connect(&mainWindow.Viewer(), &TViewer::ReadingOpened, &readersTreeFrm,
                     [&readersTreeFrm](const TRecitInfo &selection) {
                         readersTreeFrm.SelectReading(selection.reading, selection.way);
                     });
    SplashStep(QStringLiteral("Loading Select Dialog.."));
    TSelectDlg selectDlg(&mainWindow);
    SplashStep(QStringLiteral("Loading Input Dialog.."));
    TInputDlg inputDlg(&mainWindow);
    // The audio configuration dialog adds no splash step.
    TMMConfigDlg mmConfigDlg(&mainWindow);
    mainWindow.SetDialogs(&souraOpenDlg, &selectDlg, &inputDlg);
    TAudioPlayer audioPlayer(mainWindow, mmConfigDlg, &souraOpenDlg);
    QObject::connect(&audioPlayer, &TAudioPlayer::PlayEnabledChanged, mainWindow.Menu().PlayAudio1,
                     &QAction::setEnabled);
    QObject::connect(&audioPlayer, &TAudioPlayer::StopEnabledChanged, mainWindow.Menu().StopAudio1,
                     &QAction::setEnabled);
    // The comments window, before the first Alt+click or Comments command.
    TBookmarkFrm bookmarkFrm(&mainWindow);
    ConnectBookmarks(mainWindow, bookmarkFrm);

    SplashStep(QStringLiteral("Complete."));
    splash->close();
    splash = nullptr;

    mainWindow.showFullScreen();
    QTimer::singleShot(0, &mainWindow, [&clock] { reportStartupTime(clock); });
    const int result = application.exec();
    // Pages still being written end before the windows and the application do.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
