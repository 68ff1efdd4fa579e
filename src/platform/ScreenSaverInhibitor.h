#pragma once
// TScreenSaverInhibitor keeps the desktop's own screen saver away while one of
// the program's windows is active: the viewer shows pages that are read
// without touching the mouse, and it brings its own saver.
//
// The request goes to the desktop's screen-saver service on the session bus
// (org.freedesktop.ScreenSaver: Inhibit returns a cookie, UnInhibit gives it
// back). Without a session bus or without that service nothing happens, and
// nothing is reported: the desktop then simply keeps its usual behaviour.
//
// The bus is reached through ScreenSaverBus, so the rules of when to ask and
// when to give back can be driven without a desktop. Calls are asynchronous:
// the interface thread never waits for the desktop. A cookie that arrives after
// the program has stopped being active (or after the inhibitor is gone) is
// given back at once. Nothing here throws.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

// The desktop's screen-saver service as the inhibitor uses it.
class ScreenSaverBus {
public:
    using InhibitDone = std::function<void(std::optional<quint32> cookie)>;

    virtual ~ScreenSaverBus() = default;
    // Asks the desktop not to start its saver. `done` runs once, later or at
    // once, with the cookie, or with none when there is no service or it refused.
    virtual void Inhibit(const QString &application, const QString &reason, InhibitDone done) = 0;
    // Gives an inhibition back; errors are ignored.
    virtual void UnInhibit(quint32 cookie) = 0;
};

// The service "org.freedesktop.ScreenSaver" on the session bus.
std::shared_ptr<ScreenSaverBus> SessionScreenSaverBus();

class TScreenSaverInhibitor : public QObject {
    Q_OBJECT
public:
    explicit TScreenSaverInhibitor(std::shared_ptr<ScreenSaverBus> bus = SessionScreenSaverBus(),
                                   QObject *parent = nullptr);
    // Gives back an inhibition it holds.
    ~TScreenSaverInhibitor() override;

    // From now on, inhibits while the application is active and gives it back
    // when another program becomes active; applies the present state at once.
    void FollowApplicationState();

    // Inhibits (true) or gives back (false). Repeated calls change nothing.
    void SetActive(bool active);

    // An inhibition is in force (its cookie has arrived and is held).
    bool IsInhibiting() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace lumora
