#pragma once

#include <QRect>
#include <QWidget>

// Whether a widget is shown whole: it is visible and no widget between it
// and the top one (itself included) clips any part of it. False when top is
// not above it.
inline bool fullyShown(const QWidget* widget, const QWidget* top)
{
    if (!widget->isVisible())
        return false;
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (!ancestor->rect().contains(QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size())))
            return false;
        if (ancestor == top)
            return true;
    }
    return false;
}
