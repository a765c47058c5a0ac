/*
 * Makes an empty page under the given parent; the view context is not used.
 */
#include "operators/OperatorListView.h"

OperatorListView* OperatorListView::create(ViewContext*, QWidget* parent)
{
    return new OperatorListView(parent);
}

OperatorListView::OperatorListView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OperatorListViewPlaceholder"));
}
