/*
 * Declares the bar as nested widgets: the tool bar sizes a scroll area to its own area, so that
 * buttons can be scrolled to in a low window, and the scroll area carries the inner widget with
 * the buttons and the stored view.
 */
#pragma once

#include "left_tool_bar/LeftToolBar.h"

#include "view_commons/MyDisplayPresenceStatus.h"

#include <QScrollArea>

class ViewContext;

namespace left_tool_bar_impl {

class LeftToolBarScrollArea;
class TabButtonsWidget;

class LeftToolBarImpl : public LeftToolBar
{
public:
    LeftToolBarImpl(ViewContext* viewContext, QWidget* parent);

    LeftToolBarScrollArea* scrollArea() const { return m_scrollArea; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Goes to the next view in the order of CurrentViewIndex::values(), and from the last to the
    // first.
    void switchToNextView();

    ViewContext* m_viewContext;
    LeftToolBarScrollArea* m_scrollArea;
};

class LeftToolBarScrollArea : public QScrollArea
{
public:
    LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent);
};

// The tool bar's content on its dark background; it remembers the view an
// operator worked in while the console is offline.
class InnerWidget : public QWidget
{
public:
    InnerWidget(ViewContext* viewContext, QWidget* parent);

    TabButtonsWidget* tabButtonsWidget() const { return m_tabButtonsWidget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Gets the status just left; the new one is read from the watcher.
    void onPresenceChanged(MyDisplayPresenceStatus oldStatus);
    void saveCurrentViewIndex();
    int loadCurrentViewIndex() const;

    ViewContext* m_viewContext;
    TabButtonsWidget* m_tabButtonsWidget = nullptr;
};

} // namespace left_tool_bar_impl
