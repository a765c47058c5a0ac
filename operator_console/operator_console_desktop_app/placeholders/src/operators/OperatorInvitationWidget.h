#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the list of operators to invite into a room until the operator views are built: an empty widget with the list's title.
class OperatorInvitationWidget : public QWidget
{
public:
    static OperatorInvitationWidget* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }

private:
    OperatorInvitationWidget(qint64 roomId, QWidget* parent);

    qint64 m_roomId;
};
