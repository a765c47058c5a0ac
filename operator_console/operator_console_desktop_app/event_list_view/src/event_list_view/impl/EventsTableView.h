#pragma once

#include "view_commons/StyledTableView.h"

class Model;
class Profile;

namespace event_list_view_impl {

// The display events' table: whole-row single selection, movable columns,
// sorting by either column, the header's layout saved per profile after
// every change.
class EventsTableView : public StyledTableView
{
public:
    EventsTableView(Profile* profile, Model* model, QWidget* parent);

    void restoreHeaderState();
    void saveHeaderState();

private:
    Profile* m_profile;
};

} // namespace event_list_view_impl
