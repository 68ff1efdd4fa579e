#include "catalogue/SelectDialog.h"

#include "foundation/StringTable.h"
#include "catalogue/HizbItemDelegate.h"
#include "catalogue/OwnerDrawnComboBox.h"
#include "catalogue/PromptDialogForm.h"

#include <QLabel>
#include <QPushButton>

namespace lumora {

namespace {

constexpr int TitleText = 5015;
constexpr int PromptText = 5021;
constexpr int AcceptText = 5098;
constexpr int CancelText = 5044;

constexpr int VisibleItems = 16;

} // namespace

TSelectDlg::TSelectDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      PromptLabel(new QLabel(this)),
      HizbBox(new OwnerDrawnComboBox(this)),
      OKBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this)),
      m_itemPainter(new HizbItemDelegate(m_list, this))
{
    FormCreate();
}

void TSelectDlg::FormCreate()
{
    setObjectName(QStringLiteral("SelectDlg"));
    PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
    HizbBox->setObjectName(QStringLiteral("HizbBox"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    // Sixty items, drawn from the list model; the first one selected.
    for (int item = 0; item < HizbCount; ++item)
        HizbBox->addItem(QString::number(item + 1));
    HizbBox->SetItemPainter(m_itemPainter);
    HizbBox->setMaxVisibleItems(VisibleItems);
    HizbBox->setCurrentIndex(0);

    LayOutPromptDialog(*this, PromptLabel, HizbBox, OKBtn, CancelBtn, QSize(ClientWidth, ClientHeight));

    Localise(0);
}

void TSelectDlg::SetSchool(int school)
{
    m_list.SetSchool(school);
    HizbBox->update();
}

bool TSelectDlg::Choose(int &hizb)
{
    HizbBox->setCurrentIndex(m_list.LastChosen());
    if (exec() != QDialog::Accepted)
        return false;
    const int chosen = m_list.Choose(HizbBox->currentIndex());
    if (chosen == 0)
        return false;
    hizb = chosen;
    return true;
}

void TSelectDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(TitleText, language)));
    PromptLabel->setText(LoadText(TextId(PromptText, language)));
    OKBtn->setText(LoadText(TextId(AcceptText, language)));
    CancelBtn->setText(LoadText(TextId(CancelText, language)));
}

void TSelectDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    HizbBox->setFocus();
}

} // namespace lumora
