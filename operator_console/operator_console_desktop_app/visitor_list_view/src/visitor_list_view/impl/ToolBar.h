#pragma once

#include <QWidget>

class MButton;
class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

// The buttons above the visitor table: the current visitor's details, chat
// and proactive chat, find, freeze and options. Shown while the profile's
// settings ask for it.
class ToolBar : public QWidget
{
public:
    ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions, QWidget* parent);

    void updateButtons();

    MButton* generalInfoButton() const { return m_generalInfoButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }
    MButton* goToChatButton() const { return m_goToChatButton; }
    MButton* proactiveChatButton() const { return m_proactiveChatButton; }
    MButton* findButton() const { return m_findButton; }
    MButton* optionsButton() const { return m_optionsButton; }
    MButton* freezeButton() const { return m_freezeButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onFreezeButtonClicked();
    void showFrozen(bool isFrozen);

    VisitorTableView* m_tableView;
    Actions* m_actions;
    ViewContext* m_viewContext;
    MButton* m_generalInfoButton;
    MButton* m_navigationsButton;
    MButton* m_goToChatButton;
    MButton* m_proactiveChatButton;
    MButton* m_findButton;
    MButton* m_optionsButton;
    MButton* m_freezeButton;
};

} // namespace visitor_list_view_impl
