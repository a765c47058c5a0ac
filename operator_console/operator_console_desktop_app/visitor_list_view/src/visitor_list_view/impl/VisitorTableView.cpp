/*
 * Shows the visitor table through a sorting and filtering proxy and turns clicks, hovering and
 * column settings into calls on the model, the view context and the profile. View indexes belong
 * to the proxy, so they are mapped whenever the source model is asked or answers. Column
 * visibility comes from the profile's config, while widths and sort indicator are stored as a
 * header state under the profile's name. A visitor asked for during a pending reload is remembered
 * and made current after a later model reset.
 */
#include "visitor_list_view/impl/VisitorTableView.h"

#include "visitor_list_view/impl/UniformRowHeaderView.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"
#include "visitor_list_view/impl/VisitorListToolTip.h"
#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableModel.h"
#include "visitor_list_view/impl/VisitorTableSortFilterModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "qtaux_widgets_base/common/HeaderViewChangeWatcher.h"
#include "config/VisitorTableConfig.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "view_commons/StyledItemDelegate.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace visitor_list_view_impl {

namespace visitor_table_view_cpp {

    const QString kLayoutName = QStringLiteral("Layout");

    // The profile's name is part of the key, so each name has its own saved layout, and one
    // without a layout starts from the default widths.
    UiPrefs layoutPrefs(const Profile* profile)
    {
        return UiPrefs(profile->profileName(), QStringLiteral("VisitorList"));
    }

    // Indexed by column number, so the order must follow VisitorTableColumn. A column added
    // without a width here would get 0, since missing initialisers are zero.
    const int kDefaultWidths[VisitorTableColumn::ColumnsCount] = {120, 90, 100, 100, 90, 40, 30, 60, 100, 90, 90, 90, 90, 70};

    // The user agent column is the default case, so any number not named above it also reads that
    // setting. A new column needs its own case here and in setColumnShown.
    bool isColumnShown(const VisitorTableConfig& config, int column)
    {
        switch (column) {
        case VisitorTableColumn::LocationColumn: return config.showLocationColumn();
        case VisitorTableColumn::LocalTimeColumn: return config.showLocalTimeColumn();
        case VisitorTableColumn::IpAddressColumn: return config.showIpAddressColumn();
        case VisitorTableColumn::HostColumn: return config.showHostColumn();
        case VisitorTableColumn::IspColumn: return config.showIspColumn();
        case VisitorTableColumn::ChatStatusColumn: return config.showChatStatusColumn();
        case VisitorTableColumn::HitsColumn: return config.showHitsColumn();
        case VisitorTableColumn::DurationColumn: return config.showDurationColumn();
        case VisitorTableColumn::CurrentPageColumn: return config.showCurrentPageColumn();
        case VisitorTableColumn::CustomFieldsColumn: return config.showCustomFieldsColumn();
        case VisitorTableColumn::ReferrerColumn: return config.showReferrerColumn();
        case VisitorTableColumn::BrowserColumn: return config.showBrowserColumn();
        case VisitorTableColumn::OsColumn: return config.showOsColumn();
        default: return config.showUserAgentColumn();
        }
    }

    void setColumnShown(VisitorTableConfig* config, int column, bool shown)
    {
        switch (column) {
        case VisitorTableColumn::LocationColumn: config->setShowLocationColumn(shown); break;
        case VisitorTableColumn::LocalTimeColumn: config->setShowLocalTimeColumn(shown); break;
        case VisitorTableColumn::IpAddressColumn: config->setShowIpAddressColumn(shown); break;
        case VisitorTableColumn::HostColumn: config->setShowHostColumn(shown); break;
        case VisitorTableColumn::IspColumn: config->setShowIspColumn(shown); break;
        case VisitorTableColumn::ChatStatusColumn: config->setShowChatStatusColumn(shown); break;
        case VisitorTableColumn::HitsColumn: config->setShowHitsColumn(shown); break;
        case VisitorTableColumn::DurationColumn: config->setShowDurationColumn(shown); break;
        case VisitorTableColumn::CurrentPageColumn: config->setShowCurrentPageColumn(shown); break;
        case VisitorTableColumn::CustomFieldsColumn: config->setShowCustomFieldsColumn(shown); break;
        case VisitorTableColumn::ReferrerColumn: config->setShowReferrerColumn(shown); break;
        case VisitorTableColumn::BrowserColumn: config->setShowBrowserColumn(shown); break;
        case VisitorTableColumn::OsColumn: config->setShowOsColumn(shown); break;
        default: config->setShowUserAgentColumn(shown); break;
        }
    }

