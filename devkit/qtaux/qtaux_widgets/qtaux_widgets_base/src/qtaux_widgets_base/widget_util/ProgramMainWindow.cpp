#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"

#include <QVariant>
#include <QWidget>

namespace program_main_window_cpp {
// A dynamic property of the window, set once it is made.
const char* const kProperty = "IsProgramMainWindow";
} // namespace program_main_window_cpp

void ProgramMainWindow::mark(QWidget* window)
{
    window->setProperty(program_main_window_cpp::kProperty, true);
}

bool ProgramMainWindow::isMarked(const QWidget* widget)
{
    return widget != nullptr && widget->property(program_main_window_cpp::kProperty).toBool();
}
