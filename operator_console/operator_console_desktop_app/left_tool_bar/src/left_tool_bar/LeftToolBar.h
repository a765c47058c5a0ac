#pragma once

#include <QToolBar>

class ViewContext;

// The strip of large icon buttons along a main window's left edge: the five
// view buttons (Chats with its new-message badge and typing animation),
// then the main menu, options, dark mode, billing and login buttons.
class LeftToolBar : public QToolBar
{
public:
    static LeftToolBar* create(ViewContext* viewContext, QWidget* parent);

protected:
    explicit LeftToolBar(QWidget* parent);
};
