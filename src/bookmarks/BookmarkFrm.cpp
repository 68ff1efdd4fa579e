/*
 * A modal dialog with two pages on one stack: page 0 edits the comments on one word, and page 1
 * lists every comment in the store, with sura, author and subject filters, a sort order and
 * context menus. EditComment and ShowBookmarks open the store, run the dialog and drop the store
 * when it closes. Each store action in between goes through guarded, which turns a thrown error
 * into a message box. Changes set m_listChanged and emit CommentsChanged. ReadCommentedRefs reads
 * the commented refs on a pool thread and hands them back through the event loop.
 */
#include "bookmarks/BookmarkFrm.h"

#include "bookmarks/StoreDialog.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumora {

namespace {

const QString Caption = QStringLiteral("Bookmarks");
const QString AllSuras = QStringLiteral("جميع السور");
const QString Everyone = QStringLiteral("الجميع");
constexpr int RawTextRole = Qt::UserRole + 1; // the item's own text (the shown one adds its count)

struct Column {
    const char *title;
    int width;
};
// The nine titles follow the order of the cells that showRows fills for each row.
constexpr Column Columns[] = {{"°", 35},    {"^", 25},     {"S°", 35},    {"Soura", 70},   {"Aya°", 45},
                              {"Word", 75}, {"Author", 75}, {"Date", 82}, {"Subject", 125}};

QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void addFilterItem(QComboBox *box, const QString &text, int value, bool withCount)
{
    // For example, an author "A" with value 5 is shown as "A  (5)", while RawTextRole keeps "A"
    // for matching; the value is the item's data.
    box->addItem(withCount ? QStringLiteral("%1  (%2)").arg(text).arg(value) : text, value);
    box->setItemData(box->count() - 1, text, RawTextRole);
}

QString selectedText(const QComboBox *box)
{
    // Gives an empty string for the first item (all suras or everyone) and when nothing is
    // selected.
    return box->currentIndex() > 0 ? box->currentData(RawTextRole).toString() : QString();
}

} // namespace

TBookmarkFrm::TBookmarkFrm(QWidget *parent, QString settingsFile)
    : QDialog(parent), m_settingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("BookmarkFrm"));
    // With a single thread, the readings started by ReadCommentedRefs run one after another, in
    // the order they were started.
    m_refsReader.setMaxThreadCount(1);
    setWindowTitle(Caption);
    resize(622, 573);
    setMinimumSize(280, 260);
    // The editor must be added first and the list second, because the code elsewhere switches
    // pages by the indices 0 and 1.
    Pages = new QStackedWidget(this);
    Pages->addWidget(createEditorPage());
    Pages->addWidget(createListPage());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Pages);
}

TBookmarkFrm::~TBookmarkFrm()
{
    // A reading of the marks still under way reports to this window: let it end first.
    m_refsReader.waitForDone();
}

// --- Pages -------------------------------------------------------------------

