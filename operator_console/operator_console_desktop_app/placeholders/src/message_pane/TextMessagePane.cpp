/*
 * Makes an empty widget that remembers its room number; the view context passed to create is not
 * used.
 */
#include "message_pane/TextMessagePane.h"

TextMessagePane* TextMessagePane::create(qint64 roomId, ViewContext*, QWidget* parent)
{
    return new TextMessagePane(roomId, parent);
}

TextMessagePane::TextMessagePane(qint64 roomId, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
{
    setObjectName(QStringLiteral("TextMessagePanePlaceholder"));
}
