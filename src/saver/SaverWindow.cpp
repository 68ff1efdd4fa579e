#include "saver/SaverWindow.h"

#include "document/ColorLightness.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>

namespace lumora {

namespace {

QColor ToQColor(TColor color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QScreen *ScreenOf(QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

const QColor TSaverFrm::Background(100, 100, 100);

TSaverFrm::TSaverFrm(QWidget *owner, QSize screenSize, SaverRandom random)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowOpacity(Alpha / 255.0);
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Background);
    setPalette(colours);
    setAutoFillBackground(true);

    QScreen *screen = ScreenOf(owner);
    const QRect screenRect = screen ? screen->geometry() : QRect(QPoint(0, 0), screenSize);
    if (!screenSize.isValid())
        screenSize = screenRect.size();
    setGeometry(QRect(screenRect.topLeft(), screenSize));
    setWindowState(Qt::WindowFullScreen);

    m_canvas = QImage(screenSize, QImage::Format_RGB32);
    m_canvas.fill(Background);
    m_saver = std::make_unique<TFlowerSaver>(screenSize, std::move(random));

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(TickMs);
    connect(Timer1, &QTimer::timeout, this, &TSaverFrm::Timer1Timer);

    // The cursor waits in the corner, where the saver ignores it.
    if (screen)
        QCursor::setPos(screen, screenRect.topLeft());
}

TSaverFrm::~TSaverFrm() = default;

void TSaverFrm::Run()
{
    setCursor(Qt::BlankCursor);
    m_running = true;
    Timer1->start(TickMs);
    // exec() deletes the window when it closes (it is deleted on close).
    exec();
}

void TSaverFrm::Timer1Timer()
{
    Timer1->stop();
    const TSaverStep step = m_saver->Step();
    DrawStep(step);
    // The rest after a flower must not freeze the window: it only defers the
    // next tick, and keys and the mouse still end the saver meanwhile.
    if (m_running)
        Timer1->start(step.pauseFollows ? TFlowerSaver::PauseMs + TickMs : TickMs);
}

void TSaverFrm::DrawStep(const TSaverStep &step)
{
    if (step.polygon.empty())
        return;
    const QPolygon polygon(QList<QPoint>(step.polygon.begin(), step.polygon.end()));
    {
        QPainter painter(&m_canvas);
        painter.setPen(QPen(ToQColor(step.outlineColor), 1));
        painter.setBrush(ToQColor(step.fillColor));
        painter.drawPolygon(polygon);
    }
    update(polygon.boundingRect().adjusted(-1, -1, 1, 1));
}

void TSaverFrm::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_canvas, event->rect());
}

void TSaverFrm::keyPressEvent(QKeyEvent *)
{
    close();
}

void TSaverFrm::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (point.x() > 0 || point.y() > 0)
        close();
}

void TSaverFrm::done(int result)
{
    m_running = false;
    Timer1->stop();
    QDialog::done(result);
}

} // namespace lumora