    // Links from visitors open in the desktop browser only for web and mail
    // addresses.
    void openLink(const QString& link)
    {
        // Tolerant parsing lets QUrl mend small slips, such as a space in the path. The check
        // below and the opening both use this parsed URL, not the raw text.
        const QUrl url(link, QUrl::TolerantMode);
        if (!ExternalLinks::isOpenable(url)) {
            qWarning() << "Link not opened:" << link;
            return;
        }
        QDesktopServices::openUrl(url);
    }

} // namespace visitor_table_view_cpp

VisitorTableView::VisitorTableView(ViewContext* viewContext, QWidget* parent)
    : StyledTableView(parent)
    , m_viewContext(viewContext)
    , m_model(new VisitorTableModel(viewContext, this))
{
    auto* rowHeader = new UniformRowHeaderView(this);
    // The palette must be copied before setVerticalHeader, which deletes the header it replaces.
    rowHeader->setPalette(verticalHeader()->palette());
    setVerticalHeader(rowHeader);
    setFrameShape(QFrame::NoFrame);
    setUpAsList();
    // Set after setUpAsList, so that this resize mode is the last one applied and the user can
    // drag the column widths.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Without tracking, Qt sends move events only while a button is down, and mouseMoveEvent could
    // not follow the hovered cell.
    setMouseTracking(true);

    // One delegate serves these five columns. The view does not own delegates set per column, so
    // it is the parent given here that deletes it.
    auto* delegate = new CustomDrawItemDelegate(this);
    for (int column : {int(VisitorTableColumn::LocationColumn), int(VisitorTableColumn::ChatStatusColumn),
                       int(VisitorTableColumn::ReferrerColumn), int(VisitorTableColumn::BrowserColumn),
                       int(VisitorTableColumn::OsColumn)})
        setItemDelegateForColumn(column, delegate);

    auto* proxy = new VisitorTableSortFilterModel(this);
    // The order is chosen while the proxy is still empty, so the rows are sorted by it once the
    // source model is attached.
    proxy->sort(horizontalHeader()->sortIndicatorSection(), horizontalHeader()->sortIndicatorOrder());
    proxy->setSourceModel(m_model);
    setModel(proxy);
    // After the proxy and the view have taken the reset.
    connect(m_model, &QAbstractItemModel::modelReset, this, &VisitorTableView::onModelReset);

    // The selection model comes into being in setModel, so this connection cannot be made earlier.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VisitorTableView::onSelectionChanged);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &VisitorTableView::onProfileUpdated);
    // Needs the model in place: header sections exist only for the model's columns, and without
    // them there is nothing to resize or hide.
    restoreHeaderState();
    // Header changes in the first five seconds do not trigger a save by themselves. A later change
    // stores the whole state, including them.
    QTimer::singleShot(5000, this, &VisitorTableView::createHeaderViewChangeWatcher);
    m_toolTip = new VisitorListToolTip(viewContext, this);
}

VisitorTableView::~VisitorTableView()
{
    delete m_toolTip;
}

VisitorTableSortFilterModel* VisitorTableView::proxyModel() const
{
    // The cast is unchecked and relies on the constructor's proxy being the model of this view.
    return static_cast<VisitorTableSortFilterModel*>(model());
}

void VisitorTableView::setModel(QAbstractItemModel* model)
{
    // Connected before the base class makes its own connections, because Qt calls slots in the
    // order of connection. onRowsAboutToBeRemoved can thus clear the current index before the base
    // view moves it to a neighbouring row.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &VisitorTableView::onRowsAboutToBeRemoved);
    StyledTableView::setModel(model);
}

const Visitor* VisitorTableView::visitorAt(const QModelIndex& index) const
{
    // An invalid index gives an empty QVariant, which reads as a null pointer, so callers must
    // check the result.
    return static_cast<const Visitor*>(index.data(VisitorTableModel::VisitorRole).value<void*>());
}

