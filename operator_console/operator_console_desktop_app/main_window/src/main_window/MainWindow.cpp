#include "main_window/MainWindow.h"

#include "main_window/impl/MainWindowImpl.h"

MainWindow* MainWindow::create(ViewContext* viewContext)
{
    return new main_window_impl::MainWindowImpl(viewContext);
}

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
}
