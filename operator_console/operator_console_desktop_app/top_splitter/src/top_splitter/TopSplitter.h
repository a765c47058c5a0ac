#pragma once

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include <QString>

class ViewContext;

// The "Chats" view: the room tabs and chats, with the side bar beside them
// while the view settings show it. Carries the two requests that reach the
// current chat's input pane from outside.
class TopSplitter : public SplitterWidget
{
public:
    static TopSplitter* create(ViewContext* viewContext, QWidget* parent);

    virtual void insertInputPlainText(const QString& text) = 0;
    virtual void focusCurrentInputPane() = 0;

protected:
    explicit TopSplitter(QWidget* parent);
};
