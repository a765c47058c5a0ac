/*
 * Gives a status its fixed name and its translated text, and makes a status from a number. The
 * constructor accepts any int, so each switch can fall through to a logged fallback.
 */
#include "view_commons/MyDisplayPresenceStatus.h"

#include "view_commons/ViewCommonsPhrases.h"

QString MyDisplayPresenceStatus::name() const
{
    switch (m_value) {
    case Offline:
        return QStringLiteral("Offline");
    case ChoosingServer:
        return QStringLiteral("ChoosingServer");
    case Connecting:
        return QStringLiteral("Connecting");
    case Reconnecting:
        return QStringLiteral("Reconnecting");
    case Authenticating:
        return QStringLiteral("Authenticating");
    case Online:
        return QStringLiteral("Online");
    case Away:
        return QStringLiteral("Away");
    }
    qCritical().noquote() << "Unexpected case:" << m_value;
    return QString::number(m_value);
}

QString MyDisplayPresenceStatus::displayName() const
{
    switch (m_value) {
    case Offline:
        return ViewCommonsPhrases::offline();
    case ChoosingServer:
        return ViewCommonsPhrases::choosingServer();
    case Connecting:
        return ViewCommonsPhrases::connecting();
    case Reconnecting:
        return ViewCommonsPhrases::reconnecting();
    case Authenticating:
        return ViewCommonsPhrases::authenticating();
    case Online:
        return ViewCommonsPhrases::online();
    case Away:
        return ViewCommonsPhrases::away();
    }
    // name() logs an unknown value as well, so 9 gives two log entries and is shown as Offline.
    qCritical().noquote() << "Unexpected case:" << name();
    return ViewCommonsPhrases::offline();
}

QString MyDisplayPresenceStatus::toString() const
{
    // Despite the label, this holds the translated text and not the number, so it changes with the
    // display language.
    return QStringLiteral("MyDisplayPresenceStatus[m_value=%1]").arg(displayName());
}

MyDisplayPresenceStatus MyDisplayPresenceStatus::fromInt(int value)
{
    // Relies on the values running from Offline to Away without a gap; 7 or -1 is logged and gives
    // Online.
    if (value >= Offline && value <= Away)
        return MyDisplayPresenceStatus(value);
    qCritical().noquote() << "Unexpected case:" << value;
    return MyDisplayPresenceStatus(Online);
}
