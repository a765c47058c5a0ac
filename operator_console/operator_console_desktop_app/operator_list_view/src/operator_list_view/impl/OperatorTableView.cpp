/*
 * Sets up the operator table around its model and ties three things to it: the selection, the
 * columns and the header layout. The selection goes by operator number: it is noted when a model
 * reset begins and looked up again when the reset ends. Column visibility comes from the profile's
 * settings and is applied again when that section changes, while widths and sort indicator live in
 * a separate per-profile preference. The constructor's order matters, since several connections
 * rely on what was set up before them.
 */
#include "operator_list_view/impl/OperatorTableView.h"

#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_commons/StyledItemDelegate.h"

#include <QDebug>
#include <QHeaderView>
#include <QMouseEvent>

namespace operator_list_view_impl {

namespace operator_table_view_cpp {

    const QString kLayoutName = QStringLiteral("Layout");
    // Indexed by column and given before DPI scaling. A column added to the enum without a width
    // here would compile and get width 0.
    const int kDefaultWidths[OperatorTableModel::ColumnCount] = {80, 85, 135, 175, 175, 50};

    UiPrefs layoutPrefs(const Profile* profile)
    {
        return UiPrefs(profile->profileName(), QStringLiteral("OperatorTable"));
    }

} // namespace operator_table_view_cpp

OperatorTableView::OperatorTableView(Profile* profile, Model* model, QWidget* parent)
    : StyledTableView(parent)
    , m_profile(profile)
{
    setUpAsList();
    sortByColumn(0, Qt::AscendingOrder);
    setItemDelegateForColumn(OperatorTableModel::StatusColumn, new CustomDrawItemDelegate(this));
    m_model = new OperatorTableModel(profile, model, this);
    setModel(m_model);
    setMouseTracking(true);

    // The pool may already have deleted the listed operators here: the
    // number is read from beside the pointer.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_selectedOperatorNumber = m_model->operatorNumberAt(firstSelectedRow()); });
    // Connected after setModel(), so the view's own reset handling, which clears the selection,
    // has already run and doesn't undo this one. If the operator has left the list, the lookup
    // gives -1 and nothing is selected.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_selectedOperatorNumber == -1)
            return;
        const int row = m_model->rowOfOperatorNumber(m_selectedOperatorNumber);
        if (row != -1)
            selectRow(row);
    });
    const auto recordColumn = [this](const QPoint& pos) {
        m_contextMenuColumn = horizontalHeader()->logicalIndexAt(pos);
    };
    // The position is in viewport coordinates, and the header shares their x axis, so x alone
    // finds the column. Past the last column this is -1. Receivers connected later to the same
    // signal find the column already recorded.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_contextMenuColumn = horizontalHeader()->logicalIndexAt(pos.x()); });
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, recordColumn);
    connect(profile, &Profile::profileUpdated, this, &OperatorTableView::onProfileUpdated);
    applyColumnVisibility();
    restoreHeaderState();
    // Created after the restore, so that the watcher starts from a finished layout;
    // restoreHeaderState() saves the defaults itself when it applies them.
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &OperatorTableView::saveHeaderState);
}

int OperatorTableView::firstSelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    return rows.isEmpty() ? -1 : rows.first().row();
}

Operator* OperatorTableView::selectedOperator() const
{
    const int row = firstSelectedRow();
    return row == -1 ? nullptr : m_model->operatorAt(row);
}

void OperatorTableView::hideTableColumn(int column)
{
    // A copy, so the change reaches the profile only through saveTo().
    OperatorListViewConfig config = OperatorListViewConfig::getFrom(m_profile);
    if (column < 0 || column >= OperatorTableModel::ColumnCount)
        qCritical() << "Must never enter here";
    else
        setColumnHidden(column, true);
    config.setColumnShown(column, false);
    config.saveTo(m_profile);
}

void OperatorTableView::applyColumnVisibility()
{
    const OperatorListViewConfig& config = OperatorListViewConfig::getFrom(m_profile);
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        setColumnHidden(column, !config.isColumnShown(column));
}

void OperatorTableView::restoreHeaderState()
{
    using namespace operator_table_view_cpp;
    const QByteArray state = layoutPrefs(m_profile).loadByteArray(kLayoutName, QByteArray());
    // An empty or unreadable state makes restoreState() return false, which is how a profile
    // without a stored layout gets the default widths and an ascending sort on column 0.
    if (horizontalHeader()->restoreState(state))
        return;
    const DpiInfo dpi(this);
    for (int column = 0; column < OperatorTableModel::ColumnCount; ++column)
        horizontalHeader()->resizeSection(column, dpi.scaledX(kDefaultWidths[column]));
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    saveHeaderState();
}

void OperatorTableView::saveHeaderState()
{
    using namespace operator_table_view_cpp;
    layoutPrefs(m_profile).saveByteArray(kLayoutName, horizontalHeader()->saveState());
}

void OperatorTableView::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // The event covers the whole profile, so both versions of this section are compared and
    // updates of other settings leave the columns alone.
    if (OperatorListViewConfig::getFrom(event.oldConfigSections())
        != OperatorListViewConfig::getFrom(event.newConfigSections()))
        applyColumnVisibility();
}

void OperatorTableView::mouseMoveEvent(QMouseEvent* event)
{
    // Arrives without a pressed button because the constructor turns mouse tracking on. An empty
    // address cell keeps the arrow.
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool isLink = index.isValid() && index.column() == OperatorTableModel::EmailAddressColumn
        && !index.data().toString().isEmpty();
    setCursor(isLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyledTableView::mouseMoveEvent(event);
}

} // namespace operator_list_view_impl