QWidget *TBookmarkFrm::createEditorPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("EditorPage"));

    auto *where = new QGridLayout;
    where->addWidget(new QLabel(QStringLiteral("سورة"), page), 0, 3);
    where->addWidget(new QLabel(QStringLiteral("الآية"), page), 1, 3);
    where->addWidget(new QLabel(QStringLiteral("الموضع"), page), 2, 3);
    SuraValue = valueLabel(page);
    VerseValue = valueLabel(page);
    PositionValue = valueLabel(page);
    where->addWidget(SuraValue, 0, 2);
    where->addWidget(VerseValue, 1, 2);
    where->addWidget(PositionValue, 2, 2);
    WordLabel = valueLabel(page);
    WordLabel->setObjectName(QStringLiteral("WordLabel"));
    QFont wordFont(QStringLiteral("Traditional Arabic"), 28);
    wordFont.setBold(true);
    WordLabel->setFont(wordFont);
    WordLabel->setStyleSheet(QStringLiteral("color: red;"));
    WordLabel->setAlignment(Qt::AlignCenter);
    where->addWidget(WordLabel, 0, 0, 3, 2);
    where->setColumnStretch(0, 1);

    CommentIDBox = new QComboBox(page);
    CommentIDBox->setObjectName(QStringLiteral("CommentIDBox"));
    CommentIDBox->setMinimumWidth(60);
    Edit3 = new QLineEdit(page);
    Edit1 = new QLineEdit(page);
    Edit2 = new QLineEdit(page);
    Edit5 = new QLineEdit(page);
    Edit6 = new QLineEdit(page);
    for (auto [edit, name] : {std::pair{Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Edit5, "Edit5"},
                              {Edit6, "Edit6"}})
        edit->setObjectName(QString::fromLatin1(name));
    Edit2->setPlaceholderText(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("N°"), CommentIDBox);
    fields->addRow(QStringLiteral("Author"), Edit3);
    fields->addRow(QStringLiteral("Subject"), Edit1);
    fields->addRow(QStringLiteral("Date"), Edit2);
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(Edit5);
    numbers->addWidget(new QLabel(QStringLiteral("Group"), page));
    numbers->addWidget(Edit6);
    fields->addRow(QStringLiteral("Flag"), numbers);

    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName(QStringLiteral("Memo1"));

    NewButton = new QPushButton(QStringLiteral("New"), page);
    OkButton = new QPushButton(QStringLiteral("Accept"), page);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), page);
    OkButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NewButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(where);
    layout->addLayout(fields);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);

    // activated fires only on a choice made by the user, so the setCurrentIndex calls in
    // fillCommentIds do not reload the comment a second time.
    connect(CommentIDBox, &QComboBox::activated, this, [this](int index) {
        guarded([&] { showComment(CommentIDBox->itemData(index).toLongLong()); });
    });
    connect(NewButton, &QPushButton::clicked, this, &TBookmarkFrm::NewComment);
    // The page closes only when AcceptComment saved; a field that does not parse leaves the editor
    // open with its text.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (AcceptComment())
            backToListOrClose(true);
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] { backToListOrClose(false); });
    return page;
}

