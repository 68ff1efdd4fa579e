#include "platform/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <utility>

namespace lumora {

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString ObjectPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int CallTimeoutMs = 5000;

class SessionBus : public ScreenSaverBus {
public:
    void Inhibit(const QString &application, const QString &reason, InhibitDone done) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            done(std::nullopt);
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("Inhibit"));
        call << application << reason;
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CallTimeoutMs));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [done](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<uint> reply = *finished;
            finished->deleteLater();
            if (reply.isError())
                done(std::nullopt);
            else
                done(quint32(reply.value()));
        });
    }

    void UnInhibit(quint32 cookie) override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("UnInhibit"));
        call << uint(cookie);
        bus.asyncCall(call, CallTimeoutMs);
    }
};

} // namespace

std::shared_ptr<ScreenSaverBus> SessionScreenSaverBus()
{
    return std::make_shared<SessionBus>();
}

// Shared with the answers still on their way, which may outlive the inhibitor.
struct TScreenSaverInhibitor::State {
    std::shared_ptr<ScreenSaverBus> bus;
    bool active = false;
    bool requestPending = false;
    std::optional<quint32> cookie;

    void Request(const std::shared_ptr<State> &self)
    {
        requestPending = true;
        const QString application =
            QGuiApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Lumora Viewer")
                                                                : QGuiApplication::applicationDisplayName();
        bus->Inhibit(application, QStringLiteral("Reading the Mushaf"), [self](std::optional<quint32> answer) {
            self->Answered(answer);
        });
    }

    void Answered(std::optional<quint32> answer)
    {
        requestPending = false;
        if (!answer)
            return;
        if (active && !cookie)
            cookie = answer;
        else
            bus->UnInhibit(*answer);
    }

    void Release()
    {
        if (cookie)
            bus->UnInhibit(*std::exchange(cookie, std::nullopt));
    }
};

TScreenSaverInhibitor::TScreenSaverInhibitor(std::shared_ptr<ScreenSaverBus> bus, QObject *parent)
    : QObject(parent), m_state(std::make_shared<State>())
{
    m_state->bus = std::move(bus);
}

TScreenSaverInhibitor::~TScreenSaverInhibitor()
{
    m_state->active = false;
    if (m_state->bus)
        m_state->Release();
}

void TScreenSaverInhibitor::FollowApplicationState()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { SetActive(state == Qt::ApplicationActive); });
    SetActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
}

void TScreenSaverInhibitor::SetActive(bool active)
{
    State &state = *m_state;
    state.active = active;
    if (!state.bus)
        return;
    if (!active)
        state.Release();
    else if (!state.cookie && !state.requestPending)
        state.Request(m_state);
}

bool TScreenSaverInhibitor::IsInhibiting() const
{
    return m_state->cookie.has_value();
}

} // namespace lumora