const Visitor* VisitorTableView::currentVisitor() const
{
    return visitorAt(currentIndex());
}

// Handles three cases: a known row is made current, an unknown one is put off while a reload is
// pending, and otherwise it is logged and the current row stays. A second request during the
// reload replaces the first.
void VisitorTableView::setCurrentVisitor(qint64 visitorId)
{
    const int row = m_model->rowByVisitorId(visitorId);
    if (row == -1 && m_model->isReloadPending()) {
        m_pendingCurrentVisitorId = visitorId;
        return;
    }
    // Drops an older request, which would otherwise take the current row away from this visitor at
    // the next reset.
    m_pendingCurrentVisitorId.reset();
    if (row == -1) {
        qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
        return;
    }
    // If the proxy filters the row out, the mapped index is invalid and the view is left without a
    // current row.
    setCurrentIndex(proxyModel()->mapFromSource(m_model->index(row, 0)));
}

void VisitorTableView::onModelReset()
{
    // A reset with another reload still pending is passed over, and the request waits for the next
    // one.
    if (!m_pendingCurrentVisitorId || m_model->isReloadPending())
        return;
    // The id is passed by value, so setCurrentVisitor may empty the optional it was read from.
    setCurrentVisitor(*m_pendingCurrentVisitorId);
    scrollToCurrentVisitor();
}

void VisitorTableView::scrollToCurrentVisitor()
{
    if (currentIndex().isValid())
        scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
}

// Only the profile is changed here. The column disappears through onProfileUpdated, once the
// profile reports the changed section.
void VisitorTableView::hideTableColumn(int column)
{
    using namespace visitor_table_view_cpp;
    VisitorTableConfig config = VisitorTableConfig::getFrom(m_viewContext->profile());
    // Without this check, setColumnShown would take an out-of-range number for the user agent
    // column.
    if (column < 0 || column >= VisitorTableColumn::ColumnsCount) {
        qCritical() << "Must never enter here";
        return;
    }
    setColumnShown(&config, column, false);
    config.saveTo(m_viewContext->profile());
}

void VisitorTableView::freezeUnfreezeVisitorList(bool isFreeze)
{
    // The model is told before the signal goes out, so receivers that ask isVisitorListFrozen
    // reach a model that has already had the call.
    m_model->setFrozen(isFreeze);
    emit signalFreezeUnfreezeVisitorList(isFreeze);
}

bool VisitorTableView::isVisitorListFrozen() const
{
    return m_model->isFrozen();
}

void VisitorTableView::find(const QString& text, Qt::CaseSensitivity cs)
{
    m_model->setSearchText(text);
    m_model->setSearchCaseSensitivity(cs);
}

void VisitorTableView::restoreHeaderState()
{
    using namespace visitor_table_view_cpp;
    const QByteArray state = layoutPrefs(m_viewContext->profile()).loadByteArray(kLayoutName, QByteArray());
    // restoreState returns false for an empty array, so a profile without a saved layout takes
    // this branch. The defaults are saved at once and restored next time.
    if (!horizontalHeader()->restoreState(state)) {
        const DpiInfo dpi(this);
        for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column)
            horizontalHeader()->resizeSection(column, dpi.scaledX(kDefaultWidths[column]));
        horizontalHeader()->setSortIndicator(VisitorTableColumn::LocationColumn, Qt::DescendingOrder);
        saveHeaderState();
    }
    // Comes last because a restored header state also carries hidden sections, and the profile's
    // config must override them.
    applyColumnVisibility();
}

void VisitorTableView::saveHeaderState()
{
    using namespace visitor_table_view_cpp;
    layoutPrefs(m_viewContext->profile()).saveByteArray(kLayoutName, horizontalHeader()->saveState());
}

void VisitorTableView::applyColumnVisibility()
{
    using namespace visitor_table_view_cpp;
    const VisitorTableConfig& config = VisitorTableConfig::getFrom(m_viewContext->profile());
    for (int column = 0; column < VisitorTableColumn::ColumnsCount; ++column)
        setColumnHidden(column, !isColumnShown(config, column));
}

