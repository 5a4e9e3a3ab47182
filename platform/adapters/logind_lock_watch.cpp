/*
 * Follows the lock state of one login session and reports it to the Sight. The constructor asks
 * logind for the session's path; the answer leads to watch(), which subscribes to property changes
 * and then reads the present value. From then on each change signal is sorted by LockedHintIn and
 * either reported at once or answered with a new read. All answers arrive through the event loop,
 * and a failed call ends its chain without a report.
 */
#include "logind_lock_watch.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace lumika {
namespace {

constexpr const char* Service = "org.freedesktop.login1";
constexpr const char* SessionInterface = "org.freedesktop.login1.Session";
constexpr const char* Properties = "org.freedesktop.DBus.Properties";
constexpr const char* Hint = "LockedHint";

// Runs `done` with the reply of `call` once it comes, on this object's thread.
template <typename Done>
void whenAnswered(QObject* owner, const QDBusPendingCall& call, Done done) {
    auto* watcher = new QDBusPendingCallWatcher(call, owner);
    // With the owner as context, the connection ends when the owner is destroyed, so `done` may
    // safely use the owner's members.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, done] {
        watcher->deleteLater();
        done(*watcher);
    });
}

} // namespace

// A value in `changed` wins over a mention in `invalidated`: LockedHint true gives Locked, while a
// map holding just IdleHint gives Untouched.
LockedHintChange LockedHintIn(const QString& interface, const QVariantMap& changed,
                              const QStringList& invalidated) {
    if (interface != QLatin1String(SessionInterface))
        return LockedHintChange::Untouched;
    if (const auto it = changed.find(Hint); it != changed.end())
        return it->toBool() ? LockedHintChange::Locked : LockedHintChange::Unlocked;
    return invalidated.contains(Hint) ? LockedHintChange::Reread : LockedHintChange::Untouched;
}

LogindLockWatch::LogindLockWatch(Sight& sight, QDBusConnection bus)
    : sight_(sight), bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    // "auto": the session the program runs in, or else the user's graphical one.
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, "/org/freedesktop/login1", "org.freedesktop.login1.Manager", "GetSession");
    call << QStringLiteral("auto");
    whenAnswered(this, bus_.asyncCall(call), [this](const QDBusPendingCallWatcher& answer) {
        const QDBusPendingReply<QDBusObjectPath> session = answer;
        // An error reply leaves session_ empty and nothing subscribed.
        if (session.isValid())
            watch(session.value().path());
    });
}

// Runs once the path is known, since both the subscription and the read are addressed to it.
void LogindLockWatch::watch(const QString& session) {
    session_ = session;
    // Watched before it is read, so that no change falls between the two.
    bus_.connect(Service, session_, Properties, "PropertiesChanged", this,
                 SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    read();
}

void LogindLockWatch::read() {
    QDBusMessage call = QDBusMessage::createMethodCall(Service, session_, Properties, "Get");
    call << QString(SessionInterface) << QString(Hint);
    whenAnswered(this, bus_.asyncCall(call), [this](const QDBusPendingCallWatcher& answer) {
        // Get wraps the property in a D-Bus variant, hence the two steps to reach the bool. An
        // error reply leaves the last report standing.
        const QDBusPendingReply<QDBusVariant> value = answer;
        if (value.isValid())
            sight_.report(Unseen::SessionLocked, value.value().variant().toBool());
    });
}

void LogindLockWatch::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated) {
    switch (LockedHintIn(interface, changed, invalidated)) {
    case LockedHintChange::Locked:
        sight_.report(Unseen::SessionLocked, true);
        break;
    case LockedHintChange::Unlocked:
        sight_.report(Unseen::SessionLocked, false);
        break;
    case LockedHintChange::Reread:
        read();
        break;
    case LockedHintChange::Untouched:
        break;
    }
}

} // namespace lumika
