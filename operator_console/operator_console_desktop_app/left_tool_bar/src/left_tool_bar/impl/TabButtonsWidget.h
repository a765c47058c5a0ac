#pragma once

#include "view_context/CurrentViewIndex.h"

#include <QWidget>

class MButton;
class SvgIcon;
class ViewContext;

namespace left_tool_bar_impl {

class ChatsButton;

// The five view buttons: exactly the current view's is checked; a click
// makes its view current, a new room switches to Chats.
class TabButtonsWidget : public QWidget
{
public:
    TabButtonsWidget(ViewContext* viewContext, QWidget* parent);

    ChatsButton* chatsButton() const { return m_chatsButton; }
    // The five buttons in view order.
    QList<MButton*> buttons() const;

private:
    MButton* createTabButton(const SvgIcon& icon, const QString& toolTip);
    void onTabButtonClicked();
    void onCurrentViewChanged(CurrentViewIndex view);

    ViewContext* m_viewContext;
    ChatsButton* m_chatsButton;
    MButton* m_teamButton;
    MButton* m_visitorsButton;
    MButton* m_locationButton;
    MButton* m_eventsButton;
};

} // namespace left_tool_bar_impl
