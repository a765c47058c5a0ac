#pragma once

#include <QMainWindow>

class ViewContext;

// The main window of one open profile: the composition root of everything
// the operator sees for that login. Made by the registry of main windows,
// which then makes the window the parent of its ViewContext; other parts
// reach it through ViewContext::mainWindow.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static MainWindow* create(ViewContext* viewContext);

    virtual ViewContext* viewContext() = 0;
    // Hides the window, logs out or disconnects, and deletes the window a
    // moment later.
    virtual void startGentleDeletion() = 0;

protected:
    MainWindow();
};
