/*
 * Wires the viewer's and main window's requests to the comments window, and feeds the store's
 * commented keys back to the viewer as page marks. A comment request builds a record from the hit
 * and opens the editor. A list request goes to the comment's word when the list ends with Locate.
 * Each change starts a new reading of the keys, whose results go to the viewer and whose problems
 * go to a warning box. The first reading starts as soon as the connections are made.
 */
#include "bookmarks/BookmarkLink.h"

#include "app/SlideShow.h"
#include "app/ViewerMenu.h"
#include "bookmarks/BookmarkFrm.h"
#include "catalogue/SuraCatalogue.h"
#include "foundation/CodePage.h"

#include <QMessageBox>

namespace lumora {

void ConnectBookmarks(TSlideFrm &mainWindow, TBookmarkFrm &bookmarks)
{
    TViewer &viewer = mainWindow.Viewer();
    QObject::connect(&viewer, &TViewer::CommentRequested, &bookmarks, [&mainWindow, &bookmarks, &viewer](const THit &hit) {
        // A hit without a record has no key to comment on, so nothing opens.
        if (!hit.Record)
            return;
        TQuranBookmark record;
        record.DateTime = QDateTime::currentDateTime();
        record.WordText = AnsiToWide(hit.Text);
        record.VerseText = QString::number(hit.Record->VerseNumber);
        // The key's low byte is what the editor shows as the word's position; BookmarksText writes
        // the same value.
        record.PositionText = QString::number(hit.Record->Ref & 0xFF);
        const int sura = viewer.CurrentSura();
        // Outside 1 to SuraCount the sura name stays empty.
        if (sura >= 1 && sura <= SuraCount)
            record.SuraName = AnsiToWide(SuraName(sura));
        const auto ref = uint32_t(hit.Record->Ref);
        const auto wordId = uint32_t(hit.Record->WordId);
        // The editor is run through RunCommand under the text of the Comments menu item.
        mainWindow.RunCommand(mainWindow.Menu().Comments1->text(), [&] { bookmarks.EditComment(record, ref, wordId); });
    });
    QObject::connect(&mainWindow, &TSlideFrm::BookmarkListRequested, &bookmarks, [&mainWindow, &bookmarks, &viewer] {
        uint32_t ref = 0;
        uint32_t wordId = 0;
        // ref is used only when ShowBookmarks returns true, that is on Locate.
        if (bookmarks.ShowBookmarks(ref, wordId))
            mainWindow.RunCommand(mainWindow.Menu().Comments1->text(), [&] { viewer.GoToBookmark(ref); });
    });
    QObject::connect(&bookmarks, &TBookmarkFrm::CommentsChanged, &bookmarks, &TBookmarkFrm::ReadCommentedRefs);
    QObject::connect(&bookmarks, &TBookmarkFrm::CommentedRefsRead, &viewer,
                     [&viewer](const std::unordered_set<uint32_t> &refs) { viewer.SetCommentedWords(refs); });
    // Told without stopping anything: the pages work without their marks.
    QObject::connect(&bookmarks, &TBookmarkFrm::StoreProblem, &mainWindow, [&mainWindow](const QString &message) {
        // The box is parented to the main window, deleted when closed and not modal, so a reading
        // problem stops nothing.
        auto *box = new QMessageBox(QMessageBox::Warning, mainWindow.windowTitle(), message, QMessageBox::Ok, &mainWindow);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
    bookmarks.ReadCommentedRefs();
}

} // namespace lumora
