/*
 * Offers a filtered and sorted copy of the operator pool as a flat table. A pool update makes
 * rebuild collect the operators afresh and sort them by the remembered column and order; a sort
 * asked for by the view changes that memory and reorders the same list. The list holds bare
 * pointers to operators of the pool, which the model does not own, and data reads their fields at
 * the moment of the call. The reset and layout signals tell the view when rows have moved.
 */
#include "operator_invitation_widget/impl/OperatorInvitationListModel.h"

#include "operator_list_view/OperatorColumnTexts.h"
#include "operator_list_view/OperatorListViewIcons.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/ModelEvent.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QWidget>

#include <algorithm>

namespace operator_invitation_widget_impl {

namespace operator_invitation_list_model_cpp {

    // Online comes first and every other status shares rank 1, so those are ordered among
    // themselves by nick name.
    int presenceRank(const Operator* op)
    {
        return op->presenceStatus().value() == OperatorPresenceStatus::Online ? 0 : 1;
    }

    // The ascending rule of a column: its key, then the nick name (rooms: the
    // count only).
    bool lessThan(int column, const Operator* a, const Operator* b)
    {
        switch (column) {
        case OperatorInvitationListModel::StatusColumn:
            if (presenceRank(a) != presenceRank(b))
                return presenceRank(a) < presenceRank(b);
            break;
        case OperatorInvitationListModel::FullNameColumn:
            if (a->fullName() != b->fullName())
                return a->fullName() < b->fullName();
            break;
        case OperatorInvitationListModel::DepartmentsColumn:
            // Compares the departments themselves, not the text shown in the cell.
            if (a->departments() != b->departments())
                return a->departments() < b->departments();
            break;
        case OperatorInvitationListModel::RoomsColumn:
            // Equal counts are left undecided here, so the stable sort keeps such rows in the
            // order they had before.
            return a->roomCount() < b->roomCount();
        default:
            break;
        }
        return a->nickName() < b->nickName();
    }

} // namespace operator_invitation_list_model_cpp

OperatorInvitationListModel::OperatorInvitationListModel(ViewContext* viewContext, QWidget* listView)
    : QAbstractItemModel(listView)
    , m_viewContext(viewContext)
    , m_listView(listView)
{
    // The widget is both the QObject parent, which deletes the model, and the source of font and
    // pixel ratio for the status icons.
    connect(viewContext->model(), &Model::modelEvent, this, &OperatorInvitationListModel::onModelEvent);
    rebuild();
}

QModelIndex OperatorInvitationListModel::index(int row, int column, const QModelIndex&) const
{
    // An index carries only row and column, with no pointer to the operator, so after a rebuild
    // the same numbers can mean someone else. The range is not checked here; data checks the row.
    return createIndex(row, column);
}

QModelIndex OperatorInvitationListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int OperatorInvitationListModel::rowCount(const QModelIndex&) const
{
    return int(m_operators.size());
}

int OperatorInvitationListModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

Operator* OperatorInvitationListModel::operatorAt(int row) const
{
    // A row out of range gives null, so callers that did not take the row from rowCount have to
    // test the result.
    return row >= 0 && row < m_operators.size() ? m_operators.at(row) : nullptr;
}

QVariant OperatorInvitationListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_operators.size()) {
        qCritical() << "index.row() is out of range";
        return QVariant();
    }
    const Operator& op = *m_operators.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case StatusColumn: return OperatorColumnTexts::statusText(op);
        case NickNameColumn: return op.nickName();
        case FullNameColumn: return op.fullName();
        case DepartmentsColumn: return OperatorColumnTexts::departmentsText(op);
        case RoomsColumn: return op.roomCount();
        default: return QVariant();
        }
    case Qt::DecorationRole: {
        if (index.column() != StatusColumn)
            return QVariant();
        const OperatorListViewIcons& icons = OperatorListViewIcons::instance();
        const int presence = op.presenceStatus().value();
        const SvgIcon& icon = presence == OperatorPresenceStatus::Online ? icons.online
            : presence == OperatorPresenceStatus::Offline                ? icons.offline
                                                                         : icons.away;
        // The image is drawn in device pixels and then marked with the ratio, so it appears one
        // text line high. With a font height of 16 and a ratio of 2 it has 32 pixels a side and is
        // shown as 16. The ratio is cut to a whole number.
        const int ratio = int(m_listView->devicePixelRatio());
        const int side = m_listView->fontMetrics().height() * ratio;
        QImage image = icon.toImage(QSize(side, side), Qt::IgnoreAspectRatio);
        image.setDevicePixelRatio(ratio);
        return image;
    }
    case Qt::TextAlignmentRole:
        return index.column() == RoomsColumn ? QVariant(int(Qt::AlignCenter)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant OperatorInvitationListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case StatusColumn:
    case NickNameColumn:
    case FullNameColumn:
    // These four columns are passed on by their own number, so their enum values must agree with
    // those of OperatorColumnTexts. The rooms column goes by that class's constant instead.
    case DepartmentsColumn: return OperatorColumnTexts::columnTitle(section);
    case RoomsColumn: return OperatorColumnTexts::columnTitle(OperatorColumnTexts::RoomsColumn);
    case ButtonColumn: return QVariant();
    default:
        qCritical() << "Unexpected table column index" << section;
        return QVariant();
    }
}

void OperatorInvitationListModel::sort(int column, Qt::SortOrder order)
{
    // The button column holds no data to sort by; such a request, or a negative column, leaves the
    // present order and the remembered column alone.
    if (column < 0 || column >= ButtonColumn)
        return;
    emit layoutAboutToBeChanged();
    m_sortColumn = column;
    m_sortOrder = order;
    sortOperators();
    emit layoutChanged();
}

void OperatorInvitationListModel::sortOperators()
{
    using namespace operator_invitation_list_model_cpp;
    const int column = m_sortColumn;
    // Descending order is the ascending result turned round, so ties turn round too. Room counts
    // a=2, b=1, c=2 sort to b, a, c and are then reversed to c, a, b.
    std::stable_sort(m_operators.begin(), m_operators.end(),
                     [column](const Operator* a, const Operator* b) { return lessThan(column, a, b); });
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_operators.begin(), m_operators.end());
}

void OperatorInvitationListModel::rebuild()
{
    // The reset brackets the whole change, so views drop their old indexes and do not read a
    // half-filled list. Sorting goes through sortOperators, not sort, which would send layout
    // signals in the middle of the reset.
    beginResetModel();
    const Model* model = m_viewContext->model();
    m_operators.clear();
    for (Operator* op : model->operatorPool()->operators()) {
        // The user is left out by session id, not by operator number. An id of -1 stands for no
        // session.
        if (op->operatorSessionId() != -1 && op->operatorSessionId() != model->myOperatorSessionId()
            && op->presenceStatus().value() != OperatorPresenceStatus::Offline)
            m_operators.append(op);
    }
    sortOperators();
    endResetModel();
}

void OperatorInvitationListModel::onModelEvent(const ModelEvent& event)
{
    // Other events are ignored, so a changed status or room count moves a row only with the next
    // pool update or sort.
    if (event.type().value() == ModelEventType::OperatorPoolUpdatedModelEvent)
        rebuild();
}

} // namespace operator_invitation_widget_impl
