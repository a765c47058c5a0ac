/*
 * Opens keyed panes over a parent widget, docked in an overlay or in a window of their own. popup
 * raises the pane already open for a key, or else builds the content, wraps it if it should
 * scroll, and constructs a ToolWidget that presents itself from its constructor. Closing runs the
 * other way: the pane passes the request to its content, and only the content's destruction
 * deletes the wrappers around it, through their destroyed connections. A pane is found by
 * searching the application's widgets for its key, so there is no registry to maintain.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWindow.h"

#include "qtaux_widgets_base/common/WindowShowHideRepeater.h"
#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

ToolWidget* ToolWidget::popup(std::function<QWidget*()> createContent, QWidget* parent, const ToolWidgetKey& key,
                              const ToolWidgetOptions& options)
{
    // Checked before createContent runs, so no content is built for a pane that is already open.
    if (ToolWidget* found = find(key)) {
        WidgetUtil::showAndActivate(found->window());
        found->setFocus(Qt::PopupFocusReason);
        return found;
    }
    QWidget* content = createContent();
    // Closing the content must destroy it: its destroyed signal is what takes down the scroll area
    // and the pane.
    content->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* central = content;
    if (options.m_scrollable) {
        auto* scrollArea = new MScrollArea(content, parent);
        // Focus given to the pane passes through the scroll area to the content.
        scrollArea->setFocusProxy(content);
        // Adds the middle link: content destroyed, then the scroll area, then the pane. Without it
        // an empty scroll area would keep the pane open.
        QObject::connect(content, &QObject::destroyed, scrollArea, &QObject::deleteLater);
        central = scrollArea;
    }
    return new ToolWidget(central, parent, key, options);
}

ToolWidget* ToolWidget::find(const ToolWidgetKey& key)
{
    // Panes opened without an identity all hold equal null keys, so a search for one would
    // otherwise return an unrelated pane.
    if (key.isNull())
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* toolWidget = qobject_cast<ToolWidget*>(widget);
        if (toolWidget && toolWidget->m_key == key)
            return toolWidget;
    }
    return nullptr;
}

void ToolWidget::closeAllOver(QWidget* window)
{
    // Closing one pane may close others, or refuse and stay open.
    QList<QPointer<ToolWidget>> panes;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* toolWidget = qobject_cast<ToolWidget*>(widget);
        if (toolWidget == nullptr)
            continue;
        // Up the parents, across the windows of child dialogs.
        for (QWidget* over = toolWidget->m_parentWidget; over != nullptr; over = over->parentWidget()) {
            // The walk starts at the widget the pane was opened over, so that widget itself counts
            // as well as its ancestors. A pane opened without a parent is not matched.
            if (over == window) {
                panes.append(toolWidget);
                break;
            }
        }
    }
    for (const QPointer<ToolWidget>& pane : panes) {
        // Null when closing an earlier pane in the list already destroyed this one.
        if (!pane)
            continue;
        // Gone for the keys even where the content refuses to close: a later
        // request opens a new pane instead of raising one in a dying window.
        pane->m_key = ToolWidgetKey();
        pane->close();
    }
}

// Takes over the central widget and ties the pane's lifetime, title and focus to it. present comes
// last because the frame and title bar read the options, key and title set up before it.
ToolWidget::ToolWidget(QWidget* centralWidget, QWidget* parent, const ToolWidgetKey& key,
                       const ToolWidgetOptions& options)
    : QWidget(nullptr)
    , m_centralWidget(centralWidget)
    , m_parentWidget(parent)
    , m_key(key)
    , m_options(options)
{
    Q_ASSERT_X(centralWidget, "ToolWidget", "centralWidget is null");
    centralWidget->setParent(this);
    connect(centralWidget, &QObject::destroyed, this, &QObject::deleteLater);
    setWindowTitle(centralWidget->windowTitle());
    connect(centralWidget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(centralWidget);
    setFocusProxy(centralWidget);

    // Focus goes back where it was once the pane is gone.
    QWidget* focusReturn = QApplication::focusWidget();
    // A focus widget inside the new content would be gone together with the pane, so the parent is
    // used instead. Without a parent there is nothing to return to.
    if (!focusReturn || focusReturn == centralWidget || centralWidget->isAncestorOf(focusReturn))
        focusReturn = parent;
    // Queued, so the focus moves only after the destruction has finished; the connection lapses if
    // focusReturn is destroyed first.
    if (focusReturn)
        connect(this, &QObject::destroyed, focusReturn, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);

    present();
}

void ToolWidget::present()
{
    // Without a parent there is no widget to lay an overlay over, so the pane becomes a window
    // whatever the options say.
    if (!m_parentWidget || m_options.m_openUndocked) {
        undockToWindow();
    } else {
        auto* overlay = new OverlayWidget(m_parentWidget);
        // The frame reparents this pane into itself and deletes itself once the pane is destroyed.
        auto* frame = new ToolWidgetFrame(this, overlay);
        frame->titleBar()->setVisible(m_options.m_titleBarVisible);
        overlay->setContent(frame, QPoint());
        overlay->setFillMode(m_options.m_overlaySizeMode);
        overlay->setCloseButtonVisible(m_options.m_closable);
        overlay->setCloseOnEscape(m_options.m_closable);
        overlay->setCloseOnClickOutside(m_options.m_closeOnClickOutside);
    }
    setFocus(Qt::PopupFocusReason);
}

// Serves both a pane that opens undocked and a docked one that its frame releases. The geometry
// keeper and the ties to the parent widget are set up for each new window.
ToolWindow* ToolWidget::undockToWindow()
{
    auto* window = new ToolWindow(this, nullptr);
    if (!m_key.isNull() && m_options.m_keepWindowGeometry) {
        // Panes of one kind get separate stored geometries through the sub key: name "Find" with
        // sub key "[7]" gives "Find[[7]]", and without a sub key just "Find".
        const QString subKey = m_key.subKey().isEmpty()
            ? m_key.toolWidgetName()
            : m_key.toolWidgetName() + QLatin1Char('[') + m_key.subKey() + QLatin1Char(']');
        new WidgetUiPrefsKeeper(m_key.profileName(), subKey, window);
    }
    if (m_parentWidget) {
        WindowShowHideRepeater::forMasterWidget(m_parentWidget->window())->addSlaveWindow(window);
        // What the pane acts on lives with the widget it was opened over:
        // the window goes with that widget, hidden and out of the keys' reach
        // at once so that nothing reaches it meanwhile.
        connect(m_parentWidget, &QObject::destroyed, this, [this] {
            m_key = ToolWidgetKey();
            // Looked up at this moment through window() instead of capturing the pointer made
            // above.
            this->window()->hide();
            this->window()->deleteLater();
        });
    }
    WidgetUtil::showAndActivate(window);
    return window;
}

QSize ToolWidget::sizeHint() const
{
    // The central widget can be destroyed before the pane, whose own deletion is deferred; the
    // base hint covers that interval.
    return m_centralWidget ? m_centralWidget->sizeHint() : QWidget::sizeHint();
}

QSize ToolWidget::minimumSizeHint() const
{
    return m_centralWidget ? m_centralWidget->minimumSizeHint() : QWidget::minimumSizeHint();
}

// Leaves the decision to the content. The event is ignored, so the pane stays while the content is
// asked; if the content accepts and is deleted on close, its destruction removes the pane, and if
// it refuses, nothing changes.
void ToolWidget::closeEvent(QCloseEvent* event)
{
    if (!m_centralWidget) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    QWidget* content = m_centralWidget;
    // Asks the widget inside the scroll area that popup added, not the scroll area. With
    // m_scrollable off, a scroll area is the content itself and is closed directly.
    if (auto* scrollArea = qobject_cast<QScrollArea*>(content); scrollArea && m_options.m_scrollable
        && scrollArea->widget())
        content = scrollArea->widget();
    content->close();
}
