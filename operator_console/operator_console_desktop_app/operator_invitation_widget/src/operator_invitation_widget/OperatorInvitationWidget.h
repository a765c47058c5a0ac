#pragma once

#include <QWidget>

class ViewContext;

// The list of the operators who can be invited to one room, one "Invite"
// button per row; an invitation closes it.
class OperatorInvitationWidget : public QWidget
{
    Q_OBJECT

public:
    static OperatorInvitationWidget* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    explicit OperatorInvitationWidget(QWidget* parent);
};
