#pragma once

#include <QObject>
#include <QPointer>

namespace main_window_impl {

class MainWindowImpl;

// Deletes a main window gently: hides and disables it and closes the tool
// panes opened over it, cuts it off from network events, logs out (waiting
// 1500 ms for the command to leave) or disconnects (500 ms), then closes the
// window's child windows, takes the dialogs still inside exec() off it and
// deletes the window with its context. One deleter per deletion; it deletes
// itself.
class MainWindowDeleter : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLogoutDelayMillis = 1500;
    static constexpr int kDisconnectDelayMillis = 500;

    static void startGentleDeletion(MainWindowImpl* mainWindow);

private slots:
    void finalizeDeletion();

private:
    explicit MainWindowDeleter(MainWindowImpl* mainWindow);

    void start();

    QPointer<MainWindowImpl> m_mainWindow;
};

} // namespace main_window_impl
