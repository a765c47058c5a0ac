/*
 * Turns a visitor's index into the flat, positional argument list of its update. A page count is
 * all that is stored per visitor; identity, browser, address and place follow from the index, so
 * they stay the same from update to update, while the times are counted back from the current
 * clock. The index must lie below count(), since it reads the stored page count.
 */
#include "SiteVisitors.h"

#include <QDateTime>

#include <algorithm>

QStringList SiteVisitors::updateArgs(int index, bool onSite) const
{
    static const QStringList userAgents{
        "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
        "Safari/537.36",
        "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0",
        "Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "Version/17.1 Mobile/15E148 Safari/604.1",
        "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 "
        "Safari/605.1.15"};
    static const QStringList referrers{"https://www.search.example/search?q=winter+boots",
                                       "https://news.example/article/42", "", "https://social.example/post/7"};
    struct Place
    {
        const char *country, *region, *city, *lat, *lon, *zip;
    };
    // Five places against four user agents and four referrers: the combination repeats after 20
    // visitors, and user agent and referrer move in step.
    static const Place places[] = {{"DE", "BE", "Berlin", "52.52", "13.40", "10115"},
                                   {"FR", "IDF", "Paris", "48.85", "2.35", "75001"},
                                   {"US", "CA", "San Francisco", "37.77", "-122.42", "94103"},
                                   {"JP", "13", "Tokyo", "35.68", "139.69", "100-0001"},
                                   {"BR", "SP", "Sao Paulo", "-23.55", "-46.63", "01000-000"}};
    const Place &place = places[index % 5];
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const int pages = m_pageCounts.at(index);
    QStringList args{QString::number(visitorId(index)), onSite ? "1" : "2", sessionId(index),
                     userAgents.at(index % userAgents.size()),
                     QStringLiteral("198.51.%1.%2").arg(index / 250).arg(index % 250 + 1),
                     QStringLiteral("host-%1.example.net").arg(index), referrers.at(index % referrers.size()),
                     "1", "Order:", QStringLiteral("A-%1").arg(index)};
    const int shown = std::min(pages, 3);
    // The number of pages goes ahead of them because the list's length varies: four arguments a
    // page follow.
    args.append(QString::number(shown));
    for (int page = pages - shown; page < pages; ++page) {
        // Each page lasts one minute and the newest ends now. With 5 pages, pages 2, 3 and 4 are
        // sent, starting 3, 2 and 1 minutes ago.
        const qint64 from = now - (pages - page) * 60000LL;
        args += {QString::number(page), QStringLiteral("https://shop.example/item/%1?visit=%2").arg(page).arg(index),
                 QString::number(from), QString::number(page == pages - 1 ? now : from + 60000)};
    }
    // The closing time is the start of page 0, even when that page is no longer among those sent.
    args += {place.country, place.region, place.city, place.lat, place.lon, place.zip, "60", "0",
             "Example Telecom", "telecom.example", QString::number(now - pages * 60000LL)};
    return args;
}

QStringList SiteVisitors::nextPage(int index)
{
    // Counted first, so that the returned history already ends with the new page.
    ++m_pageCounts[index];
    return updateArgs(index);
}

int SiteVisitors::arrive()
{
    m_pageCounts.append(1);
    return count() - 1;
}

ScriptedChatSession::Visitor roomVisitor(int room)
{
    ScriptedChatSession::Visitor visitor;
    visitor.roomId = 2000 + room;
    visitor.visitorId = 90000 + room;
    visitor.nickName = QStringLiteral("Guest %1").arg(room + 1);
    visitor.sessionId = QString::number(300000 + room);
    return visitor;
}
