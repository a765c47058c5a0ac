/*
 * Creates the tool bar as its implementation class, so callers need only the public header.
 */
#include "left_tool_bar/LeftToolBar.h"

#include "left_tool_bar/impl/LeftToolBarImpl.h"

LeftToolBar* LeftToolBar::create(ViewContext* viewContext, QWidget* parent)
{
    return new left_tool_bar_impl::LeftToolBarImpl(viewContext, parent);
}

LeftToolBar::LeftToolBar(QWidget* parent)
    : QToolBar(parent)
{
}