QWidget *TBookmarkFrm::createListPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("ListPage"));

    SouraBox = new QComboBox(page);
    AuthorBox = new QComboBox(page);
    SubjectBox = new QComboBox(page);
    for (auto [box, name] : {std::pair{SouraBox, "SouraBox"}, {AuthorBox, "AuthorBox"}, {SubjectBox, "SubjectBox"}}) {
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxVisibleItems(20);
        box->setLayoutDirection(Qt::RightToLeft);
        // Each change of a filter box reloads the list, except while refillFilterBoxes clears and
        // refills the boxes, when m_filling holds the reload back.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_filling)
                guarded([this] { ApplyFilters(); });
        });
    }
    auto *filters = new QHBoxLayout;
    filters->addWidget(SouraBox, 1);
    filters->addWidget(AuthorBox, 1);
    filters->addWidget(SubjectBox, 1);

    SubjectBoxMenu = new QMenu(SubjectBox);
    auto *orderGroup = new QActionGroup(SubjectBoxMenu);
    // Two exclusive actions that order the subjects by name or by occurrence; choosing one refills
    // the boxes and keeps the current choices.
    for (const bool byOcc : {false, true}) {
        QAction *item = SubjectBoxMenu->addAction(byOcc ? QStringLiteral("Occ") : QStringLiteral("Name"));
        item->setCheckable(true);
        item->setChecked(byOcc == m_subjectsByOcc);
        orderGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, byOcc] {
            m_subjectsByOcc = byOcc;
            guarded([this] { refillFilterBoxes(true); });
        });
    }
    SubjectBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SubjectBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { SubjectBoxMenu->popup(SubjectBox->mapToGlobal(at)); });

    Grid = new QTableWidget(0, int(std::size(Columns)), page);
    Grid->setObjectName(QStringLiteral("Grid"));
    QStringList titles;
    for (const Column &column : Columns)
        titles << QString::fromUtf8(column.title);
    Grid->setHorizontalHeaderLabels(titles);
    for (int i = 0; i < int(std::size(Columns)); ++i)
        Grid->setColumnWidth(i, Columns[i].width);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(22);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->installEventFilter(this);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this] { showCurrentContent(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { Locate(); });

    GridMenu = new QMenu(Grid);
    connect(GridMenu->addAction(QStringLiteral("Locate")), &QAction::triggered, this, &TBookmarkFrm::Locate);
    connect(GridMenu->addAction(QStringLiteral("Edit...")), &QAction::triggered, this, &TBookmarkFrm::EditCurrent);
    GridMenu->addSeparator();
    connect(GridMenu->addAction(QStringLiteral("Delete")), &QAction::triggered, this, [this] { DeleteCurrent(); });
    connect(GridMenu->addAction(QStringLiteral("Empty")), &QAction::triggered, this, [this] { EmptyAll(); });
    GridMenu->addSeparator();
    SubjectMenu = GridMenu->addMenu(QStringLiteral("Subject"));
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every action except Empty needs a current row, so they are disabled without one; the Subject
    // submenu's action is among them.
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        const bool any = currentRow() != nullptr;
        for (QAction *item : GridMenu->actions())
            if (item->text() != QLatin1String("Empty"))
                item->setEnabled(any);
        GridMenu->popup(Grid->viewport()->mapToGlobal(at));
    });

    TitleMenu = new QMenu(Grid);
    auto *sortGroup = new QActionGroup(TitleMenu);
    const std::pair<const char *, BookmarkSort> sorts[] = {
        {"Date", BookmarkSort::Date},       {"Soura", BookmarkSort::Soura}, {"Author", BookmarkSort::Author},
        {"Subject", BookmarkSort::Subject}, {"Flag", BookmarkSort::Flag},   {"Section", BookmarkSort::Section}};
    for (const auto &[title, order] : sorts) {
        QAction *item = TitleMenu->addAction(QString::fromLatin1(title));
        item->setCheckable(true);
        item->setChecked(order == m_sort);
        sortGroup->addAction(item);
        // The init-capture copies the structured binding into the lambda.
        connect(item, &QAction::triggered, this, [this, order = order] { SortBy(order); });
    }
    Grid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { TitleMenu->popup(Grid->horizontalHeader()->mapToGlobal(at)); });

    ContentView = new QPlainTextEdit(page);
    ContentView->setObjectName(QStringLiteral("ContentView"));
    ContentView->setReadOnly(true);
    ContentView->setMaximumHeight(110);

    SaveAsButton = new QPushButton(QStringLiteral("Save As..."), page);
    StoreButton = new QPushButton(QStringLiteral("Store..."), page);
    LocateButton = new QPushButton(QStringLiteral("Locate"), page);
    CloseButton = new QPushButton(QStringLiteral("Close"), page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SaveAsButton);
    buttons->addWidget(StoreButton);
    buttons->addStretch();
    buttons->addWidget(LocateButton);
    buttons->addWidget(CloseButton);
    connect(SaveAsButton, &QPushButton::clicked, this, [this] {
        QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), QString(),
                                                    QStringLiteral("Text File (*.txt)"));
        if (name.isEmpty())
            return;
        // A name without any dot gets the suffix, so "notes" becomes "notes.txt".
        if (!name.contains(QLatin1Char('.')))
            name += QStringLiteral(".txt");
        guarded([&] { SaveListAs(name); });
    });
    connect(StoreButton, &QPushButton::clicked, this, &TBookmarkFrm::SwitchStore);
    connect(LocateButton, &QPushButton::clicked, this, &TBookmarkFrm::Locate);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(Grid, 1);
    layout->addWidget(ContentView);
    layout->addLayout(buttons);
    return page;
}

// --- Store -------------------------------------------------------------------

std::unique_ptr<TSearchModule> TBookmarkFrm::OpenStore(bool mayAsk)
{
    return openStore(ReadStoreLocation(m_settingsFile), mayAsk, m_password);
}

