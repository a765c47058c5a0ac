/*
 * Makes a frameless list view without setting a model, so it has no rows; the visitor id is kept
 * for the getter and loads nothing.
 */
#include "visitor_views/VisitorNavigationsView.h"

VisitorNavigationsView* VisitorNavigationsView::createListView(Model*, QWidget* parent)
{
    return new VisitorNavigationsView(parent);
}

VisitorNavigationsView::VisitorNavigationsView(QWidget* parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("VisitorNavigationsViewPlaceholder"));
    setFrameShape(QFrame::NoFrame);
}

void VisitorNavigationsView::setVisitor(qint64 visitorId)
{
    m_visitorId = visitorId;
}
