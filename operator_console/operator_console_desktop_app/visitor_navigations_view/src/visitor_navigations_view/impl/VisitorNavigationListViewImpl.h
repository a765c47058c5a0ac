#pragma once

#include "visitor_navigations_view/VisitorNavigationsView.h"

class MPalette;
class ModelEvent;
class QTextBrowser;
class Visitor;

namespace visitor_navigations_view_impl {

// The compact variant: entry time, page count, time on site, current page
// and every page numbered, newest first, as rich text. The whole document
// is made again on every update of its visitor and on palette changes.
class VisitorNavigationListViewImpl : public VisitorNavigationsView
{
    Q_OBJECT

public:
    VisitorNavigationListViewImpl(Model* model, QWidget* parent);

    void setVisitor(qint64 visitorId) override;

    qint64 visitorId() const { return m_visitorId; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }

    // The document for a visitor (null: none) at the given time.
    static QString generateNavigationsHtml(const Visitor* visitor, const MPalette* palette, qint64 nowUtcMillis);

public slots:
    void refresh();

private:
    void onModelEvent(const ModelEvent& modelEvent);

    Model* m_model;
    qint64 m_visitorId = 0;
    QTextBrowser* m_textBrowser;
};

} // namespace visitor_navigations_view_impl
