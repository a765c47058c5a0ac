#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the operator list (the info pane's Team page) until the
// operators are built: an empty page.
class OperatorListView : public QWidget
{
    Q_OBJECT

public:
    static OperatorListView* create(ViewContext* viewContext, QWidget* parent);

private:
    explicit OperatorListView(QWidget* parent);
};
