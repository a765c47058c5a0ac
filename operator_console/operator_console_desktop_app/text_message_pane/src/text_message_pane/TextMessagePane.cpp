/*
 * Keeps the implementation class out of the public header: callers get the pane through create()
 * as a TextMessagePane.
 */
#include "text_message_pane/TextMessagePane.h"

#include "text_message_pane/impl/TextMessagePaneImpl.h"

TextMessagePane* TextMessagePane::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new text_message_pane_impl::TextMessagePaneImpl(roomId, viewContext, parent);
}

TextMessagePane::TextMessagePane(QWidget* parent)
    : QWidget(parent)
{
}
