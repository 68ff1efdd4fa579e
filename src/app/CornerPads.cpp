#include "app/CornerPads.h"

#include "controls/HintWindowTime.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QTimer>

namespace lumora {

namespace {

constexpr int PadWidth = 53;
constexpr int PadHeight = 38;

QLabel *makePad(QWidget *window, const QString &name)
{
    auto *pad = new QLabel(window);
    pad->setObjectName(name);
    pad->setFixedSize(PadWidth, PadHeight);
    pad->setAttribute(Qt::WA_TranslucentBackground);
    return pad;
}

} // namespace

TCornerPads::TCornerPads(QWidget *window, std::function<ClockHintContent()> content)
    : QObject(window),
      m_content(std::move(content)),
      m_timePad(makePad(window, QStringLiteral("TimePad"))),
      m_saverPad(makePad(window, QStringLiteral("SaverPad"))),
      m_clockTimer(new QTimer(this)),
      m_saverTimer(new QTimer(this)),
      m_clockHint(new THintWindowTime(window))
{
    m_timePad->setMouseTracking(true);
    m_timePad->installEventFilter(this);
    m_saverPad->setCursor(Qt::BlankCursor);
    m_saverPad->installEventFilter(this);

    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TCornerPads::clockTick);
    m_saverTimer->setObjectName(QStringLiteral("Timer2"));
    m_saverTimer->setInterval(2000);
    connect(m_saverTimer, &QTimer::timeout, this, [this] {
        m_saverTimer->stop();
        emit ScreenSaverWanted();
    });
}

void TCornerPads::Place(QSize area)
{
    m_timePad->move(area.width() - m_timePad->width(), area.height() - m_timePad->height());
    m_saverPad->move(area.width() - m_saverPad->width(), 0);
    m_timePad->raise();
    m_saverPad->raise();
}

void TCornerPads::HideHint()
{
    m_clockHint->hide();
}

bool TCornerPads::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_timePad) {
        clockPadEvent(event);
    } else if (watched == m_saverPad) {
        if (event->type() == QEvent::Enter)
            m_saverTimer->start();
        else if (event->type() == QEvent::Leave)
            m_saverTimer->stop();
    }
    return QObject::eventFilter(watched, event);
}

void TCornerPads::clockPadEvent(QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        m_clockTimer->start();
    } else if (event->type() == QEvent::MouseMove) {
        clockTick();
    } else if (event->type() == QEvent::Leave && !cursorOnClockPad()) {
        // The hint is shown near the cursor; a leave it causes while the
        // cursor is still on the pad is not a real one.
        m_clockTimer->stop();
        m_clockHint->hide();
    }
}

void TCornerPads::clockTick()
{
    // The hint stays with the pad: once the cursor is off it, the hint goes,
    // whether or not a leave was seen.
    if (!cursorOnClockPad()) {
        m_clockTimer->stop();
        m_clockHint->hide();
        return;
    }
    m_clockHint->ShowClockHint(QCursor::pos(), m_content());
}

bool TCornerPads::cursorOnClockPad() const
{
    return m_timePad->isVisible() && m_timePad->rect().contains(m_timePad->mapFromGlobal(QCursor::pos()));
}

} // namespace lumora
