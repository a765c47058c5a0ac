/*
 * Shows the nickname and time of a message as one unwrapped line held in a text document. The
 * constructor, bind() and a font change all go through loadLine(), which fills the document and
 * fixes its width; the size hints and painting then read the finished document.
 */
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"

#include "text_message_pane/impl/TextDocumentGlyphs.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidgetContextMenu.h"

#include "qtaux_gui/MPalette.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace text_message_pane_impl {

TextMessageUserNicknameWidget::TextMessageUserNicknameWidget(qint64 roomId, ViewContext* viewContext,
                                                             const TextMessageWidgetData& data, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
    , m_document(new QTextDocument(this))
{
    m_document->setUndoRedoEnabled(false);
    m_document->setDocumentMargin(0);
    // Font and direction are set before the first loadLine(), which measures the text with them.
    m_document->setDefaultFont(font());
    applyTextDirection();
    loadLine();
}

void TextMessageUserNicknameWidget::bind(qint64 roomId, const TextMessageWidgetData& data)
{
    m_roomId = roomId;
    m_data = data;
    loadLine();
    // loadLine() only announces a new geometry; a line of the same size would otherwise not be
    // repainted.
    update();
}

QString TextMessageUserNicknameWidget::text() const
{
    return m_document->toPlainText();
}

void TextMessageUserNicknameWidget::loadLine()
{
    // Emptied first, so that the old line is not laid out again.
    m_document->setPlainText(QString());
    // -1 lifts the width limit, so that idealWidth() below measures the line without wrapping.
    setDocumentTextWidth(m_document, -1);
    // Plain text: a nickname is never read as markup.
    m_document->setPlainText(m_data.nickNameAndTimeText());
    keepShapedGlyphs(m_document);
    // Fixed to the measured width, which sizeHint() then reports through the document's size.
    setDocumentTextWidth(m_document, m_document->idealWidth());
    updateGeometry();
}

QSize TextMessageUserNicknameWidget::sizeHint() const
{
    // Without text the plain widget hint is used instead of the height of an empty line.
    if (m_document->isEmpty())
        return QWidget::sizeHint();
    return m_document->size().toSize();
}

QSize TextMessageUserNicknameWidget::minimumSizeHint() const
{
    // Equal to the size hint, so that a layout does not squeeze the line.
    return sizeHint();
}

void TextMessageUserNicknameWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QAbstractTextDocumentLayout::PaintContext context;
    // The document draws text without a colour of its own in this palette's text colour.
    context.palette = MPalette::fromObject(this)->qPalette();
    m_document->documentLayout()->draw(&painter, context);
}

void TextMessageUserNicknameWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Passes the id and not the held data, so the menu looks the message up itself.
    auto* menu = new TextMessageUserNicknameWidgetContextMenu(m_roomId, m_viewContext, m_data.m_textMessageId, this);
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

void TextMessageUserNicknameWidget::applyTextDirection()
{
    // Starts from the present option, so only the direction changes.
    QTextOption option = m_document->defaultTextOption();
    option.setTextDirection(layoutDirection());
    m_document->setDefaultTextOption(option);
}

void TextMessageUserNicknameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        applyTextDirection();
    } else if (event->type() == QEvent::FontChange) {
        // The width was measured with the old font, so the line is loaded again.
        m_document->setDefaultFont(font());
        loadLine();
    }
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