// Meant to run once: each call adds another watcher, and each watcher triggers its own save.
void VisitorTableView::createHeaderViewChangeWatcher()
{
    auto* watcher = new HeaderViewChangeWatcher(horizontalHeader());
    connect(watcher, &HeaderViewChangeWatcher::changed, this, &VisitorTableView::saveHeaderState);
}

void VisitorTableView::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Profile updates that leave the visitor table's section equal are ignored.
    if (VisitorTableConfig::getFrom(event.oldConfigSections())
        != VisitorTableConfig::getFrom(event.newConfigSections()))
        applyColumnVisibility();
}

void VisitorTableView::onRowsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    const int row = currentIndex().row();
    // Rows are the proxy's. With row 5 current, removing 3 to 5 clears the current index, while
    // removing 6 to 8 leaves it alone.
    if (currentIndex().isValid() && first <= row && row <= last)
        setCurrentIndex(QModelIndex());
}

void VisitorTableView::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Qt keeps the current index apart from the selection, so it has to be dropped separately when
    // rows are only deselected. The signal follows, so currentVisitor is then null for its
    // receivers.
    if (selected.isEmpty() && !deselected.isEmpty())
        setCurrentIndex(QModelIndex());
    emit currentModelIndexChanged();
}

void VisitorTableView::mousePressEvent(QMouseEvent* event)
{
    using namespace visitor_table_view_cpp;
    StyledTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Any left press ends the search, even one below the last row, as this comes before the index
    // is checked.
    m_model->setSearchText(QString());
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || visitorAt(index) == nullptr)
        return;
    switch (index.column()) {
    case VisitorTableColumn::ChatStatusColumn: {
        // Both sides come from the same phrase, so the test depends on the cell showing exactly
        // that text.
        if (index.data().toString() != VisitorListPhrases::myRoom())
            return;
        Room* room = m_viewContext->model()->visitorToRoomRelations()->roomByVisitorId(visitorAt(index)->visitorId());
        if (room == nullptr) {
            qCritical() << "Room is null.";
            return;
        }
        m_viewContext->setCurrentRoomId(room->roomId());
        break;
    }
    case VisitorTableColumn::IspColumn:
    case VisitorTableColumn::CurrentPageColumn:
    case VisitorTableColumn::ReferrerColumn: {
        const QString link = index.data(VisitorTableModel::LinkRole).toString();
        if (!link.isEmpty())
            openLink(link);
        break;
    }
    default:
        break;
    }
}

bool VisitorTableView::isLinkCell(const QModelIndex& index) const
{
    // Decides by the displayed text, while mousePressEvent opens what LinkRole holds. A change to
    // which cells act as links concerns both places.
    const QString text = index.data().toString();
    switch (index.column()) {
    case VisitorTableColumn::ChatStatusColumn:
        return text == VisitorListPhrases::myRoom();
    case VisitorTableColumn::IspColumn:
    case VisitorTableColumn::CurrentPageColumn:
    case VisitorTableColumn::ReferrerColumn:
        return !text.isEmpty() && text != QLatin1String("Unknown");
    default:
        return false;
    }
}

void VisitorTableView::mouseMoveEvent(QMouseEvent* event)
{
    StyledTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    // Over empty space the index is invalid and maps to an invalid one, which clears the hovered
    // cell.
    m_model->setHoveredIndex(proxyModel()->mapToSource(index));
    if (!index.isValid()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // Dragging with the left button makes the cell under the pointer current. The comparison
    // avoids setting the same index on every small move.
    if ((event->buttons() & Qt::LeftButton) && index != currentIndex())
        setCurrentIndex(index);
    setCursor(isLinkCell(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool VisitorTableView::viewportEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the hovered cell and the hand cursor are
    // reset here.
    if (event->type() == QEvent::Leave) {
        m_model->setHoveredIndex(QModelIndex());
        setCursor(Qt::ArrowCursor);
    }
    return StyledTableView::viewportEvent(event);
}

void VisitorTableView::keyPressEvent(QKeyEvent* event)
{
    StyledTableView::keyPressEvent(event);
    // The dialog is not opened here; the signal leaves that to its receiver.
    if (event->matches(QKeySequence::Find))
        emit showPopupFindDialog();
}

} // namespace visitor_list_view_impl
