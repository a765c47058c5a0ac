/*
 * Provides the edit and delete actions for one message and the dialog that confirms a deletion.
 * Each of them works out its enabled state when constructed and again when the model reports
 * changed operator permissions. Triggering the edit action records the message in the view context
 * as the one being edited. Triggering the delete action opens the dialog, and the delete command
 * goes to the controller only from the dialog's confirm(). The objects keep ids and not the
 * message itself.
 */
#include "text_message_pane/impl/MyOperatorTextMessageActions.h"

#include "text_message_pane/impl/TextMessagePanePhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "application_config_core/Profile.h"
#include "controller/Controller.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_events/ModelEvent.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "view_context/CanMyOperatorEditOwnTextMessagesPermissionChecker.h"
#include "view_context/CurrentTextMessageEdit.h"
#include "view_context/ViewContext.h"

#include <algorithm>

namespace text_message_pane_impl {

namespace my_operator_text_message_actions_cpp {

    // Missing permissions count as no permission. Shared by the delete action and its dialog, so
    // both follow the same rule.
    bool canDeleteMessages(ViewContext* viewContext)
    {
        const MyOperatorPermissions* permissions = viewContext->model()->myOperatorPermissions();
        return permissions && permissions->canDeleteMessages();
    }

} // namespace my_operator_text_message_actions_cpp

MyOperatorTextMessageEditAction::MyOperatorTextMessageEditAction(ViewContext* viewContext, qint64 roomId,
                                                                 qint64 textMessageId, QObject* parent)
    : MAction(Glyphs::editText(), TextMessagePanePhrases::editMessage(), parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    connect(this, &QAction::triggered, this, &MyOperatorTextMessageEditAction::onTriggered);
    connect(viewContext->model(), &Model::modelEvent, this, &MyOperatorTextMessageEditAction::onModelEvent);
    // Model events report later changes only, so the initial state has to be worked out here.
    updateState();
}

void MyOperatorTextMessageEditAction::updateState()
{
    // The checker is created anew for each update, and the enabled state and the tooltip come from
    // the same check, so they agree.
    const auto check =
        CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(m_viewContext, m_roomId, m_textMessageId);
    setEnabled(check.isAllowed());
    setToolTip(check.reason());
}

void MyOperatorTextMessageEditAction::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
        updateState();
}

void MyOperatorTextMessageEditAction::onTriggered()
{
    // Sends nothing to the server; it only marks which message is being edited.
    m_viewContext->setCurrentTextMessageEdit(CurrentTextMessageEdit(m_roomId, m_textMessageId));
}

MyOperatorTextMessageDeleteAction::MyOperatorTextMessageDeleteAction(ViewContext* viewContext, qint64 roomId,
                                                                     qint64 textMessageId, QObject* parent)
    : MAction(Glyphs::trashCan(), TextMessagePanePhrases::deleteThisMessage(), parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    connect(this, &QAction::triggered, this, &MyOperatorTextMessageDeleteAction::onTriggered);
    connect(viewContext->model(), &Model::modelEvent, this, &MyOperatorTextMessageDeleteAction::onModelEvent);
    updateState();
}

void MyOperatorTextMessageDeleteAction::updateState()
{
    using namespace my_operator_text_message_actions_cpp;
    const bool allowed = canDeleteMessages(m_viewContext);
    setEnabled(allowed);
    // With an empty tooltip, QAction falls back to the action's own text.
    setToolTip(allowed ? QString() : TextMessagePanePhrases::optionDisabledByAccountAdmin());
}

void MyOperatorTextMessageDeleteAction::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
        updateState();
}

ToolWidgetKey MyOperatorTextMessageDeleteAction::confirmationKey(ViewContext* viewContext, qint64 roomId,
                                                                 qint64 textMessageId)
{
    // The class name keeps this key apart from those of other tool widgets, and the profile name
    // separates equal room and message ids under different profiles.
    return ToolWidgetKey(QStringLiteral("text_message_pane_impl::MyOperatorTextMessageDeleteAction"),
                         viewContext->profile()->profileName(), roomId, textMessageId);
}

void MyOperatorTextMessageDeleteAction::onTriggered()
{
    // Local copies let the lambda capture values instead of this, so the dialog can be created
    // without relying on the action still existing.
    ViewContext* viewContext = m_viewContext;
    const qint64 roomId = m_roomId;
    const qint64 textMessageId = m_textMessageId;
    QWidget* window = viewContext->mainWindowWidget();
    // Takes a function that makes the dialog, not a finished one, so none has to be built when the
    // key already has an open confirmation.
    ToolWidget::popup(
        [viewContext, roomId, textMessageId] {
            return new TextMessageDeleteConfirmDialog(viewContext, roomId, textMessageId, nullptr);
        },
        window, confirmationKey(viewContext, roomId, textMessageId));
}

TextMessageDeleteConfirmDialog::TextMessageDeleteConfirmDialog(ViewContext* viewContext, qint64 roomId,
                                                               qint64 textMessageId, QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    setWindowTitle(TextMessagePanePhrases::messageDeletionConfirmation());
    setText(QStringLiteral("<div>") + TextMessagePanePhrases::messageWillBePermanentlyDeleted()
            + QStringLiteral("</div><div>") + TextMessagePanePhrases::proceed() + QStringLiteral("</div>"));
    auto* yes = new MButton(TextMessagePanePhrases::yes(), nullptr);
    auto* no = new MButton(TextMessagePanePhrases::no(), nullptr);
    setButtons({yes, no});
    // The same width as in sizeHint(); change both together, or the minimum and the hint will
    // disagree.
    setMinimumWidth(DpiInfo(this).scaledX(375));
    connect(yes, &QAbstractButton::clicked, this, [this] { confirm(); });
    // Deletion is deferred because the click comes from a button inside this dialog, which must
    // survive until its signal has been handled.
    connect(no, &QAbstractButton::clicked, this, [this] { deleteLater(); });
    connect(viewContext->model(), &Model::modelEvent, this, &TextMessageDeleteConfirmDialog::onModelEvent);
    updateState();
}

void TextMessageDeleteConfirmDialog::updateState()
{
    using namespace my_operator_text_message_actions_cpp;
    // Including m_confirmed keeps a permission event that arrives between the confirmation and the
    // deferred deletion from enabling the dialog again.
    setEnabled(canDeleteMessages(m_viewContext) && !m_confirmed);
}

void TextMessageDeleteConfirmDialog::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
        updateState();
}

void TextMessageDeleteConfirmDialog::confirm()
{
    // A second click before the deferred deletion sends nothing more.
    if (m_confirmed || !isEnabled())
        return;
    // Set before the command is sent, so a nested call during sending returns at the check above.
    m_confirmed = true;
    m_viewContext->controller()->sendDeleteTextMessageCommandToChatServer(m_roomId, m_textMessageId);
    deleteLater();
}

// 375 wide at 96 DPI, and as tall as the two lines need at that width (the
// plain widget hint leaves the text no room in a docked pane).
QSize TextMessageDeleteConfirmDialog::sizeHint() const
{
    const int width = DpiInfo(this).scaledX(375);
    // Calls the QWidget version by name, passing over any hint of the message box class. If it
    // gives 60 and the text needs 90 at this width, the result is 90.
    const int height = QWidget::sizeHint().height();
    return QSize(width, hasHeightForWidth() ? std::max(height, heightForWidth(width)) : height);
}

} // namespace text_message_pane_impl
