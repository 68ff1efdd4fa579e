#include "app/About.h"

#include "app/Emblem.h"

#include "foundation/StringTable.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

namespace {

constexpr int TitleText = 5038;
constexpr int CloseText = 5053;

constexpr qreal Opacity = 240.0 / 255.0;

// A large title label drawn raised: the text over a darker copy of itself one
// step down and to the right.
QLabel *titleLabel(QWidget *parent, const QString &text, int pointSize, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), pointSize, QFont::Bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    auto *relief = new QGraphicsDropShadowEffect(label);
    relief->setBlurRadius(0);
    relief->setOffset(2, 2);
    relief->setColor(QColor(0, 0, 0, 110));
    label->setGraphicsEffect(relief);
    return label;
}

} // namespace

QPixmap TAboutDlg::Emblem(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawEmblem(painter, side);
    return picture;
}

TAboutDlg::TAboutDlg(QWidget *parent)
    : QDialog(parent),
      ProductLabel1(titleLabel(this, QStringLiteral("Lumora"), 30, QColor(0, 96, 64))),
      ProductLabel2(titleLabel(this, QStringLiteral("Viewer"), 22, QColor(201, 140, 20))),
      ProductLabel3(titleLabel(this, QStringLiteral("The Mushaf in the Ten Readings"), 13, QColor(90, 60, 30))),
      Image1(new QLabel(this)),
      VersionLabel(new QLabel(this)),
      ProjectLabel(new QLabel(this)),
      CloseBtn(new QPushButton(this))
{
    FormCreate();
}

void TAboutDlg::FormCreate()
{
    setObjectName(QStringLiteral("AboutDlg"));
    ProductLabel1->setObjectName(QStringLiteral("ProductLabel1"));
    ProductLabel2->setObjectName(QStringLiteral("ProductLabel2"));
    ProductLabel3->setObjectName(QStringLiteral("ProductLabel3"));
    Image1->setObjectName(QStringLiteral("Image1"));
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    ProjectLabel->setObjectName(QStringLiteral("ProjectLabel"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));

    setWindowOpacity(Opacity);

    Image1->setFixedSize(PictureSide, PictureSide);
    Image1->setPixmap(Emblem(PictureSide));

    VersionLabel->setText(QStringLiteral("Version 2.0"));
    VersionLabel->setAlignment(Qt::AlignCenter);
    ProjectLabel->setText(QStringLiteral(
        "Lumora Viewer is the reading room of the Lumora project, which gathers the "
        "printed Mushaf, its ten readings and their chains of transmission in one "
        "open library."));
    ProjectLabel->setWordWrap(true);
    ProjectLabel->setAlignment(Qt::AlignCenter);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    CloseBtn->setText(QStringLiteral("Close"));
    CloseBtn->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);

    auto *form = new QVBoxLayout(this);
    form->addWidget(ProductLabel1);
    form->addWidget(ProductLabel2);
    form->addWidget(ProductLabel3);
    form->addWidget(Image1, 0, Qt::AlignHCenter);
    form->addWidget(VersionLabel);
    form->addWidget(ProjectLabel);
    form->addStretch(1);
    form->addWidget(rule);
    form->addLayout(buttons);
    setFixedSize(ClientWidth, ClientHeight);

    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutDlg::Localise(int language)
{
    setWindowTitle(LoadText(TextId(TitleText, language)));
    CloseBtn->setText(LoadText(TextId(CloseText, language)));
}

} // namespace lumora
