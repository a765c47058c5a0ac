/*
 * Declares the concrete widget behind the public factory; it lends out its table, for the tests to
 * inspect, but keeps ownership.
 */
#pragma once

#include "event_list_view/EventListView.h"

namespace event_list_view_impl {

class EventsTableView;

class EventListViewImpl : public EventListView
{
public:
    EventListViewImpl(Profile* profile, Model* model, QWidget* parent);

    EventsTableView* eventsTableView() const { return m_eventsTableView; }

private:
    Profile* m_profile;
    Model* m_model;
    EventsTableView* m_eventsTableView;
};

} // namespace event_list_view_impl
