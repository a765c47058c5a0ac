/*
 * Turns mouse events on a message widget into opened links, enlarged pictures and a matching
 * cursor. It listens as an event filter and passes the events on, so the widget still handles them
 * itself. A press records what lies under the pointer, and the release acts on it only if the
 * pointer has hardly moved.
 */
#include "text_message_pane/impl/TextMessageContentWidgetMouseEngine.h"

#include "text_message_pane/impl/ImageViewWidget.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"

#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTextDocument>
#include <QUrl>

namespace text_message_pane_impl {

TextMessageContentWidgetMouseEngine::TextMessageContentWidgetMouseEngine(TextMessageContentWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hovering.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void TextMessageContentWidgetMouseEngine::detach()
{
    if (m_widget == nullptr)
        return;
    // The engine is a child of the widget and outlives the widget's own destructor body; the null
    // pointer makes eventFilter ignore whatever still arrives.
    m_widget->removeEventFilter(this);
    m_widget = nullptr;
}

bool TextMessageContentWidgetMouseEngine::openLink(const QUrl& url)
{
    if (!ExternalLinks::isOpenable(url)) {
        qInfo() << "A link of this scheme is not opened:" << url.scheme();
        return false;
    }
    // The result of the call is not passed on: true means the link was handed to the desktop.
    QDesktopServices::openUrl(url);
    return true;
}

bool TextMessageContentWidgetMouseEngine::eventFilter(QObject* watched, QEvent* event)
{
    // The null check stands first because the document is reached through the widget.
    if (m_widget == nullptr || watched != m_widget || m_widget->document()->isEmpty())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        onMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonPress:
        onPress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        onRelease(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        m_widget->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TextMessageContentWidgetMouseEngine::onMove(const QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const bool overTarget = !m_widget->anchorAt(position).isEmpty() || m_widget->hasImageAt(position);
    m_widget->setCursor(overTarget ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TextMessageContentWidgetMouseEngine::onPress(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_pressPosition = event->position().toPoint();
    m_pressedAnchor = m_widget->anchorAt(m_pressPosition);
    // A link wins over a picture, so a linked picture opens its link instead of the viewer.
    m_pressedOnImage = m_pressedAnchor.isEmpty() && m_widget->hasImageAt(m_pressPosition);
}

bool TextMessageContentWidgetMouseEngine::isClick(const QPoint& releasePosition) const
{
    // With a drag distance of 10, a move by 4 and 5 adds up to 9 and is a click; 6 and 4 make 10
    // and are a drag.
    return m_pressed && (releasePosition - m_pressPosition).manhattanLength() < QApplication::startDragDistance();
}

void TextMessageContentWidgetMouseEngine::onRelease(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    // Evaluated before m_pressed is reset, since isClick depends on it.
    const bool click = isClick(position);
    m_pressed = false;
    if (!click)
        return;
    const QString anchor = m_widget->anchorAt(position);
    if (!anchor.isEmpty()) {
        // Press and release must hit the same link; sliding from one to its neighbour opens
        // neither.
        if (anchor == m_pressedAnchor)
            openLink(QUrl(anchor, QUrl::TolerantMode));
        return;
    }
    if (!m_pressedOnImage)
        return;
    // Looked up at the release point, which may lie just outside the pressed picture, hence the
    // null check.
    const QImage image = m_widget->imageAt(position);
    if (image.isNull())
        return;
    auto* view = new ImageViewWidget(image);
    OverlayWidget::showOverlay(view, m_widget->window());
    if (OverlayWidget* overlay = OverlayWidget::findAncestor(view))
        overlay->setCloseOnClickOutside(true);
}

} // namespace text_message_pane_impl
