#pragma once

#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetOptions.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ToolWindow;

// A secondary pane (small dialog, form, message box) opened over a widget:
// docked in a dimming overlay with a title bar, or undocked into a tool
// window. Panes have keys; opening a key that is open raises the open pane.
// A pane never outlives the widget it was opened over: docked it goes with
// the overlay, undocked its window goes when that widget is destroyed.
class ToolWidget : public QWidget
{
    Q_OBJECT

public:
    // Opens a new pane made by createContent (a new widget without parent),
    // or raises and focuses the open one with the same key.
    static ToolWidget* popup(std::function<QWidget*()> createContent, QWidget* parent, const ToolWidgetKey& key,
                             const ToolWidgetOptions& options = ToolWidgetOptions());
    static ToolWidget* find(const ToolWidgetKey& key);
    // Closes every open pane opened over the window or over a widget inside
    // it (its child windows included), docked or undocked: for a window on
    // its way out.
    static void closeAllOver(QWidget* window);

    ToolWidget(QWidget* centralWidget, QWidget* parent, const ToolWidgetKey& key, const ToolWidgetOptions& options);

    const ToolWidgetKey& key() const { return m_key; }
    const ToolWidgetOptions& options() const { return m_options; }
    QWidget* centralWidget() const { return m_centralWidget; }
    ToolWindow* undockToWindow();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void present();

    QPointer<QWidget> m_centralWidget;
    QPointer<QWidget> m_parentWidget;
    ToolWidgetKey m_key;
    ToolWidgetOptions m_options;
};
