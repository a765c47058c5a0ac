#include "qtaux_widgets_base/widget_util/GoingWindow.h"

#include <QVariant>
#include <QWidget>

namespace going_window_cpp {
// A dynamic property of the window, absent until the deletion starts.
const char* const kProperty = "IsGentleDeletionInProgress";
} // namespace going_window_cpp

bool GoingWindow::mark(QWidget* window)
{
    if (!window->property(going_window_cpp::kProperty).isNull())
        return false;
    window->setProperty(going_window_cpp::kProperty, true);
    return true;
}

bool GoingWindow::isGoing(const QWidget* widget)
{
    return widget != nullptr && !widget->window()->property(going_window_cpp::kProperty).isNull();
}
