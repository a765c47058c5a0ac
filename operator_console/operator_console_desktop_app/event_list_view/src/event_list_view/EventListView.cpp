/*
 * Hides the concrete widget behind a factory, so callers need only the public header; a parent,
 * where given, owns the result.
 */
#include "event_list_view/EventListView.h"

#include "event_list_view/impl/EventListViewImpl.h"

EventListView::EventListView(QWidget* parent)
    : QWidget(parent)
{
}

EventListView::~EventListView() = default;

EventListView* EventListView::create(Profile* profile, Model* model, QWidget* parent)
{
    return new event_list_view_impl::EventListViewImpl(profile, model, parent);
}
