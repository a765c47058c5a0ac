/*
 * Presents the model's operator pool as a flat, sorted table, with offline operators left out if
 * the profile says so. The rows are a snapshot, m_sortedOperators, that updateSortedOperatorList
 * rebuilds as a whole at construction, on sort, on a pool update and on a profile update.
 * Everything else reads that snapshot by row. Since a row may stand for another operator after a
 * rebuild, the operator number serves as the lasting key.
 */
#include "operator_list_view/impl/OperatorTableModel.h"

#include "operator_list_view/OperatorListViewIcons.h"
#include "operator_list_view/impl/OperatorListViewConfig.h"
#include "operator_list_view/impl/OperatorListViewPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/ModelEvent.h"

#include <QDebug>
#include <QMultiMap>
#include <QWidget>

#include <algorithm>

namespace operator_list_view_impl {

OperatorTableModel::OperatorTableModel(Profile* profile, Model* model, QWidget* parent)
    : QAbstractItemModel(parent)
    , m_parentWidget(parent)
    , m_profile(profile)
    , m_model(model)
{
    connect(model, &Model::modelEvent, this, &OperatorTableModel::onModelEvent);
    connect(profile, &Profile::profileUpdated, this, &OperatorTableModel::onProfileUpdated);
    updateSortedOperatorList();
}

QModelIndex OperatorTableModel::index(int row, int column, const QModelIndex&) const
{
    // The index carries no pointer, only row and column, so it is meaningful only until the next
    // reset.
    return createIndex(row, column);
}

QModelIndex OperatorTableModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int OperatorTableModel::rowCount(const QModelIndex&) const
{
    return int(m_sortedOperators.size());
}

int OperatorTableModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant OperatorTableModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_sortedOperators.size()) {
        qCritical() << "index.row() is out of range";
        return QVariant();
    }
    // The entry holds the pool's own pointer, which is followed here; the snapshot must be rebuilt
    // when the pool changes.
    const Operator& op = *m_sortedOperators.at(index.row()).op;
    const int column = index.column();
    switch (role) {
    // The tooltip repeats the cell's text, so that a text cut off by a narrow column can still be
    // read.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (column) {
        case StatusColumn: return OperatorColumnTexts::statusText(op);
        case NickNameColumn: return op.nickName();
        case FullNameColumn: return op.fullName();
        case DepartmentsColumn: return OperatorColumnTexts::departmentsText(op);
        case EmailAddressColumn: return op.email();
        case RoomsColumn: return op.roomCount();
        default: return QVariant();
        }
    case Qt::DecorationRole: {
        if (column != StatusColumn)
            return QVariant();
        const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
        const SvgIcon* icon = nullptr;
        switch (op.presenceStatus().value()) {
        case OperatorPresenceStatus::Online: icon = &icons.online; break;
        case OperatorPresenceStatus::Away: icon = &icons.away; break;
        case OperatorPresenceStatus::Offline: icon = &icons.offline; break;
        default:
            qCritical() << "Unexpected PresenceStatus" << OperatorColumnTexts::statusText(op);
            return QVariant();
        }
        // Drawn for the DPI of the parent widget, which is why the model keeps a pointer to it.
        return icon->toImage(QSizeF(16, 16), DpiInfo(m_parentWidget), Qt::IgnoreAspectRatio);
    }
    case Qt::TextAlignmentRole:
        return column == RoomsColumn ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::ForegroundRole:
        // The link colour marks the column where MailToOperatorAction reacts to a click.
        return column == EmailAddressColumn ? QVariant(MPalette::fromObject(m_parentWidget)->link()) : QVariant();
    default:
        return QVariant();
    }
}

QVariant OperatorTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole) {
        if (section >= 0 && section < ColumnCount)
            return OperatorColumnTexts::columnTitle(section);
        qCritical() << "Unexpected operators table column index" << section;
    }
    // After a bad section this falls back to Qt's default header, which is the section number plus
    // one.
    return QAbstractItemModel::headerData(section, orientation, role);
}