std::unique_ptr<TSearchModule> TBookmarkFrm::openStore(TStoreLocation location, bool mayAsk, QString &password)
{
    // A SQLite store opens with no password. Other engines use the password kept from an earlier
    // prompt, or PGPASSWORD when none was kept.
    if (location.Engine == StoreEngine::SQLite)
        return std::make_unique<TSearchModule>(location);
    location.Password = password.isEmpty() ? qEnvironmentVariable("PGPASSWORD") : password;
    // Retries only while the error mentions a password and the user enters one. A cancel, or any
    // other error, is thrown on to the caller. The password entered is written back to the
    // caller's variable, so later opens reuse it.
    for (;;) {
        try {
            return std::make_unique<TSearchModule>(location);
        } catch (const Error &error) {
            const bool wantsPassword = error.message().contains(QLatin1String("password"), Qt::CaseInsensitive);
            if (!mayAsk || !wantsPassword)
                throw;
            bool ok = false;
            const QString asked = QInputDialog::getText(
                this, Caption, QStringLiteral("Password of %1 on %2:").arg(location.User, location.Host),
                QLineEdit::Password, QString(), &ok);
            if (!ok)
                throw;
            location.Password = asked;
            password = asked;
        }
    }
}

// The new store is opened before anything changes: a location that cannot be
// opened leaves the store in use, its rows and the recorded location as they
// were, and only a location that opened is recorded.
void TBookmarkFrm::SwitchStore()
{
    TStoreDlg dialog(ReadStoreLocation(m_settingsFile), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TStoreLocation location = dialog.Location();
    // When the user declines to create the folder, nothing changes.
    if (location.Engine == StoreEngine::SQLite && !mayCreateFolderOf(location.Path))
        return;
    // The password stays local and reaches m_password only after the location has been recorded.
    QString password;
    std::unique_ptr<TSearchModule> store;
    if (!guarded([&] { store = openStore(location, true, password); }))
        return;
    // When the settings cannot be written, the newly opened store is dropped. The message names
    // the location that is still recorded.
    if (!WriteStoreLocation(location, m_settingsFile)) {
        QMessageBox::warning(this, Caption,
                             QStringLiteral("The settings could not be written: the comments stay in %1.")
                                 .arg(ReadStoreLocation(m_settingsFile).Name()));
        return;
    }
    m_store = std::move(store);
    m_password = password;
    // Lets one new message be shown if reading the new store fails.
    m_storeProblemTold = false;
    m_listChanged = true;
    guarded([this] {
        // The filter boxes are reset to their first items, since values chosen in the old store
        // may not exist in the new one.
        refillFilterBoxes(false);
        ApplyFilters();
    });
    emit CommentsChanged();
}

// A store file in a folder that does not exist yet: the folder is made only
// when the user agrees, so that a mistyped path does not look like an emptied list.
bool TBookmarkFrm::mayCreateFolderOf(const QString &path)
{
    if (path.isEmpty())
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder))
        return true;
    return QMessageBox::question(this, Caption,
                                 QStringLiteral("The folder %1 does not exist.\nCreate it and keep the comments there?")
                                     .arg(QDir::toNativeSeparators(folder)))
           == QMessageBox::Yes;
}

void TBookmarkFrm::ReadCommentedRefs()
{
    // Re-reads the recorded location with the same password rule as openStore, but never prompts,
    // because the reading runs off the GUI thread.
    const TStoreLocation location = [this] {
        TStoreLocation recorded = ReadStoreLocation(m_settingsFile);
        recorded.Password = m_password.isEmpty() ? qEnvironmentVariable("PGPASSWORD") : m_password;
        return recorded;
    }();
    // Each reading gets a number; only the reading that is still the latest may deliver its
    // result.
    const int reading = ++m_refsReading;
    m_refsReader.start([this, location, reading] {
        std::unordered_set<uint32_t> refs;
        QString problem;
        try {
            // The pool thread opens its own store rather than using m_store, which belongs to the
            // dialog's open sessions.
            TSearchModule store(location);
            for (const TBookmarkRow &row : store.QueryBookmarks())
                refs.insert(uint32_t(row.Ref));
        } catch (const std::exception &error) {
            problem = QString::fromUtf8(error.what());
        }
        // The queued call runs the delivery on this object's thread, from the event loop.
        QMetaObject::invokeMethod(
            this,
            [this, reading, refs = std::move(refs), problem] {
                // A later reading (after another change) supersedes this one.
                if (reading != m_refsReading)
                    return;
                if (problem.isEmpty()) {
                    emit CommentedRefsRead(refs);
                } else if (!m_storeProblemTold) {
                    m_storeProblemTold = true;
                    emit StoreProblem(QStringLiteral("The comments could not be read:\n%1").arg(problem));
                }
            },
            Qt::QueuedConnection);
    });
}

