#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QPointer>

class ControllerAsyncJob;
class QLineEdit;
class TalkerDetails;
class ToolWidgetKey;

namespace room_actions_impl {

// "Block this visitor by IP": asks whether to block the address of the
// room's visitor, then leaves the room and adds the address to the
// company's access restrictions. Enabled by the operator's permission.
class BlockVisitorByIPAction : public AbstractRoomAction
{
public:
    BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    // The first address of the visitor's "IP Address:" detail (the value is
    // cut at commas, empty parts skipped, parts kept as they are); empty
    // when there is no such detail or it holds no address.
    static QString ipAddressOf(const TalkerDetails& talkerDetails);
    // The key of the room's confirmation: one box per profile and room.
    static ToolWidgetKey confirmationKey(const ViewContext* viewContext, qint64 roomId);

private:
    void adjust();
    void onTriggered();
};

// "Block this visitor's IP address?": the address, a comment field, "Block"
// and "Cancel". The whole box is enabled only while the operator may block
// visitors; "Block" does nothing once the window's context is gone.
class BlockVisitorByIPConfirmationMessageBox : public MMessageBox
{
public:
    BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext, qint64 roomId, const QString& ipAddress);

    qint64 roomId() const { return m_roomId; }
    const QString& ipAddress() const { return m_ipAddress; }
    QLineEdit* commentField() const { return m_commentField; }
    QWidget* blockButton() const { return buttons().at(0); }
    QWidget* cancelButton() const { return buttons().at(1); }

private:
    void adjust();
    void onBlockButtonClicked();

    QPointer<ViewContext> m_viewContext;
    qint64 m_roomId;
    QString m_ipAddress;
    QLineEdit* m_commentField;
};

// Follows the block request over the window: "Blocking visitor by IP..."
// while it runs; gone when it succeeds; the error with "Close" when it fails.
// It owns the request's job.
class BlockVisitorByIPProcessWidget : public MMessageBox
{
public:
    BlockVisitorByIPProcessWidget(ControllerAsyncJob* job, QWidget* parent);

    QSize sizeHint() const override;

private:
    void adjust();

    ControllerAsyncJob* m_job;
};

} // namespace room_actions_impl
