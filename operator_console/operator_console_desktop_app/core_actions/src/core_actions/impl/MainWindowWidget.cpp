#include "core_actions/impl/MainWindowWidget.h"

#include "view_context/ViewContext.h"

#include <QApplication>
#include <QWidget>

namespace core_actions_impl {

QWidget* MainWindowWidget::of(ViewContext* viewContext)
{
    // The main window class lives in a component that builds on this one, so
    // its type is not known here: the window is found among the top-level
    // widgets by its address (a main window is a top-level QMainWindow, whose
    // widget part starts where the object starts).
    const void* mainWindow = static_cast<const void*>(viewContext->mainWindow());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (static_cast<const void*>(widget) == mainWindow)
            return widget;
    }
    return nullptr;
}

} // namespace core_actions_impl