// Returns whether the body finished. Only std::exception is caught, and it is shown as a critical
// message.
bool TBookmarkFrm::guarded(const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const std::exception &error) {
        QMessageBox::critical(this, Caption, QString::fromUtf8(error.what()));
        return false;
    }
}

// --- Editor ------------------------------------------------------------------

bool TBookmarkFrm::EditComment(TQuranBookmark &bookmark, uint32_t ref, uint32_t wordId)
{
    // The store stays open only for this dialog session and is reset after exec returns.
    if (!guarded([this] { m_store = OpenStore(true); }))
        return false;
    m_editingFromList = false;
    m_saved = false;
    setWindowTitle(Caption);
    // When the word cannot be shown, the store opened above is dropped before returning.
    if (!guarded([&] { showEditor(bookmark, ref, wordId); })) {
        m_store.reset();
        return false;
    }
    // Centres the dialog on the screen's available area.
    move(screen()->availableGeometry().center() - rect().center());
    exec();
    m_store.reset();
    // The caller's bookmark changes only if a save happened during the session, and m_record holds
    // the last record saved.
    if (m_saved)
        bookmark = m_record;
    return m_saved;
}

void TBookmarkFrm::showEditor(const TQuranBookmark &bookmark, uint32_t ref, uint32_t wordId)
{
    m_record = bookmark;
    m_ref = ref;
    m_wordId = wordId;
    Pages->setCurrentIndex(0);
    // -1 selects the word's last comment.
    fillCommentIds(-1);
    SuraValue->setText(m_record.SuraName);
    VerseValue->setText(m_record.VerseText);
    PositionValue->setText(m_record.PositionText);
    WordLabel->setText(m_record.WordText);
    Edit3->setFocus();
}

// Lists the word's comments by number and shows the one selected (select -1:
// the last one; none: a new comment from m_record).
void TBookmarkFrm::fillCommentIds(int64_t select)
{
    CommentIDBox->clear();
    // The word's comments are numbered from 1 in the box, and each item carries the row's ID as
    // its data.
    const std::vector<TBookmarkRow> rows = m_store->QBookmarkRef(int32_t(m_ref));
    for (std::size_t i = 0; i < rows.size(); ++i)
        CommentIDBox->addItem(QString::number(i + 1), QVariant::fromValue(qlonglong(rows[i].ID)));
    // For example, with three comments select -1 gives index 2. An id that is not in the box gives
    // -1, so showComment(0) shows m_record as a new comment.
    const int index = select < 0 ? CommentIDBox->count() - 1 : CommentIDBox->findData(qlonglong(select));
    CommentIDBox->setCurrentIndex(index);
    showComment(index >= 0 ? CommentIDBox->itemData(index).toLongLong() : 0);
}

void TBookmarkFrm::showComment(int64_t id)
{
    // m_id is 0 for a new comment and is set only when the row is found. Otherwise the fields keep
    // m_record's values.
    m_id = 0;
    if (id != 0) {
        if (const std::optional<TBookmarkRow> row = m_store->FindBookmark(id, int32_t(m_ref))) {
            m_id = id;
            m_record.Author = row->Author;
            m_record.Subject = row->Subject;
            m_record.Content = row->Content;
            m_record.DateTime = row->DateTime;
            m_record.Flag = row->Flag;
            m_record.Group = row->Section;
        }
    }
    Edit3->setText(m_record.Author);
    Edit1->setText(m_record.Subject);
    Edit2->setText(EditorDateText(m_record.DateTime));
    Edit5->setText(QString::number(m_record.Flag));
    Edit6->setText(QString::number(m_record.Group));
    Memo1->setPlainText(m_record.Content);
}

