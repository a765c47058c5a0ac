/*
 * Keeps a visitor's pages in order of arrival, with at most one per index, and the local time of
 * the last change, which starts as the time of construction.
 */
#include "model_entities/VisitorNavigations.h"

#include "time/WallClock.h"

VisitorNavigations::VisitorNavigations()
    : m_lastUpdateUtcMillis(WallClock::nowMillis())
{
}

void VisitorNavigations::addOrUpdatePage(const WebPage& page)
{
    m_lastUpdateUtcMillis = WallClock::nowMillis();
    for (WebPage& stored : m_pages) {
        if (stored.index() == page.index()) {
            stored = page;
            return;
        }
    }
    m_pages.append(page);
    // Dropping from the front removes the page that arrived first; an update in place does not
    // move a page.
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
