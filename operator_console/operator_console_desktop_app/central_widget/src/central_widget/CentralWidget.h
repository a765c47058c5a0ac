#pragma once

#include <QWidget>

class TopSplitter;
class ViewContext;

// The area between the left tool bar and the status bar: the top splitter of
// the "Chats" view, or the info pane with the Team, Visitors, Location and
// Events pages, following the current view.
class CentralWidget : public QWidget
{
public:
    static CentralWidget* create(ViewContext* viewContext, QWidget* parent);

    virtual TopSplitter* topSplitter() = 0;
    virtual void showVisitorDetails(qint64 visitorId) = 0;

protected:
    explicit CentralWidget(QWidget* parent);
};
