/*
 * Builds the concrete pane behind the abstract interface, so callers need just the public header.
 */
#include "input_pane/InputPane.h"

#include "input_pane/impl/InputPaneImpl.h"

InputPane* InputPane::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new input_pane_impl::InputPaneImpl(roomId, viewContext, parent);
}

InputPane::InputPane(QWidget* parent)
    : QWidget(parent)
{
}
