/*
 * Builds the predication window as a vertical layout: the paths control takes all the spare
 * height, and a fixed-height hint bar sits under it. The bar holds a painted emblem and an
 * outlined rectangle with the hint text and a status line. The window itself takes the keyboard:
 * Esc closes it and Home sends the control to the root. Through an event filter on the emblem, the
 * text and its rectangle, clicks bring up the next hint. Every load goes through the paths
 * control; LoadStartReading returns a load error as text, while SelectReading shows it in a
 * message box.
 */
#include "predication/ReadTree.h"

#include "controls/LabelAr.h"
#include "predication/PathCtrl.h"
#include "predication/PathImageView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace lumora {

namespace {

// The colour of the outline of the hint rectangle.
const QColor HintOutline(255, 200, 1);

// The emblem at the left of the hint bar: an eight-pointed star in a ring.
class THintImage : public QWidget {
public:
    explicit THintImage(QWidget *parent) : QWidget(parent) { setFixedSize(64, 71); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The middle of the fixed 64 by 71 widget.
        const QPointF centre(32, 35.5);
        QPainterPath star;
        // Sixteen vertices, pi/8 apart, alternate between the outer radius 27 and the inner radius
        // 19. They start at -pi/2, so the first outer point lies straight above the centre at (32,
        // 35.5 - 27) = (32, 8.5); the eight outer points are the star's tips.
        for (int i = 0; i < 16; ++i) {
            const double radius = i % 2 == 0 ? 27.0 : 19.0;
            const double angle = M_PI / 8 * i - M_PI / 2;
            const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        painter.setPen(QPen(QColor(150, 110, 20), 1.5));
        painter.setBrush(QColor(255, 215, 90));
        painter.drawPath(star);
        painter.setBrush(QColor(40, 110, 80));
        // A filled disc of radius 11 is drawn last, over the middle of the star.
        painter.drawEllipse(centre, 11, 11);
    }
};

// The rectangle behind the hint text: tooltip colour with an orange outline.
class THintShape : public QWidget {
public:
    explicit THintShape(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(HintOutline);
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        // One pixel in from the right and bottom, so the one-pixel outline stays inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

TReadersTreeFrm::TReadersTreeFrm(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ReadersTreeFrm"));
    setWindowTitle(QStringLiteral("Reading Tree Paths"));
    resize(901, 745);
    setMinimumWidth(650);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    PathTreeCtrl1 = new TPathTreeCtrl(this);
    PathTreeCtrl1->setObjectName(QStringLiteral("PathTreeCtrl1"));
    QPalette graph = PathTreeCtrl1->View()->viewport()->palette();
    // The graph's background uses the palette's Base colour instead of the Window colour.
    graph.setColor(QPalette::Window, graph.color(QPalette::Base));
    PathTreeCtrl1->View()->viewport()->setPalette(graph);
    // The window keeps the keyboard, so that Esc and Home reach it wherever
    // the mouse was.
    PathTreeCtrl1->View()->setFocusPolicy(Qt::NoFocus);
    // Stretch 1 lets the paths control take all the height that the fixed-height hint bar leaves.
    layout->addWidget(PathTreeCtrl1, 1);
    createHintBar();
    layout->addWidget(m_hintBar);
    // A close request from the control closes the dialog, just as Esc does.
    connect(PathTreeCtrl1, &TPathTreeCtrl::CloseRequested, this, &QDialog::close);
    PathTreeCtrl1->SetCentreOnScreen(true);
    PathTreeCtrl1->SetPassword(MainArchivePassword());
}

QString TReadersTreeFrm::LoadStartReading(int reading, int way, const QString &programFolder)
{
    // An empty folder keeps whatever program folder the control already has.
    if (!programFolder.isEmpty())
        PathTreeCtrl1->SetProgramFolder(programFolder);
    QString problem;
    // A load failure becomes text for the caller instead of a message box, so nothing appears over
    // the splash; the first hint is shown whether or not the load succeeded.
    try {
        PathTreeCtrl1->SelectReading(reading, way, true);
    } catch (const std::exception &error) {
        problem = QStringLiteral("%1:\n%2").arg(windowTitle(), QString::fromUtf8(error.what()));
    }
    ShowNextHint();
    return problem;
}

void TReadersTreeFrm::createHintBar()
{
    m_hintBar = new QWidget(this);
    m_hintBar->setObjectName(QStringLiteral("HintBar"));
    m_hintBar->setFixedHeight(HintBarHeight);
    auto *row = new QHBoxLayout(m_hintBar);
    row->setContentsMargins(4, 5, 6, 6);
    row->setSpacing(8);
    m_hintImage = new THintImage(m_hintBar);
    m_hintImage->setObjectName(QStringLiteral("HintImage"));
    m_hintImage->setCursor(Qt::PointingHandCursor);
    // The emblem, the hint rectangle and the hint label are all watched by eventFilter below,
    // which decides how a click moves the hint on.
    m_hintImage->installEventFilter(this);
    row->addWidget(m_hintImage, 0, Qt::AlignVCenter);

    m_shape2 = new THintShape(m_hintBar);
    m_shape2->setObjectName(QStringLiteral("Shape2"));
    m_shape2->installEventFilter(this);
    auto *inside = new QVBoxLayout(m_shape2);
    inside->setContentsMargins(8, 8, 8, 8);
    m_hintLabel = new TLabelAr(m_shape2);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    m_hintLabel->SetAlignment(Qt::AlignRight);
    m_hintLabel->SetWordWrap(true);
    m_hintLabel->setCursor(Qt::PointingHandCursor);
    m_hintLabel->installEventFilter(this);
    QFont hintFont = m_hintLabel->font();
    // The hint text is a quarter larger than the label's default font.
    hintFont.setPointSizeF(hintFont.pointSizeF() * 1.25);
    m_hintLabel->setFont(hintFont);
    inside->addWidget(m_hintLabel);
    // What the last command could not do (a copy with no reader record, say)
    // is told under the hint, so that nothing fails silently.
    m_statusLabel = new QLabel(m_shape2);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    inside->addWidget(m_statusLabel);
    // The status line always shows the text the paths control reported last.
    connect(PathTreeCtrl1, &TPathTreeCtrl::StatusChanged, m_statusLabel, &QLabel::setText);
    row->addWidget(m_shape2, 1);
}

void TReadersTreeFrm::reportError(const QString &what, const std::exception &error)
{
    // The box is parented to the main window when there is one, so it appears over that window and
    // not over this dialog.
    QMessageBox::critical(parentWidget() ? parentWidget() : this, what, QString::fromUtf8(error.what()));
}

void TReadersTreeFrm::SetLanguage(int language)
{
    PathTreeCtrl1->SetLanguage(language);
}

void TReadersTreeFrm::SelectReading(int reading, int way)
{
    try {
        // A failed load is shown in a box and goes no further, so the caller never sees the
        // exception.
        PathTreeCtrl1->SelectReading(reading, way, false);
    } catch (const std::exception &error) {
        reportError(windowTitle(), error);
    }
}

int TReadersTreeFrm::ShowModal()
{
    // Maximised: the work area of its screen, also where no window manager
    // maximises it.
    if (const QScreen *shownOn = screen())
        setGeometry(shownOn->availableGeometry());
    // exec blocks until the dialog closes and returns its result code.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TReadersTreeFrm::ShowNextHint()
{
    m_hintLabel->SetCaption(PathTreeCtrl1->NextHint());
}

void TReadersTreeFrm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Home:
        // Handled keys return here and are not passed on to QDialog.
        PathTreeCtrl1->Root();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TReadersTreeFrm::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the picture or the text, or a release over the rectangle
    // around the text, moves on; the release of a press on the text is its
    // own and goes no further.
    if (watched == m_hintImage || watched == m_hintLabel) {
        if (event->type() == QEvent::MouseButtonPress) {
            ShowNextHint();
            return true;
        }
        // Eaten so that one click on the text moves on only once, since the rectangle around it
        // moves on at a release.
        if (event->type() == QEvent::MouseButtonRelease)
            return true;
    }
    // Only releases count on the rectangle; presses on it go on to QDialog's filter.
    if (watched == m_shape2 && event->type() == QEvent::MouseButtonRelease) {
        ShowNextHint();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora
