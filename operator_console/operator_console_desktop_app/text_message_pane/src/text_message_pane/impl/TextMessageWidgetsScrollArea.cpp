/*
 * Hosts the message list and keeps its width and the viewport margins in step with the area, the
 * scroll bar and the layout direction. Changes of the area arrive through event(), those of the
 * bar through the filter that the constructor installs on it.
 */
#include "text_message_pane/impl/TextMessageWidgetsScrollArea.h"

#include "text_message_pane/impl/ScrollAreaStickToBottomWatcher.h"
#include "text_message_pane/impl/TextMessageWidgets.h"

#include <QEvent>
#include <QScrollBar>

namespace text_message_pane_impl {

TextMessageWidgetsScrollArea::TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext,
                                                           QWidget* parent)
    : MScrollArea(nullptr, parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->installEventFilter(this);
    m_textMessageWidgets = new TextMessageWidgets(roomId, viewContext, this);
    setWidget(m_textMessageWidgets);
    new ScrollAreaStickToBottomWatcher(viewContext, this);
}

bool TextMessageWidgetsScrollArea::event(QEvent* event)
{
    // There is no content widget until the constructor has called setWidget, so an earlier resize
    // is just passed on.
    if (event->type() == QEvent::Resize && widget())
        widget()->setFixedWidth(width());
    else if (event->type() == QEvent::LayoutDirectionChange)
        updateViewportMargins();
    return MScrollArea::event(event);
}

bool TextMessageWidgetsScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateViewportMargins();
    return MScrollArea::eventFilter(watched, event);
}

void TextMessageWidgetsScrollArea::updateViewportMargins()
{
    QMargins margins;
    QScrollBar* bar = verticalScrollBar();
    // A visible bar 12 pixels wide gives a left margin of -12; when it hides or the direction
    // turns left-to-right, the margins return to zero.
    if (bar && bar->isVisible() && layoutDirection() == Qt::RightToLeft)
        margins.setLeft(-bar->width());
    setViewportMargins(margins);
}

} // namespace text_message_pane_impl
