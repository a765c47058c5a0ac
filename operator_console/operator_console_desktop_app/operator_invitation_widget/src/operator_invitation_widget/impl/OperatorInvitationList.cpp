/*
 * Keeps one invite button per operator lying over the table's last column. Changes in the model or
 * in the column widths lead to updateInviteOperatorButtons, which matches the buttons to the rows
 * by operator number and places them again. Separately, a change of the current room or the
 * deletion of the list's room leads to goAway, after which the buttons are no longer touched. The
 * list closes the whole invitation widget around it, not just itself.
 */
#include "operator_invitation_widget/impl/OperatorInvitationList.h"

#include "operator_invitation_widget/impl/OperatorInvitationListModel.h"
#include "operator_invitation_widget/impl/OperatorInvitationTableHeader.h"
#include "operator_list_view/InviteOperatorButton.h"

#include "qtaux_gui/DpiInfo.h"
#include "model_core/Model.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "view_commons/StyledItemDelegate.h"
#include "view_context/ViewContext.h"

#include <QDebug>

namespace operator_invitation_widget_impl {

OperatorInvitationList::OperatorInvitationList(QWidget* invitationWidget, ViewContext* viewContext, qint64 roomId)
    : StyledTableView(invitationWidget)
    , m_invitationWidget(invitationWidget)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
{
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);

    m_model = new OperatorInvitationListModel(viewContext, this);
    setModel(m_model);
    // Connected after setModel, because Qt calls slots in the order of connection: the table takes
    // in the reset or new layout first, and the button positions are worked out from that.
    connect(m_model, &QAbstractItemModel::modelReset, this, &OperatorInvitationList::updateInviteOperatorButtons);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &OperatorInvitationList::updateInviteOperatorButtons);

    m_header = new OperatorInvitationTableHeader(this);
    setHorizontalHeader(m_header);
    m_header->resizeSectionsToFit();
    connect(m_header, &QHeaderView::sectionResized, this, &OperatorInvitationList::updateInviteOperatorButtons);

    // The header keeps its own settings: fixed sections of its own width.
    setUpAsList({.headerSections = false});
    sortByColumn(OperatorInvitationListModel::NickNameColumn, Qt::AscendingOrder);
    setItemDelegateForColumn(OperatorInvitationListModel::StatusColumn, new CustomDrawItemDelegate(this));
    updateInviteOperatorButtons();

    // The title says "current room": the list is of no other.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId) {
        if (currentRoomId != m_roomId)
            goAway();
    });
    connect(viewContext->model(), &Model::modelEvent, this, &OperatorInvitationList::onModelEvent);
}

QSize OperatorInvitationList::sizeHint() const
{
    // With the model's 6 columns and an average character 7 pixels wide this gives 6 * 7 * 20 =
    // 840.
    const int width = model()->columnCount() * fontMetrics().averageCharWidth() * 20;
    const int height = rowHeight(0) * std::max(1, model()->rowCount()) + horizontalHeader()->sizeHint().height();
    return QSize(width, height);
}

void OperatorInvitationList::onModelEvent(const ModelEvent& event)
{
    // The cast is valid only for this event type, so the type has to be tested first.
    if (event.type().value() == ModelEventType::RoomDeletedModelEvent
        && static_cast<const RoomDeletedModelEvent&>(event).roomId() == m_roomId)
        goAway();
}

void OperatorInvitationList::goAway()
{
    if (m_isGoing)
        return;
    m_isGoing = true;
    // Disabled, no button clicks until the widget is gone.
    m_invitationWidget->setEnabled(false);
    // deleteLater waits for the event loop, so the widget is hidden now to vanish at once.
    m_invitationWidget->hide();
    m_invitationWidget->deleteLater();
}

void OperatorInvitationList::updateInviteOperatorButtons()
{
    // A button made now would ask for the action set of a room that is gone
    // or no longer current.
    if (m_isGoing)
        return;
    // The view's model can be replaced through setModel, so the type is checked; with another
    // model the buttons stay as they are.
    auto* listModel = dynamic_cast<OperatorInvitationListModel*>(model());
    if (listModel == nullptr) {
        qCritical() << "QAbstractItemModel is not of type OperatorInvitationListModel";
        return;
    }
    // Starts as a copy of all buttons and loses those whose operator still has a row. What remains
    // at the end belongs to operators who left the list.
    QMap<qint64, InviteOperatorButton*> unused = m_buttons;
    const int inset = DpiInfo(this).scaledX(4);
    for (int row = 0; row < listModel->rowCount(); ++row) {
        const qint64 operatorNumber = listModel->operatorAt(row)->operatorNumber();
        InviteOperatorButton* button = m_buttons.value(operatorNumber);
        if (button == nullptr) {
            button = new InviteOperatorButton(m_viewContext, viewport());
            button->bind(m_roomId, operatorNumber);
            connect(button, &QAbstractButton::clicked, m_invitationWidget, &QObject::deleteLater);
            m_buttons.insert(operatorNumber, button);
        }
        QRect rect = visualRect(listModel->index(row, OperatorInvitationListModel::ButtonColumn))
                         .adjusted(inset, inset, -inset, -inset);
        const QSize hint = button->sizeHint();
        // Centres the button at its preferred width when the cell is wider. For a cell of 101 and
        // a hint of 80, cut is 10 on the left and 11 on the right, which leaves exactly 80. A
        // narrower cell keeps its width, and the button is squeezed into it.
        if (rect.width() > hint.width()) {
            const int cut = (rect.width() - hint.width()) / 2;
            rect.adjust(cut, 0, -(rect.width() - hint.width() - cut), 0);
        }
        if (rect.height() > hint.height()) {
            const int cut = (rect.height() - hint.height()) / 2;
            rect.adjust(0, cut, 0, -(rect.height() - hint.height() - cut));
        }
        button->setGeometry(rect);
        button->raise();
        button->show();
        unused.remove(operatorNumber);
    }
    // Walks the copy, so removing entries from m_buttons does not disturb the loop.
    for (auto it = unused.cbegin(); it != unused.cend(); ++it) {
        it.value()->hide();
        it.value()->deleteLater();
        m_buttons.remove(it.key());
    }
    // The size hint depends on the number of rows, so the layout has to ask for it again.
    updateGeometry();
    viewport()->update();
}

} // namespace operator_invitation_widget_impl
