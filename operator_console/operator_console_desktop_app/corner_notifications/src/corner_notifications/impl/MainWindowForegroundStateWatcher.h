#pragma once

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace corner_notifications_impl {

// Looks once a second whether a main window has come to the front and says
// so once; it ends itself then, or when the window is gone.
class MainWindowForegroundStateWatcher : public QObject
{
    Q_OBJECT

public:
    MainWindowForegroundStateWatcher(QWidget* mainWindow, QObject* parent);

    QTimer* timer() const { return m_timer; }

signals:
    void mainWindowRaisedToForeground();

public slots:
    void onService();

private:
    QPointer<QWidget> m_mainWindow;
    QTimer* m_timer;
    bool m_emitted = false;
};

} // namespace corner_notifications_impl
