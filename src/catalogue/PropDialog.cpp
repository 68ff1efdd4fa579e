#include "catalogue/PropDialog.h"

#include "foundation/StringTable.h"
#include "catalogue/SuraProperties.h"
#include "document/WordParams.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace lumora {

namespace {

constexpr int TitleText = 5099;
constexpr int CloseText = 5053;

constexpr int PictureWidth = 78;
constexpr int PictureHeight = 96;

// A sheet with a folded corner and lines of text: the picture beside the
// file's designer, version and date.
QPixmap documentPicture()
{
    QPixmap picture(PictureWidth, PictureHeight);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF sheet(8.5, 6.5, 60, 82);
    const qreal fold = 16;
    QPainterPath outline;
    outline.moveTo(sheet.left(), sheet.top());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.right(), sheet.bottom());
    outline.lineTo(sheet.left(), sheet.bottom());
    outline.closeSubpath();
    painter.setPen(QPen(QColor(0, 96, 64), 1.5));
    painter.setBrush(QColor(250, 246, 232));
    painter.drawPath(outline);

    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    painter.setBrush(QColor(214, 196, 150));
    painter.drawPath(corner);

    painter.setPen(QPen(QColor(150, 120, 60), 2, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 6; ++line) {
        const qreal y = sheet.top() + 28 + line * 9;
        const qreal left = sheet.left() + (line == 5 ? 26 : 8);
        painter.drawLine(QPointF(left, y), QPointF(sheet.right() - 8, y));
    }
    return picture;
}

} // namespace

TPropertiesDlg::TPropertiesDlg(QWidget *parent)
    : QDialog(parent),
      EditSoura(new QLineEdit(this)),
      EditNumSoura(new QLineEdit(this)),
      EditRank(new QLineEdit(this)),
      EditSite(new QLineEdit(this)),
      EditAyaCount(new QLineEdit(this)),
      EditSplitMethode(new QLineEdit(this)),
      EditWordCount(new QLineEdit(this)),
      EditReader(new QLineEdit(this)),
      EditRecit(new QLineEdit(this)),
      EditWay(new QLineEdit(this)),
      EditDesigner(new QLineEdit(this)),
      EditVersion(new QLineEdit(this)),
      EditDate(new QLineEdit(this)),
      Image1(new QLabel(this)),
      CloseBtn(new QPushButton(this))
{
    FormCreate();
}

void TPropertiesDlg::FormCreate()
{
    setObjectName(QStringLiteral("PropertiesDlg"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    const struct {
        QLineEdit *box;
        const char *name;
        int textId;
    } boxes[] = {
        {EditSoura, "EditSoura", 5110},       {EditNumSoura, "EditNumSoura", 5111},
        {EditRank, "EditRank", 5112},         {EditSite, "EditSite", 5113},
        {EditAyaCount, "EditAyaCount", 5114}, {EditSplitMethode, "EditSplitMethode", 5115},
        {EditWordCount, "EditWordCount", 5116}, {EditReader, "EditReader", 5107},
        {EditRecit, "EditRecit", 5108},       {EditWay, "EditWay", 5109},
        {EditDesigner, "EditDesigner", 5104}, {EditVersion, "EditVersion", 5105},
        {EditDate, "EditDate", 5106},
    };
    constexpr int FileRows = 3; // designer, version and date, beside the picture

    // One grid, so that all boxes line up: the sura and reading rows across the
    // picture's column, the file rows beside the picture, under a separator.
    auto *grid = new QGridLayout;
    const int upperRows = int(std::size(boxes)) - FileRows;
    const int separatorRow = upperRows;
    for (int i = 0; i < int(std::size(boxes)); ++i) {
        QLineEdit *box = boxes[i].box;
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(box);
        m_rows.append({label, boxes[i].textId});
        if (i < upperRows) {
            grid->addWidget(label, i, 0, 1, 2);
            grid->addWidget(box, i, 2);
        } else {
            grid->addWidget(label, i + 1, 1);
            grid->addWidget(box, i + 1, 2);
        }
    }
    grid->setColumnStretch(2, 1);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    grid->addWidget(separator, separatorRow, 0, 1, 3);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(PictureWidth, PictureHeight);
    Image1->setPixmap(documentPicture());
    grid->addWidget(Image1, separatorRow + 1, 0, FileRows, 1, Qt::AlignTop);

    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setText(QStringLiteral("Close"));
    CloseBtn->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);

    auto *form = new QVBoxLayout(this);
    form->addLayout(grid);
    form->addStretch(1);
    form->addLayout(buttons);
    setFixedSize(ClientWidth, ClientHeight);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TPropertiesDlg::Show(const TSuraInfo &info, int wordCount, int language)
{
    Fill(info, wordCount);
    Localise(language);
    CloseBtn->setFocus();
    exec();
}

void TPropertiesDlg::Fill(const TSuraInfo &info, int wordCount)
{
    const TSuraPropertyTexts texts = SuraPropertyTexts(info, wordCount);
    EditSoura->setText(texts.Soura);
    EditNumSoura->setText(texts.NumSoura);
    EditRank->setText(texts.Rank);
    EditSite->setText(texts.Site);
    EditAyaCount->setText(texts.AyaCount);
    EditSplitMethode->setText(texts.SplitMethode);
    EditWordCount->setText(texts.WordCount);
    EditReader->setText(texts.Reader);
    EditRecit->setText(texts.Recit);
    EditWay->setText(texts.Way);
    EditDesigner->setText(texts.Designer);
    EditVersion->setText(texts.Version);
    EditDate->setText(texts.Date);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->setCursorPosition(0);
}

void TPropertiesDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(TitleText, language)));
    for (const Row &row : m_rows)
        row.label->setText(LoadText(TextId(row.textId, language)));
    CloseBtn->setText(LoadText(TextId(CloseText, language)));
}

} // namespace lumora
