#pragma once

#include "operator_invitation_widget/OperatorInvitationWidget.h"

namespace operator_invitation_widget_impl {

class OperatorInvitationList;

// The invitation widget of one room: its list fills it.
class OperatorInvitationWidgetImpl : public OperatorInvitationWidget
{
    Q_OBJECT

public:
    OperatorInvitationWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    OperatorInvitationList* list() const { return m_list; }

private:
    OperatorInvitationList* m_list;
};

} // namespace operator_invitation_widget_impl
