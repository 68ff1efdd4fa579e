#pragma once
// TBookmarkFrm: the comments window, with two pages and no tabs: the comment
// editor of one word (opened by Alt+left click on the word) and the list of
// all comments (the Comments command, Ctrl+B) with its three filter boxes,
// the grid, the content of the current comment, Locate, Edit..., Delete,
// Empty, the Subject submenu, the sort items of the grid's title menu and
// Save As text.
//
// Lifecycle: created once by the process entry, before the first use of
// either entry point; each entry point opens the store (TSearchModule) for
// its showing and closes it when the window closes. The store's location is
// read from the settings at each opening; a server's password is asked for
// when the server wants one and kept in memory for the run only. The keys of
// the commented words (the pages' marks) are read on a thread of the window's
// own, so that a server that does not answer holds no window; the destructor
// waits for a reading under way.
//
// Errors of the store are shown in a message box naming the store; the
// window stays open (or, when the store cannot be opened, does not open).
// Nothing escapes to the event loop.

#include "bookmarks/BookmarkRecord.h"
#include "bookmarks/SearchModule.h"

#include <QDialog>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace lumora {

class TBookmarkFrm : public QDialog {
    Q_OBJECT
public:
    // settingsFile: where the store's location is recorded.
    explicit TBookmarkFrm(QWidget *parent = nullptr, QString settingsFile = SettingsStore::defaultFilePath());
    ~TBookmarkFrm() override;

    // The comment editor for the word at location key ref (word key wordId),
    // with the word's record as the main window fills it. True when a comment
    // was saved; the record then holds what was saved.
    bool EditComment(TQuranBookmark &bookmark, uint32_t ref, uint32_t wordId);
    // The list; true on Locate, with the current comment's keys.
    bool ShowBookmarks(uint32_t &ref, uint32_t &wordId);

    // Reads the location keys of every comment of the store off the window's
    // thread, without asking anything; CommentedRefsRead brings them. A store
    // that cannot be read (a server that is down, a password not yet given)
    // is told once through StoreProblem, until another store is chosen.
    void ReadCommentedRefs();
    // Store...: the location dialog, then the new store, tried before anything changes.
    void SwitchStore();

    // Opens the store for the tests' own checks, as the window does.
    std::unique_ptr<TSearchModule> OpenStore(bool mayAsk);

    // The list page's rows as shown (filtered and sorted).
    const std::vector<TBookmarkRow> &ShownRows() const { return m_rows; }

    // Controls under the designer's names, for the tests.
    QStackedWidget *Pages = nullptr;
    QComboBox *CommentIDBox = nullptr;
    QLineEdit *Edit1 = nullptr; // subject
    QLineEdit *Edit2 = nullptr; // date
    QLineEdit *Edit3 = nullptr; // author
    QLineEdit *Edit5 = nullptr; // flag
    QLineEdit *Edit6 = nullptr; // group
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *SuraValue = nullptr, *VerseValue = nullptr, *PositionValue = nullptr, *WordLabel = nullptr;
    QPushButton *NewButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr;

    QComboBox *SouraBox = nullptr, *AuthorBox = nullptr, *SubjectBox = nullptr;
    QTableWidget *Grid = nullptr;
    QPlainTextEdit *ContentView = nullptr;
    QPushButton *SaveAsButton = nullptr, *LocateButton = nullptr, *CloseButton = nullptr, *StoreButton = nullptr;
    QMenu *GridMenu = nullptr, *SubjectMenu = nullptr, *TitleMenu = nullptr, *SubjectBoxMenu = nullptr;

    // The list page's commands, as the menus and buttons run them.
    void Locate();
    void EditCurrent();
    void DeleteCurrent(bool confirm = true);
    void EmptyAll(bool confirm = true);
    void ChangeSubject(const QString &subject);
    void SortBy(BookmarkSort order);
    void SaveListAs(const QString &fileName);
    void ApplyFilters();
    void NewComment();
    // The editor's Accept: saves; false (with a message) when a field does not convert.
    bool AcceptComment();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A comment was saved, deleted or changed: the page's marks may change.
    void CommentsChanged();
    void CommentedRefsRead(const std::unordered_set<uint32_t> &refs);
    void StoreProblem(const QString &message);

private:
    QWidget *createEditorPage();
    QWidget *createListPage();
    void showEditor(const TQuranBookmark &bookmark, uint32_t ref, uint32_t wordId);
    void fillCommentIds(int64_t select);
    void showComment(int64_t id);
    void reloadList();
    void showRows();
    void showCurrentContent();
    void refillFilterBoxes(bool keep);
    void fillSubjectMenu(const std::vector<TFilterItem> &subjects);
    const TBookmarkRow *currentRow() const;
    void setListCaption();
    void backToListOrClose(bool saved);
    // Runs body; a store error is shown in a message box. False when it failed.
    bool guarded(const std::function<void()> &body);
    // Opens the store at a location, asking for a server's password when it
    // wants one and mayAsk; the password given is kept in `password`.
    std::unique_ptr<TSearchModule> openStore(TStoreLocation location, bool mayAsk, QString &password);
    bool mayCreateFolderOf(const QString &path);

    QString m_settingsFile;
    QString m_password; // a server's password, for this run only
    std::unique_ptr<TSearchModule> m_store;
    QThreadPool m_refsReader; // one thread, reading the marks' keys
    int m_refsReading = 0;    // the latest reading; earlier answers are dropped
    bool m_storeProblemTold = false;

    // The editor's word and comment.
    TQuranBookmark m_record;
    uint32_t m_ref = 0;
    uint32_t m_wordId = 0;
    int64_t m_id = 0;
    bool m_editingFromList = false;
    bool m_saved = false;

    // The list.
    std::vector<TBookmarkRow> m_allRows;
    std::vector<TBookmarkRow> m_rows;
    BookmarkSort m_sort = BookmarkSort::Date;
    bool m_subjectsByOcc = false;
    bool m_listChanged = true;
    bool m_filling = false;
};

} // namespace lumora
