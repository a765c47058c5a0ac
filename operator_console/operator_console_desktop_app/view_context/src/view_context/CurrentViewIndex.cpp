/*
 * Turns a view index into text and lists the named views. The constructor takes any int, so name()
 * must cope with numbers outside the enum, and toString() inherits that fallback.
 */
#include "view_context/CurrentViewIndex.h"

#include <QDebug>

QString CurrentViewIndex::name() const
{
    switch (m_value) {
    case Chats:
        return QStringLiteral("Chats");
    case Team:
        return QStringLiteral("Team");
    case Visitors:
        return QStringLiteral("Visitors");
    case Location:
        return QStringLiteral("Location");
    case Events:
        return QStringLiteral("Events");
    }
    // A value of 7, for example, is logged and returned as "7".
    qCritical().noquote() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}

QString CurrentViewIndex::toString() const
{
    return QStringLiteral("CurrentViewIndex[m_value=%1]").arg(name());
}

const QList<CurrentViewIndex>& CurrentViewIndex::values()
{
    static const QList<CurrentViewIndex> all{Chats, Team, Visitors, Location, Events};
    return all;
}
