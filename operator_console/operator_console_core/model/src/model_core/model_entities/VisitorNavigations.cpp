#include "model_core/model_entities/VisitorNavigations.h"

#include "qtaux_core/time/WallClock.h"

VisitorNavigations::VisitorNavigations()
    : m_lastUpdateUtcMillis(WallClock::nowMillis())
{
}

void VisitorNavigations::addOrUpdatePage(const WebPage& page)
{
    m_lastUpdateUtcMillis = WallClock::nowMillis();
    // Looked at read-only first: a history that is shared with a copy (the
    // old state in a model event) is copied only when a page changes.
    const QList<WebPage>& pages = m_pages;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).index() == page.index()) {
            if (pages.at(i) != page || pages.at(i).isNull() != page.isNull()) {
                m_pages[i] = page;
            }
            return;
        }
    }
    m_pages.append(page);
    while (m_pages.size() > kMaxPages) {
        m_pages.removeFirst();
    }
}

WebPage VisitorNavigations::lastPage() const
{
    return m_pages.isEmpty() ? WebPage() : m_pages.last();
}

WebPage VisitorNavigations::pageByIndex(int index) const
{
    for (const WebPage& page : m_pages) {
        if (page.index() == index) {
            return page;
        }
    }
    return WebPage();
}
