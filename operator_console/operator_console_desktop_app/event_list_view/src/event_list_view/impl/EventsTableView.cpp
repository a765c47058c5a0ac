/*
 * Chains the event model, the sorting proxy and the table, and keeps the header's layout in the UI
 * preferences under the profile's name. The constructor sets the model first, then restores the
 * layout, and only then listens for header changes to save.
 */
#include "event_list_view/impl/EventsTableView.h"

#include "event_list_view/impl/CustomSortFilterProxyModel.h"
#include "event_list_view/impl/EventsTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_commons/StyledItemDelegate.h"

#include <QHeaderView>

namespace event_list_view_impl {

namespace events_table_view_cpp {

    UiPrefs layoutPrefs(const Profile* profile)
    {
        return UiPrefs(profile->profileName(), QStringLiteral("DisplayEventsTable"));
    }

    const QString kLayoutName = QStringLiteral("Layout");

} // namespace events_table_view_cpp

EventsTableView::EventsTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
{
    setFrameShape(QFrame::NoFrame);
    auto* tableModel = new EventsTableModel(model, DpiInfo(this), this);
    auto* proxyModel = new CustomSortFilterProxyModel(this);
    proxyModel->setSourceModel(tableModel);
    setModel(proxyModel);
    setItemDelegateForColumn(0, new CustomDrawItemDelegate(this));
    setUpAsList();

    // Must follow setModel(): the default widths apply to columns that exist only once a model is
    // set.
    restoreHeaderState();
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, [this] { saveHeaderState(); });
}

void EventsTableView::restoreHeaderState()
{
    const QByteArray state =
        events_table_view_cpp::layoutPrefs(m_profile).loadByteArray(events_table_view_cpp::kLayoutName, {});
    // Brings back widths, column order and the sort indicator. It fails on an empty state, as at a
    // profile's first start, and the defaults below then apply.
    if (horizontalHeader()->restoreState(state))
        return;
    const DpiInfo dpi(this);
    setColumnWidth(0, dpi.scaledX(200));
    setColumnWidth(1, dpi.scaledX(400));
    sortByColumn(0, Qt::DescendingOrder);
    // Saved by hand, since the constructor connects the watcher only after this call.
    saveHeaderState();
}

void EventsTableView::saveHeaderState()
{
    events_table_view_cpp::layoutPrefs(m_profile).saveByteArray(events_table_view_cpp::kLayoutName,
                                                                horizontalHeader()->saveState());
}

} // namespace event_list_view_impl