void TBookmarkFrm::NewComment()
{
    // A new comment on the same word: the author stays, the rest starts afresh.
    m_id = 0;
    // Index -1 leaves no number selected, which marks the comment as new.
    CommentIDBox->setCurrentIndex(-1);
    Edit1->clear();
    Edit2->setText(EditorDateText(QDateTime::currentDateTime()));
    Edit5->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    Memo1->clear();
    Memo1->setFocus();
}

bool TBookmarkFrm::AcceptComment()
{
    // Works on a copy, so that a parse error or a failed save leaves m_record as it was.
    TQuranBookmark record = m_record;
    try {
        ParseEditorFields({Edit3->text(), Edit1->text(), Memo1->toPlainText(), Edit2->text(), Edit5->text(),
                           Edit6->text()},
                          record);
    } catch (const Error &error) {
        QMessageBox::warning(this, Caption, error.message());
        return false;
    }
    return guarded([&] {
        // Passes m_id, which is 0 for a new comment, and keeps the id that SaveComment returns.
        m_id = m_store->SaveComment(record, int32_t(m_ref), int32_t(m_wordId), m_id);
        m_record = record;
        m_saved = true;
        m_listChanged = true;
        refillFilterBoxes(true);
        emit CommentsChanged();
    });
}

void TBookmarkFrm::backToListOrClose(bool saved)
{
    // When opened by EditComment, the dialog closes: accepted after a save, rejected after a
    // cancel.
    if (!m_editingFromList) {
        saved ? accept() : reject();
        return;
    }
    m_editingFromList = false;
    Pages->setCurrentIndex(1);
    // The list is reloaded only after a save; a cancel returns to the rows as they were.
    if (saved)
        guarded([this] { reloadList(); });
    setListCaption();
}

// --- List --------------------------------------------------------------------

bool TBookmarkFrm::ShowBookmarks(uint32_t &ref, uint32_t &wordId)
{
    // ref is 0 on every path that returns false before the dialog runs.
    ref = 0;
    if (!guarded([this] { m_store = OpenStore(true); }))
        return false;
    Pages->setCurrentIndex(1);
    const bool filled = guarded([this] {
        // The boxes are refilled only after a change or on first use; otherwise the filters chosen
        // in the last session stay.
        if (m_listChanged || SouraBox->count() == 0)
            refillFilterBoxes(true);
        reloadList();
    });
    // Cleared even when filling failed.
    m_listChanged = false;
    if (!filled) {
        m_store.reset();
        return false;
    }
    setListCaption();
    move(screen()->availableGeometry().center() - rect().center());
    const int result = exec();
    m_store.reset();
    // Read after exec: m_store is gone, but m_rows and the grid's current row remain.
    const TBookmarkRow *row = currentRow();
    if (result != QDialog::Accepted || !row)
        return false;
    ref = uint32_t(row->Ref);
    wordId = uint32_t(row->ID_Word);
    return true;
}

void TBookmarkFrm::setListCaption()
{
    setWindowTitle(QStringLiteral("%1 [%2]").arg(Caption).arg(m_rows.size()));
}

