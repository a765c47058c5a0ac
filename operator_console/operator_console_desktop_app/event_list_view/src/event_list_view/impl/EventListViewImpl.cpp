/*
 * Fills the whole widget with one events table, laid out without margins or spacing; the table is
 * a child of the widget and is deleted with it.
 */
#include "event_list_view/impl/EventListViewImpl.h"

#include "event_list_view/impl/EventsTableView.h"

#include <QVBoxLayout>

namespace event_list_view_impl {

EventListViewImpl::EventListViewImpl(Profile* profile, Model* model, QWidget* parent)
    : EventListView(parent)
    , m_profile(profile)
    , m_model(model)
    , m_eventsTableView(new EventsTableView(m_profile, m_model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_eventsTableView);
}

} // namespace event_list_view_impl
