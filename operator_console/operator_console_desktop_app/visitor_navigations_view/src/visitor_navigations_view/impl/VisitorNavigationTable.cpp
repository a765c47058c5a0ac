/*
 * Shows one visitor's pages as a table whose column layout is kept per profile and whose addresses
 * open on a click. The rows come from the table model, which setVisitor() points at a visitor,
 * while this class handles the header state, the mouse and the links. The layout is read once
 * during construction; after that the change watcher has it saved again.
 */
#include "visitor_navigations_view/impl/VisitorNavigationTable.h"

#include "visitor_navigations_view/impl/VisitorNavigationTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QUrl>

namespace visitor_navigations_view_impl {

namespace visitor_navigation_table_cpp {

    const QString kSubKey = QStringLiteral("VisitorNavigationTableView");
    const QString kLayoutName = QStringLiteral("Layout");

} // namespace visitor_navigation_table_cpp

VisitorNavigationTable::VisitorNavigationTable(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
    , m_model(new VisitorNavigationTableModel(model, this))
{
    setModel(m_model);
    setFrameStyle(QFrame::NoFrame);
    setUpAsList({.scrollStepOf20 = false});
    setMouseTracking(true);
    connect(this, &QAbstractItemView::clicked, this, &VisitorNavigationTable::openPage);
    sortByColumn(0, Qt::DescendingOrder);
    // Comes after setModel(), as the header has no sections to restore without a model, and before
    // the watcher exists, so that restoring is not itself taken for a change by the user.
    restoreHeaderState();
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &VisitorNavigationTable::saveHeaderState);
}

void VisitorNavigationTable::setVisitor(qint64 visitorId)
{
    m_model->setVisitor(visitorId);
}

void VisitorNavigationTable::saveHeaderState()
{
    using namespace visitor_navigation_table_cpp;
    UiPrefs(m_profile->profileName(), kSubKey).saveByteArray(kLayoutName, horizontalHeader()->saveState());
}

void VisitorNavigationTable::restoreHeaderState()
{
    using namespace visitor_navigation_table_cpp;
    // restoreState() returns false for an empty or unusable array, so a first start falls through
    // to the default widths, which are stored at once.
    if (horizontalHeader()->restoreState(UiPrefs(m_profile->profileName(), kSubKey).loadByteArray(kLayoutName, QByteArray())))
        return;
    const DpiInfo dpi(this);
    // One width per column before DPI scaling; a new column in the model needs its own entry,
    // since the loop reads up to ColumnCount.
    const int widths[] = {25, 80, 95, 400};
    for (int column = 0; column < VisitorNavigationTableModel::ColumnCount; ++column)
        horizontalHeader()->resizeSection(column, dpi.scaledX(widths[column]));
    horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    saveHeaderState();
}

void VisitorNavigationTable::openPage(const QModelIndex& index)
{
    if (index.column() != VisitorNavigationTableModel::LocationColumn)
        return;
    // The address comes from the user role, apart from the text on display; a row without one does
    // nothing.
    const QString location = index.data(Qt::UserRole).toString();
    if (!location.isEmpty())
        ExternalLinks::open(QUrl(location, QUrl::TolerantMode));
}

void VisitorNavigationTable::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Off the rows the index is invalid, which clears the hover mark.
    m_model->setHoveredIndex(index);
    const bool overLink = index.isValid() && index.column() == VisitorNavigationTableModel::LocationColumn;
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VisitorNavigationTable::viewportEvent(QEvent* event)
{
    // No more moves arrive once the pointer has left, so without this the last row would stay
    // marked as hovered.
    if (event->type() == QEvent::Leave) {
        m_model->setHoveredIndex(QModelIndex());
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

} // namespace visitor_navigations_view_impl
