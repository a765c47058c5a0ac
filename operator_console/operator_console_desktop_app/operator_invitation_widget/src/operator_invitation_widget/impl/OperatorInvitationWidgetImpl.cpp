/*
 * Builds the invitation widget behind its public base class: create() returns the implementation
 * as the base type, and the constructor sets the translated title and lets one list fill the area.
 * Room id and view context pass straight through to the list, which does the rest of the work.
 */
#include "operator_invitation_widget/impl/OperatorInvitationWidgetImpl.h"

#include "operator_invitation_widget/impl/OperatorInvitationList.h"

#include "qtaux_core/internationalization/Tr.h"

#include <QVBoxLayout>

using namespace operator_invitation_widget_impl;

OperatorInvitationWidget::OperatorInvitationWidget(QWidget* parent)
    : QWidget(parent)
{
}

OperatorInvitationWidget* OperatorInvitationWidget::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new OperatorInvitationWidgetImpl(roomId, viewContext, parent);
}

namespace operator_invitation_widget_impl {

namespace operator_invitation_widget_impl_cpp {

    const QString& windowTitleText()
    {
        // Built on the first call and kept until the program ends, since the function returns a
        // reference and not a copy.
        static const Tr tr({{Tr::German, "Operator in den aktuellen Raum einladen"},
                            {Tr::English, "Invite operator to current room"},
                            {Tr::French, "Inviter un opérateur dans le salon actuel"},
                            {Tr::Russian, "Пригласить оператора в текущую комнату"},
                            {Tr::Vietnamese, "Mời nhân viên vào phòng hiện tại"},
                            {Tr::Chinese, "邀请客服进入当前房间"}});
        return tr.text();
    }

} // namespace operator_invitation_widget_impl_cpp

OperatorInvitationWidgetImpl::OperatorInvitationWidgetImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : OperatorInvitationWidget(parent)
{
    setWindowTitle(operator_invitation_widget_impl_cpp::windowTitleText());
    auto* layout = new QVBoxLayout(this);
    // Without margins or spacing the list reaches the widget's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The widget is the list's parent and deletes it with itself.
    m_list = new OperatorInvitationList(this, viewContext, roomId);
    layout->addWidget(m_list);
}

} // namespace operator_invitation_widget_impl