void TBookmarkFrm::refillFilterBoxes(bool keep)
{
    // The sura is remembered by its shown text, which carries no count; the author and subject are
    // remembered by their raw text.
    const QString sura = SouraBox->currentText();
    const QString author = selectedText(AuthorBox);
    const QString subject = selectedText(SubjectBox);
    const bool authorChosen = AuthorBox->currentIndex() > 0;
    const bool subjectChosen = SubjectBox->currentIndex() > 0;

    m_filling = true;
    // The scope guard clears m_filling even when a store query throws.
    const auto done = qScopeGuard([this] { m_filling = false; });
    for (QComboBox *box : {SouraBox, AuthorBox, SubjectBox})
        box->clear();
    addFilterItem(SouraBox, AllSuras, 0, false);
    addFilterItem(AuthorBox, Everyone, 0, false);
    addFilterItem(SubjectBox, Everyone, 0, false);
    for (const TFilterItem &item : m_store->QBookSoura())
        addFilterItem(SouraBox, item.Text, item.Value, false);
    for (const TFilterItem &item : m_store->QBookAuthor())
        addFilterItem(AuthorBox, item.Text, item.Value, true);
    const std::vector<TFilterItem> subjects = m_store->QBookSubject(m_subjectsByOcc);
    for (const TFilterItem &item : subjects)
        addFilterItem(SubjectBox, item.Text, item.Value, true);
    fillSubjectMenu(subjects);

    if (!keep) {
        for (QComboBox *box : {SouraBox, AuthorBox, SubjectBox})
            box->setCurrentIndex(0);
        return;
    }
    bool lost = false;
    // For example, a sura that no longer has comments is not found, so the box falls back to the
    // first item and the loss is noted.
    const int suraIndex = SouraBox->findText(sura);
    SouraBox->setCurrentIndex(std::max(suraIndex, 0));
    lost |= suraIndex < 0;
    const int authorIndex = authorChosen ? AuthorBox->findData(author, RawTextRole) : 0;
    AuthorBox->setCurrentIndex(authorIndex);
    int subjectIndex = subjectChosen ? SubjectBox->findData(subject, RawTextRole) : 0;
    // If the chosen author is gone, the subject falls back to everyone too.
    if (authorIndex < 0)
        subjectIndex = 0;
    SubjectBox->setCurrentIndex(std::max(subjectIndex, 0));
    lost |= authorIndex < 0 || subjectIndex < 0;
    // The filling itself reloaded nothing, so the list is reloaded here only when a chosen value
    // vanished.
    if (lost)
        ApplyFilters();
}

void TBookmarkFrm::fillSubjectMenu(const std::vector<TFilterItem> &subjects)
{
    SubjectMenu->clear();
    auto *group = new QActionGroup(SubjectMenu);
    const TBookmarkRow *row = currentRow();
    for (const TFilterItem &item : subjects) {
        // An empty subject is shown as a dash, and showCurrentContent matches the dash back to an
        // empty subject.
        QAction *action = SubjectMenu->addAction(item.Text.isEmpty() ? QStringLiteral("—") : item.Text);
        action->setCheckable(true);
        action->setChecked(row && row->Subject == item.Text);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, subject = item.Text] { ChangeSubject(subject); });
    }
}

void TBookmarkFrm::ApplyFilters()
{
    reloadList();
    setListCaption();
}

void TBookmarkFrm::reloadList()
{
    m_allRows = m_store->QueryBookmarks();
    showRows();
}

void TBookmarkFrm::showRows()
{
    // Keeps the current row's ID so the same comment can be selected again after the rows are
    // rebuilt.
    const int64_t current = currentRow() ? currentRow()->ID : 0;
    TBookmarkFilter filter;
    // The sura filter is 0 for the first item and the item's number otherwise.
    filter.Sura = SouraBox->currentIndex() > 0 ? SouraBox->currentData().toInt() : 0;
    filter.Author = selectedText(AuthorBox);
    filter.Subject = selectedText(SubjectBox);
    m_rows = FilterBookmarks(m_allRows, filter);
    SortBookmarks(m_rows, m_sort);

    // Emptying the grid first drops every old item before the new rows are set.
    Grid->setRowCount(0);
    Grid->setRowCount(int(m_rows.size()));
    // Falls back to the first row when the former row is not in the new list, and to no row when
    // the list is empty.
    int select = m_rows.empty() ? -1 : 0;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const TBookmarkRow &row = m_rows[std::size_t(i)];
        const QString cells[] = {QString::number(i + 1), QString::number(row.Flag), QString::number(row.N_Soura),
                                 row.NameAr,          QString::number(row.N_Aya), row.WordT3,
                                 row.Author,          row.DateTime.toString(QStringLiteral("yyyy-MM-dd")),
                                 row.Subject};
        for (int c = 0; c < int(std::size(cells)); ++c)
            Grid->setItem(i, c, new QTableWidgetItem(cells[c]));
        if (row.ID == current)
            select = i;
    }
    if (select >= 0)
        Grid->setCurrentCell(select, 0);
    showCurrentContent();
}

