/*
 * Creates the central widget behind its abstract interface, so callers need no header of the
 * implementation.
 */
#include "central_widget/CentralWidget.h"

#include "central_widget/impl/CentralWidgetImpl.h"

CentralWidget* CentralWidget::create(ViewContext* viewContext, QWidget* parent)
{
    return new central_widget_impl::CentralWidgetImpl(viewContext, parent);
}

CentralWidget::CentralWidget(QWidget* parent)
    : QWidget(parent)
{
}
