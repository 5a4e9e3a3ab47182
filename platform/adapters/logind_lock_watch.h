#pragma once
// Whether the login manager holds her session locked: logind's LockedHint of the session the
// program runs in, on the system bus, read once and then each time the session says it changed.
// Without a system bus, a login manager or a session of ours it reports nothing, and nothing is
// asked again. Every call is asynchronous: a slow login manager holds nothing up.

#include "core/sight.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace lumika {

// What one PropertiesChanged of a login1 session says of its LockedHint.
enum class LockedHintChange {
    Untouched, // another interface, or other properties
    Locked,
    Unlocked,
    Reread, // named as changed without its value: to be read anew
};
LockedHintChange LockedHintIn(const QString& interface, const QVariantMap& changed,
                              const QStringList& invalidated);

class LogindLockWatch : public QObject {
    Q_OBJECT
public:
    explicit LogindLockWatch(Sight& sight, QDBusConnection bus = QDBusConnection::systemBus());

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void watch(const QString& session);
    void read();

    Sight& sight_;
    QDBusConnection bus_;
    QString session_; // the session's object path, once known
};

} // namespace lumika
