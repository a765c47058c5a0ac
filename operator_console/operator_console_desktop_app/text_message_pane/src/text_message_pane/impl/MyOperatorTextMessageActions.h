#pragma once

#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/message_box/MMessageBox.h"

class ModelEvent;
class ToolWidgetKey;
class ViewContext;

namespace text_message_pane_impl {

// "Edit message" for one of the operator's own messages: enabled while the
// own-message edit rule allows it (the tooltip tells why not); hands the
// message to the message editor as the current text-message edit.
class MyOperatorTextMessageEditAction : public MAction
{
public:
    MyOperatorTextMessageEditAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QObject* parent);

private:
    void updateState();
    void onModelEvent(const ModelEvent& event);
    void onTriggered();

    ViewContext* m_viewContext;
    qint64 m_roomId;
    qint64 m_textMessageId;
};

// "Delete this message": enabled with the delete-messages permission; asks
// for confirmation before the message is deleted for everyone.
class MyOperatorTextMessageDeleteAction : public MAction
{
public:
    MyOperatorTextMessageDeleteAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId,
                                      QObject* parent);

    // One confirmation per profile and message: a second request for the
    // same message raises its open confirmation, another message gets its own.
    static ToolWidgetKey confirmationKey(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

private:
    void updateState();
    void onModelEvent(const ModelEvent& event);
    void onTriggered();

    ViewContext* m_viewContext;
    qint64 m_roomId;
    qint64 m_textMessageId;
};

// The confirmation of a deletion: "Yes" sends the delete command once and
// closes, "No" closes. Disabled while the delete permission is withdrawn.
class TextMessageDeleteConfirmDialog : public MMessageBox
{
public:
    TextMessageDeleteConfirmDialog(ViewContext* viewContext, qint64 roomId, qint64 textMessageId, QWidget* parent);

    QSize sizeHint() const override;

private:
    void updateState();
    void onModelEvent(const ModelEvent& event);
    void confirm();

    ViewContext* m_viewContext;
    qint64 m_roomId;
    qint64 m_textMessageId;
    bool m_confirmed = false;
};

} // namespace text_message_pane_impl
