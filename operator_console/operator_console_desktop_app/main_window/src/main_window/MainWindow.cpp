/*
 * Hands callers the implementation class behind the abstract MainWindow, and marks each window
 * while its base is built.
 */
#include "main_window/MainWindow.h"

#include "main_window/impl/MainWindowImpl.h"

#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"

MainWindow* MainWindow::create(ViewContext* viewContext)
{
    return new main_window_impl::MainWindowImpl(viewContext);
}

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    ProgramMainWindow::mark(this);
}
