#pragma once

#include <QWidget>

class ViewContext;

// What a main window shows in its workspace while no room is open: a page
// that follows the connection state of the window's login (an introduction
// with the login button, a connection failure report with hints, the
// connecting phases, an empty online page with an away clock).
class IntroPage : public QWidget
{
public:
    // The caller owns the page through its parent (or deletes it).
    static IntroPage* create(ViewContext* viewContext, QWidget* parent);

protected:
    explicit IntroPage(QWidget* parent);
};
