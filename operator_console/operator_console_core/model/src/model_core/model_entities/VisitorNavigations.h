#pragma once

#include "model_core/model_entities/WebPage.h"

#include <QList>

// A visitor's page history in order of arrival: at most 500 pages, each
// index at most once.
class VisitorNavigations
{
public:
    static constexpr int kMaxPages = 500;

    // An empty history updated now.
    VisitorNavigations();

    qint64 lastUpdateUtcMillis() const { return m_lastUpdateUtcMillis; }
    const QList<WebPage>& pages() const { return m_pages; }

    // Replaces the page with the same index in place, or appends the page
    // and drops the oldest ones beyond the cap; the history is updated now.
    void addOrUpdatePage(const WebPage& page);

    // The last page, or the null page.
    WebPage lastPage() const;
    // The page with that index, or the null page.
    WebPage pageByIndex(int index) const;

private:
    qint64 m_lastUpdateUtcMillis;
    QList<WebPage> m_pages;
};
