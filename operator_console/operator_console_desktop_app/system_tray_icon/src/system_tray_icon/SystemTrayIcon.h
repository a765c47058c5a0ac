#pragma once

#include <QSystemTrayIcon>

class ViewContext;

// The tray icon of one main window: the login's state as a picture (or the
// number of visitors on the site), a tool tip naming account, operator and
// presence, a click that shows or hides the window and a menu of the
// window's login and window actions. Shown at once; gone with its parent.
class SystemTrayIcon : public QSystemTrayIcon
{
public:
    static SystemTrayIcon* create(ViewContext* viewContext, QObject* parent);

protected:
    explicit SystemTrayIcon(QObject* parent);
};
