#pragma once

#include <QWidget>

class InviteOperatorButton;
class MButton;
class ViewContext;

namespace operator_list_view_impl {

class Actions;
class OperatorTableView;

// The buttons above the operator table: call (or switch to the private
// room), invite to the current room, mail, options. Shown as the profile's
// settings say.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView, QWidget* parent);

    MButton* callButton() const { return m_callButton; }
    InviteOperatorButton* inviteButton() const { return m_inviteButton; }
    MButton* mailButton() const { return m_mailButton; }
    MButton* optionsButton() const { return m_optionsButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebindInviteButton();
    void updateCallIcon();
    void updateVisibility();

    ViewContext* m_viewContext;
    Actions* m_actions;
    OperatorTableView* m_tableView;
    MButton* m_callButton;
    InviteOperatorButton* m_inviteButton;
    MButton* m_mailButton;
    MButton* m_optionsButton;
};

} // namespace operator_list_view_impl
