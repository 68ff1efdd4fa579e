#include "catalogue/SouraDialog.h"

#include "foundation/CodePage.h"
#include "foundation/StringTable.h"
#include "catalogue/OwnerDrawnComboBox.h"
#include "catalogue/RightAlignedItemDelegate.h"
#include "catalogue/SuraCardDelegate.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace lumora {

namespace {

constexpr int DesignWidth = 560;
constexpr int DesignHeight = 514;

constexpr int TitleText = 5003;
constexpr int OpenText = 5043;
constexpr int CancelText = 5044;
constexpr int RecitationText = 5045;
constexpr int ScriptText = 5046;
constexpr int SortByText = 5047;
constexpr int FirstSortModeText = 5048;
constexpr int ScriptItemText = 5100;

constexpr int ArabicLanguage = 2;

} // namespace

TSouraOpenDlg::TSouraOpenDlg(QWidget *parent)
    : QDialog(parent),
      SortByLabel(new QLabel(this)),
      SortModeBox(new OwnerDrawnComboBox(this)),
      SuraListBox(new QListWidget(this)),
      RecitLabel(new QLabel(this)),
      RecitationBox(new OwnerDrawnComboBox(this)),
      Script(new QLabel(this)),
      ScriptBox(new OwnerDrawnComboBox(this)),
      OpenBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this)),
      m_cardPainter(new SuraCardDelegate(m_list, this)),
      m_textPainter(new RightAlignedItemDelegate(this))
{
    FormCreate();
}

void TSouraOpenDlg::FormCreate()
{
    setObjectName(QStringLiteral("SouraOpenDlg"));
    SortByLabel->setObjectName(QStringLiteral("SortByLabel"));
    SortModeBox->setObjectName(QStringLiteral("SortModeBox"));
    SuraListBox->setObjectName(QStringLiteral("SuraListBox"));
    RecitLabel->setObjectName(QStringLiteral("RecitLabel"));
    RecitationBox->setObjectName(QStringLiteral("RecitationBox"));
    Script->setObjectName(QStringLiteral("Script"));
    ScriptBox->setObjectName(QStringLiteral("ScriptBox"));
    OpenBtn->setObjectName(QStringLiteral("OpenBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    // The grid: cards flow down a column, then on to the next one; the grid
    // scrolls sideways when the cards do not all fit.
    SuraListBox->setViewMode(QListView::ListMode);
    SuraListBox->setFlow(QListView::TopToBottom);
    SuraListBox->setWrapping(true);
    SuraListBox->setResizeMode(QListView::Adjust);
    SuraListBox->setMovement(QListView::Static);
    SuraListBox->setUniformItemSizes(true);
    SuraListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    SuraListBox->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    SuraListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SuraListBox->setItemDelegate(m_cardPainter);
    for (int row = 0; row < SuraCount; ++row)
        SuraListBox->addItem(QString());
    SuraListBox->viewport()->installEventFilter(this);

    RecitationBox->SetItemPainter(m_textPainter);
    ScriptBox->setEnabled(false);
    RecitLabel->setBuddy(RecitationBox);
    SortByLabel->setBuddy(SortModeBox);
    OpenBtn->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(SortByLabel);
    top->addWidget(SortModeBox, 1);

    auto *bottom = new QGridLayout;
    bottom->addWidget(RecitLabel, 0, 0);
    bottom->addWidget(RecitationBox, 0, 1);
    bottom->addWidget(OpenBtn, 0, 2);
    bottom->addWidget(Script, 1, 0);
    bottom->addWidget(ScriptBox, 1, 1);
    bottom->addWidget(CancelBtn, 1, 2);
    bottom->setColumnStretch(1, 1);
    bottom->setColumnMinimumWidth(2, 90);

    auto *form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addWidget(SuraListBox, 1);
    form->addLayout(bottom);

    setSizeGripEnabled(true);
    setMinimumSize(DesignWidth, DesignHeight);
    resize(DesignWidth, DesignHeight);

    connect(SortModeBox, &QComboBox::activated, this, &TSouraOpenDlg::SortModeBoxChange);
    connect(RecitationBox, &QComboBox::activated, this, &TSouraOpenDlg::RecitationBoxChange);
    connect(SuraListBox, &QListWidget::itemSelectionChanged, this, &TSouraOpenDlg::SuraListBoxSelectionChange);
    connect(SuraListBox, &QAbstractItemView::doubleClicked, this, &TSouraOpenDlg::SuraListBoxDblClick);
    connect(OpenBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The recitation choices, the first one chosen.
    FillRecitationBox();

    // The column width is a fifth of the grid's width as the form is laid out first.
    layout()->activate();
    const int listWidth = SuraListBox->contentsRect().width();
    m_columnWidth = std::max(1, listWidth / DesignColumns);
    SuraListBoxResize(listWidth);

    Localise(0);
}

void TSouraOpenDlg::FillRecitationBox()
{
    RecitationBox->clear();
    for (const TRecitationChoice &choice : m_list.RecitationChoices())
        RecitationBox->addItem(AnsiToWide(choice.caption), QVariant::fromValue(choice.packed));
    RecitationBox->setCurrentIndex(m_list.RecitationIndex());
}

void TSouraOpenDlg::OfferInstalled(const std::function<bool(int way)> &installed)
{
    if (m_list.OfferInstalled(installed))
        FillRecitationBox();
}

bool TSouraOpenDlg::Execute(int &sura, TRecitInfo &selection)
{
    m_list.Prepare(sura, selection);
    RefreshGrid();
    RecitationBox->setCurrentIndex(m_list.RecitationIndex());
    SuraListBox->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    m_list.Confirm(sura, selection);
    return true;
}

void TSouraOpenDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(TitleText, language)));
    CancelBtn->setText(LoadText(TextId(CancelText, language)));
    OpenBtn->setText(LoadText(TextId(OpenText, language)));
    RecitLabel->setText(LoadText(TextId(RecitationText, language)));
    Script->setText(LoadText(TextId(ScriptText, language)));
    SortByLabel->setText(LoadText(TextId(SortByText, language)));

    SortModeBox->clear();
    for (int mode = 0; mode < SouraSortModeCount; ++mode)
        SortModeBox->addItem(LoadText(TextId(FirstSortModeText + mode, language)));
    SortModeBox->setCurrentIndex(SortByNumber);
    ScriptBox->clear();
    ScriptBox->addItem(LoadText(TextId(ScriptItemText, language)));
    ScriptBox->setCurrentIndex(0);

    QAbstractItemDelegate *painter = language == ArabicLanguage ? m_textPainter : nullptr;
    SortModeBox->SetItemPainter(painter);
    ScriptBox->SetItemPainter(painter);

    // The sort box now names the Mushaf order; the grid follows it.
    if (m_list.SortMode() != SortByNumber) {
        m_list.SetSortMode(SortByNumber);
        RefreshGrid();
    }
}