void TBookmarkFrm::showCurrentContent()
{
    const TBookmarkRow *row = currentRow();
    ContentView->setPlainText(row ? row->Content : QString());
    // Checks the subject menu's entry for the current row, and none when there is no row.
    for (QAction *action : SubjectMenu->actions())
        action->setChecked(row && (action->text() == row->Subject
                                   || (row->Subject.isEmpty() && action->text() == QStringLiteral("—"))));
}

const TBookmarkRow *TBookmarkFrm::currentRow() const
{
    const int i = Grid->currentRow();
    // The pointer points into m_rows and becomes invalid when m_rows is rebuilt; callers copy the
    // row before any store call that reloads.
    return i >= 0 && i < int(m_rows.size()) ? &m_rows[std::size_t(i)] : nullptr;
}

void TBookmarkFrm::Locate()
{
    if (currentRow())
        accept();
}

void TBookmarkFrm::EditCurrent()
{
    const TBookmarkRow *row = currentRow();
    if (!row)
        return;
    TQuranBookmark record;
    record.SuraName = row->NameAr;
    record.VerseText = QString::number(row->N_Aya);
    // The position shown is the low eight bits of Ref.
    record.PositionText = QString::number(row->Ref & 0xFF);
    record.WordText = row->WordT3;
    const int64_t id = row->ID;
    const auto ref = uint32_t(row->Ref);
    const auto wordId = uint32_t(row->ID_Word);
    guarded([&] {
        showEditor(record, ref, wordId);
        // Selects the row's own comment instead of the word's last one.
        fillCommentIds(id);
        m_editingFromList = true;
        m_saved = false;
        setWindowTitle(Caption);
    });
}

void TBookmarkFrm::DeleteCurrent(bool confirm)
{
    const TBookmarkRow *row = currentRow();
    if (!row)
        return;
    if (confirm
        && QMessageBox::question(this, Caption, QStringLiteral("Delete comment %1?").arg(Grid->currentRow() + 1))
               != QMessageBox::Yes)
        return;
    // Copied because reloadList rebuilds m_rows, which would leave row dangling.
    const TBookmarkRow doomed = *row;
    guarded([&] {
        m_store->SuppBookmark(doomed.Ref, doomed.ID);
        refillFilterBoxes(true);
        reloadList();
        setListCaption();
        emit CommentsChanged();
    });
}

void TBookmarkFrm::EmptyAll(bool confirm)
{
    // The default button is No, so pressing Enter keeps the comments.
    if (confirm
        && QMessageBox::warning(this, Caption, QStringLiteral("Delete all %1 comments of the store?").arg(m_allRows.size()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    guarded([&] {
        m_store->EmptyBookmarks();
        // false resets the filters to their first items, since none of the chosen values can
        // remain.
        refillFilterBoxes(false);
        reloadList();
        setListCaption();
        emit CommentsChanged();
    });
}

void TBookmarkFrm::ChangeSubject(const QString &subject)
{
    const TBookmarkRow *row = currentRow();
    if (!row)
        return;
    const TBookmarkRow changed = *row;
    guarded([&] {
        m_store->UpdateSubject(changed.Ref, changed.ID, subject);
        // The list is reloaded first, so that the refilled subject menu checks the subject the row
        // now has.
        reloadList();
        refillFilterBoxes(true);
        setListCaption();
    });
}

void TBookmarkFrm::SortBy(BookmarkSort order)
{
    m_sort = order;
    for (QAction *item : TitleMenu->actions())
        item->setChecked(item == TitleMenu->actions().value(int(order)));
    showRows();
}

void TBookmarkFrm::SaveListAs(const QString &fileName)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(BookmarksText(m_rows)) < 0 || !file.commit())
        throw Error(QStringLiteral("%1: cannot be written: %2").arg(fileName, file.errorString()));
}

bool TBookmarkFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter in the grid locate the current row here, before the dialog's own key
    // handling sees them.
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Locate();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora
