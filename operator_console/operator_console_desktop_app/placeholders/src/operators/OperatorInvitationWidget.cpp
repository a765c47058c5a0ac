/*
 * Makes an empty, titled widget that remembers its room number.
 */
#include "operators/OperatorInvitationWidget.h"

OperatorInvitationWidget* OperatorInvitationWidget::create(qint64 roomId, ViewContext*, QWidget* parent)
{
    return new OperatorInvitationWidget(roomId, parent);
}

OperatorInvitationWidget::OperatorInvitationWidget(qint64 roomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
{
    setObjectName(QStringLiteral("OperatorInvitationWidgetPlaceholder"));
    // A child widget does not draw its window title itself, but a host can read it from
    // windowTitle().
    setWindowTitle(QStringLiteral("Invite operator to current room"));
}
