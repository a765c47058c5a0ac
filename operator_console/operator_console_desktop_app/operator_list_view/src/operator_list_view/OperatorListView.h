#pragma once

#include <QWidget>

class OptionsPage;
class OptionsWidget;
class ViewContext;

// The operator list as other views see it: the table of the company's
// operators with its tool bar and menus.
class OperatorListView : public QWidget
{
    Q_OBJECT

public:
    static OperatorListView* create(ViewContext* viewContext, QWidget* parent);
    static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

protected:
    explicit OperatorListView(QWidget* parent);
};
