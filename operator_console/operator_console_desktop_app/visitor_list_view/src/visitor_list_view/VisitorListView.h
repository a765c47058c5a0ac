#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

// The visitor list as other views see it: the table of the visitors on the
// company's web site with its tool bar, menus and find dialog.
class VisitorListView : public QWidget
{
    Q_OBJECT

public:
    static VisitorListView* create(ViewContext* viewContext, QWidget* parent);
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

    virtual void showVisitorDetails(qint64 visitorId) = 0;
    virtual void showFindDialog() = 0;
    virtual void setCurrentVisitor(qint64 visitorId) = 0;
    virtual void scrollToCurrentVisitor() = 0;

protected:
    explicit VisitorListView(QWidget* parent);
};
