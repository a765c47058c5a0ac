#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include <QPoint>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// Small helpers of the message view tests: records made by hand and the
// place of a text position in a document.
namespace text_message_pane_test {

inline text_message_pane_impl::TextMessageWidgetData record(const QString& content, int format = 1,
                                                            const QString& translated = QString())
{
    text_message_pane_impl::TextMessageWidgetData data;
    data.m_isNull = false;
    data.m_textMessageId = 1;
    data.m_authorType = 2;
    data.m_originatorNickName = QStringLiteral("Ann");
    data.m_contentFormat = format;
    data.m_content = content;
    data.m_translatedText = translated;
    data.m_createdUtcMillis = 1700000000000;
    return data;
}

// The middle of the line at the position, just right of the character.
inline QPoint pointAt(const QTextDocument* document, int position)
{
    const QTextBlock block = document->findBlock(position);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    const QPointF origin = layout->position();
    const qreal x = line.cursorToX(position - block.position()) + 2;
    return QPointF(origin.x() + x, origin.y() + line.y() + line.height() / 2).toPoint();
}

} // namespace text_message_pane_test