bool TSouraOpenDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SuraListBox->viewport() && event->type() == QEvent::Resize)
        SuraListBoxResize(static_cast<QResizeEvent *>(event)->size().width());
    return QDialog::eventFilter(watched, event);
}

void TSouraOpenDlg::SortModeBoxChange(int index)
{
    if (index < 0 || index >= SouraSortModeCount)
        return;
    m_list.SetSortMode(index);
    RefreshGrid();
}

void TSouraOpenDlg::RecitationBoxChange(int index)
{
    if (m_list.ChooseRecitation(index))
        RefreshGrid();
}

void TSouraOpenDlg::SuraListBoxSelectionChange()
{
    const QList<QListWidgetItem *> selected = SuraListBox->selectedItems();
    m_list.SelectRow(selected.isEmpty() ? -1 : SuraListBox->row(selected.first()));
}

void TSouraOpenDlg::SuraListBoxDblClick(const QModelIndex &index)
{
    if (index.isValid())
        accept();
}

void TSouraOpenDlg::SuraListBoxResize(int listWidth)
{
    const int columns = SuraListModel::GridColumnCount(listWidth, m_columnWidth);
    const QSize cell(std::max(1, listWidth / columns), CardHeight);
    if (cell == m_cardPainter->CellSize())
        return;
    m_cardPainter->SetCellSize(cell);
    SuraListBox->setGridSize(cell);
}

void TSouraOpenDlg::RefreshGrid()
{
    const std::vector<TSouraInfo> &entries = m_list.Entries();
    const QSignalBlocker blocker(SuraListBox);
    for (int row = 0; row < SuraListBox->count(); ++row) {
        const QString name = row < int(entries.size()) ? AnsiToWide(entries[size_t(row)].name) : QString();
        SuraListBox->item(row)->setText(name);
    }
    const int selected = m_list.SelectedRow();
    if (selected >= 0) {
        SuraListBox->setCurrentRow(selected);
        SuraListBox->scrollToItem(SuraListBox->item(selected));
    } else {
        SuraListBox->clearSelection();
        SuraListBox->setCurrentIndex(QModelIndex());
    }
    SuraListBox->viewport()->update();
}

} // namespace lumora
