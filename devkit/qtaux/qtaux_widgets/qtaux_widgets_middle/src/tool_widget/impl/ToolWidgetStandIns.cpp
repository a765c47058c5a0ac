/*
 * Brings a widget's window to the front, and walks the Tab order inside a container by listing its
 * candidates first and then stepping through that list.
 */
#include "ToolWidgetStandIns.h"

#include <QWidget>

namespace tool_widget_impl {

void showAndActivate(QWidget* widget)
{
    if (!widget)
        return;
    widget->show();
    widget->raise();
    widget->activateWindow();
    // Clears just the minimised bit, so a maximised window stays maximised.
    widget->window()->setWindowState((widget->window()->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

QWidget* findNextFocusWidget(QWidget* widget, QWidget* container, bool next, bool wrapAround)
{
    if (!widget)
        return nullptr;
    if (!container)
        container = widget->window();
    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk ends on returning to the container.
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(container)
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            chain.append(w);
    }
    if (chain.isEmpty())
        return nullptr;
    int index = chain.indexOf(widget);
    if (index < 0)
        return next ? chain.first() : chain.last();
    index += next ? 1 : -1;
    if (index < 0 || index >= chain.size()) {
        if (!wrapAround)
            return nullptr;
        // With three candidates, next from index 2 gives 3 and wraps to 0.
        index = next ? 0 : chain.size() - 1;
    }
    return chain.at(index);
}

} // namespace tool_widget_impl