void OperatorTableModel::sort(int column, Qt::SortOrder order)
{
    // Both are kept, so that later rebuilds after pool or profile updates use the same order.
    m_sortColumn = column;
    m_sortOrder = order;
    updateSortedOperatorList();
}

// A bad row is logged and gives null, so callers have to check the result; operatorNumberAt
// answers -1 without a log entry.
Operator* OperatorTableModel::operatorAt(int row) const
{
    if (row < 0 || row >= m_sortedOperators.size()) {
        qCritical() << "row is out of range";
        return nullptr;
    }
    return m_sortedOperators.at(row).op;
}

qint64 OperatorTableModel::operatorNumberAt(int row) const
{
    // Read from the entry and not through the operator pointer, so it needs no access to the
    // operator itself.
    return row < 0 || row >= m_sortedOperators.size() ? -1 : m_sortedOperators.at(row).operatorNumber;
}

int OperatorTableModel::rowOfOperatorNumber(qint64 operatorNumber) const
{
    // A linear search. It gives -1 both for an operator who has left the pool and for one hidden
    // by the offline filter.
    for (int row = 0; row < m_sortedOperators.size(); ++row) {
        if (m_sortedOperators.at(row).operatorNumber == operatorNumber)
            return row;
    }
    return -1;
}

QString OperatorTableModel::sortKey(const Operator& op) const
{
    switch (m_sortColumn) {
    case StatusColumn:
        // Digits replace the translated status text, so the order is online, away, offline in each
        // language.
        switch (op.presenceStatus().value()) {
        case OperatorPresenceStatus::Online: return QStringLiteral("0");
        case OperatorPresenceStatus::Away: return QStringLiteral("1");
        case OperatorPresenceStatus::Offline: return QStringLiteral("2");
        default: return QStringLiteral("3");
        }
    case NickNameColumn: return op.nickName();
    case FullNameColumn: return op.fullName();
    case DepartmentsColumn: return op.departments();
    case EmailAddressColumn: return op.email();
    case RoomsColumn: return QString::number(op.roomCount());
    default:
        // Logged once for each operator in the rebuild; the rows are then ordered by the status
        // text.
        qCritical().noquote() << QStringLiteral("Unexpected m_sortColumn=") + QString::number(m_sortColumn);
        return OperatorColumnTexts::statusText(op);
    }
}

void OperatorTableModel::updateSortedOperatorList()
{
    // Read afresh on each rebuild, so a changed filter takes effect with the next profile update.
    const bool hideOffline = OperatorListViewConfig::getFrom(m_profile).hideOfflineOperators();
    // A full reset makes attached views drop their selection and current index. To restore them,
    // remember operatorNumberAt before and ask rowOfOperatorNumber after.
    beginResetModel();
    // QString's ordering compares UTF-16 code units; an insertion goes in
    // front of the entries with an equal key.
    QMultiMap<QString, Operator*> byKey;
    for (Operator* op : m_model->operatorPool()->operators()) {
        if (hideOffline && op->presenceStatus().value() == OperatorPresenceStatus::Offline)
            continue;
        byKey.insert(sortKey(*op), op);
    }
    m_sortedOperators.clear();
    m_sortedOperators.reserve(byKey.size());
    // The map runs in ascending key order. The number is copied next to the pointer for the
    // lookups by number.
    for (Operator* op : std::as_const(byKey))
        m_sortedOperators.append(Entry{op, op->operatorNumber()});
    // Reversing also turns round the entries with equal keys. With X under "a", then Y and Z added
    // under "b", ascending gives X, Z, Y and descending Y, Z, X.
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_sortedOperators.begin(), m_sortedOperators.end());
    endResetModel();
}

void OperatorTableModel::onModelEvent(const ModelEvent& event)
{
    // Other model events are passed over, so they don't cost the views a reset.
    if (event.type().value() == ModelEventType::OperatorPoolUpdatedModelEvent)
        updateSortedOperatorList();
}

void OperatorTableModel::onProfileUpdated(const ProfileUpdatedEvent&)
{
    // The event isn't examined: an update of an unrelated setting rebuilds the rows too.
    updateSortedOperatorList();
}

} // namespace operator_list_view_impl
