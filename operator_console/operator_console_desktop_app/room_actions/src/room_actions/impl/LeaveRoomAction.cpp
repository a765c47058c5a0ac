/*
 * Lets the operator leave one room, either at once or after a confirmation, depending on the
 * profile's room tab pane settings. The action keeps its enabled and visible state in step with
 * the operator's relation to the room. A trigger either calls the controller directly or opens a
 * popup holding the confirmation box, whose "Yes" ends in the same controller call. The room can
 * disappear at any moment, so each step looks it up again by its id instead of keeping a pointer
 * to it.
 */
#include "room_actions/impl/LeaveRoomAction.h"

#include "room_actions/impl/MessageBoxSizing.h"
#include "room_actions/impl/RoomActionsPhrases.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "config/RoomTabPaneConfig.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetOptions.h"

#include "qtaux_gui/DpiInfo.h"

#include <QLoggingCategory>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

namespace room_actions_impl {

LeaveRoomAction::LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::leaveThisRoom(), parent)
{
    connect(this, &QAction::triggered, this, &LeaveRoomAction::onTriggered);
    // Room events only report later changes, so adjust() also runs once below to set the initial
    // state.
    onRoomEvents([this] { adjust(); });
    adjust();
}

ToolWidgetKey LeaveRoomAction::confirmationKey(const ViewContext* viewContext, qint64 roomId)
{
    // The method name is a literal and does not follow a rename of the method; a changed text
    // gives a different key.
    return ToolWidgetKey(
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("room_actions_impl::LeaveRoomAction::onTriggered")),
        viewContext->profile()->profileName(), roomId);
}

void LeaveRoomAction::adjust()
{
    const Room* r = room();
    // With the room gone, the enabled and visible states stay as they were last set.
    if (r == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId());
        return;
    }
    const bool isTalker = r->relationType() == RoomRelationType::Talker;
    setEnabled(isTalker);
    setVisible(isTalker);
}

void LeaveRoomAction::onTriggered()
{
    if (room() == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId());
        return;
    }
    ViewContext* context = viewContext();
    // The id and the context are copied to locals so that the popup's factory below captures them
    // and not the action, which belongs to its own parent.
    const qint64 id = roomId();
    if (!RoomTabPaneConfig::getFrom(context->profile()).askBeforeClosingRoom()) {
        context->controller()->leaveRoom(id);
        return;
    }
    ToolWidget::popup([id, context] { return new LeaveRoomConfirmationMessageBox(id, context); },
                      context->mainWindowWidget(), confirmationKey(context, id), confirmationOptions());
}

LeaveRoomConfirmationMessageBox::LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindowWidget())
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    const QString& question = RoomActionsPhrases::areYouSureToCloseThisRoom();
    setWindowTitle(question);
    setText(MMessageBox::toHtml(question));
    auto* yes = new MButton(CommonPhrases::yes(), this);
    auto* no = new MButton(CommonPhrases::no(), this);
    // The order matters: yesButton() reads index 0 and noButton() index 1.
    setButtons({yes, no});
    const DpiInfo dpi(this);
    // The box is at least 320 wide and its text is laid out at 320 - 2 * 10 = 300, both before DPI
    // scaling; change the two together.
    setMinimumWidth(dpi.scaledX(320));
    // Lays the question out at the box's width now, so that the pane that
    // shows the box sizes it with the text's height.
    textBrowser()->document()->setTextWidth(dpi.scaledX(320 - 2 * 10));
    connect(yes, &QAbstractButton::clicked, this, &LeaveRoomConfirmationMessageBox::onYesClicked);
    // "No" leaves the room untouched. Deletion waits for the event loop, so the box and its button
    // are not destroyed while the click is still being delivered.
    connect(no, &QAbstractButton::clicked, this, &QObject::deleteLater);
    // The focus is set from the event loop, once the constructor has returned. Passing the button
    // as the context object drops the call if the button is destroyed first.
    QTimer::singleShot(0, yes, [yes] { yes->setFocus(); });
}

QSize LeaveRoomConfirmationMessageBox::sizeHint() const
{
    return MessageBoxSizing::sizeHint(this, MMessageBox::sizeHint());
}

void LeaveRoomConfirmationMessageBox::onYesClicked()
{
    // The pointer turns null when the context is destroyed while the box is open. A room that went
    // in the meantime is no error here: there is nothing left to leave.
    if (m_viewContext.isNull())
        qCritical() << "m_viewContext == nullptr";
    else if (m_viewContext->model()->roomPool()->containsRoom(m_roomId))
        m_viewContext->controller()->leaveRoom(m_roomId);
    // Reached in every case, so the box closes even when no room was left.
    deleteLater();
}

} // namespace room_actions_impl
