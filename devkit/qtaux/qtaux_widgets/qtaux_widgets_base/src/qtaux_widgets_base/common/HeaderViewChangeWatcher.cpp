/*
 * Forwards three header signals through queued connections, so listeners run after the header's
 * own handling; calls are not merged, and three resizes give three changed() signals.
 */
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"

#include <QHeaderView>

HeaderViewChangeWatcher::HeaderViewChangeWatcher(QHeaderView* headerView)
    : QObject(headerView)
{
    connect(headerView, &QHeaderView::sectionMoved, this, &HeaderViewChangeWatcher::changed, Qt::QueuedConnection);
    connect(headerView, &QHeaderView::sectionResized, this, &HeaderViewChangeWatcher::changed, Qt::QueuedConnection);
    connect(headerView, &QHeaderView::sortIndicatorChanged, this, &HeaderViewChangeWatcher::changed,
            Qt::QueuedConnection);
}
