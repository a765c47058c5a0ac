#pragma once

#include "stand_in/ScriptedChatSession.h"

#include <QList>
#include <QStringList>

// The visitors on the busy site, as the arguments of their visitor updates:
// a few user agents, referrers and countries in turn, and a page history of
// up to three pages that moves on with each page the visitor opens.
class SiteVisitors
{
public:
    explicit SiteVisitors(int count)
        : m_pageCounts(count, 1)
    {
    }

    // Every visitor that came so far, departed ones included.
    int count() const { return int(m_pageCounts.size()); }

    // The visitor's update; onSite false: the visitor has left the site.
    QStringList updateArgs(int index, bool onSite = true) const;
    // The visitor opens another page.
    QStringList nextPage(int index);
    // A new visitor comes to the site; its index.
    int arrive();

    static qint64 visitorId(int index) { return 10000 + index; }
    static QString sessionId(int index) { return QString::number(100000 + index); }

private:
    QList<int> m_pageCounts;
};

// The visitor of one of the operator's rooms: room n has id 2000 + n.
ScriptedChatSession::Visitor roomVisitor(int room);
