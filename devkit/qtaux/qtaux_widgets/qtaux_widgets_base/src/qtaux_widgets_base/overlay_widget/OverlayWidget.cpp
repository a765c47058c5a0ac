/*
 * Keeps a dimming layer the size of its parent and places one content widget on it. The parent is
 * watched through an event filter: its resizes reach adjustGeometry, which leads through
 * resizeEvent to relayout, and focus given to it is handed to the content. Changes of the
 * content's own size hint arrive as layout requests and end in the same relayout. The lifetimes of
 * overlay and content are tied both ways, so setContent must cut that tie before it replaces the
 * content.
 */
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_widgets_base/overlay_widget/OverlayWidgetCloseButton_p.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/common/MouseClickWatcherEvent.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

// Needs a parent, since the geometry, the event filter and the focus handling all rest on it. The
// overlay takes the parent's size before it is shown, and it is visible from construction on, even
// while it has no content.
OverlayWidget::OverlayWidget(QWidget* parentWidget)
    : QWidget(parentWidget)
    , m_margin(DpiInfo(this).scaledX(20))
{
    if (!parentWidget)
        qt_assert_x(Q_FUNC_INFO, "parentWidget != nullptr", __FILE__, __LINE__);
    setObjectName(QStringLiteral("OverlayWidget"));
    m_relayoutTimer = new QTimer(this);
    m_relayoutTimer->setSingleShot(true);
    m_relayoutTimer->setInterval(10);
    connect(m_relayoutTimer, &QTimer::timeout, this, &OverlayWidget::relayout);
    parentWidget->installEventFilter(this);
    auto* watcher = new MouseClickWatcher(this);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &OverlayWidget::onClicked);
    adjustGeometry();
    show();
}

OverlayWidget::~OverlayWidget()
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Deletes the content through the path that first disconnects its destroyed signal, so no
    // deleteLater is requested for an overlay already being destroyed.
    setContent(nullptr, QPoint());
}

void OverlayWidget::setContent(QWidget* content, const QPoint& position)
{
    // The position is ignored as well in this case, so calling again with the same content does
    // not move it.
    if (content && content == m_content)
        return;
    if (m_content) {
        // Without this, deleting the old content would also schedule the deletion of the overlay
        // that is about to host the new one.
        disconnect(m_content, &QObject::destroyed, this, &QObject::deleteLater);
        delete m_content;
    }
    m_content = content;
    m_contentPosition = position;
    if (!content)
        return;
    content->setParent(this);
    // Closing the content deletes it, and through the destroyed connection below the overlay
    // follows.
    content->setAttribute(Qt::WA_DeleteOnClose);
    setFocusProxy(content);
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);
    // Reparenting hides a widget, so the content is laid out first and then shown explicitly,
    // already in its final place.
    relayout();
    content->show();
}

void OverlayWidget::setFillMode(int mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    relayout();
}

void OverlayWidget::setContentMargin(int pixels)
{
    m_margin = pixels;
    relayout();
}

void OverlayWidget::setCloseButtonVisible(bool visible)
{
    // Looks only among direct children, so a close button of an overlay nested deeper is left
    // alone. Without a button the call does nothing.
    if (auto* button = findChild<OverlayWidgetCloseButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setVisible(visible);
}

OverlayWidgetCloseButton* OverlayWidget::showOverlay(QWidget* content, QWidget* parentWidget)
{
    auto* overlay = new OverlayWidget(parentWidget);
    overlay->setContent(content, QPoint());
    // Created after the content has been reparented, so the button is stacked above it and stays
    // clickable even when the content fills the overlay.
    return new OverlayWidgetCloseButton(overlay);
}

OverlayWidget* OverlayWidget::findAncestor(const QObject* object)
{
    // Starts at the parent: an overlay passed in is not its own ancestor, and the result is then
    // an overlay further out or null.
    for (QObject* ancestor = object ? object->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor))
            return overlay;
    }
    return nullptr;
}

void OverlayWidget::adjustGeometry()
{
    if (!parentWidget()) {
        qCritical() << "parentWidget == nullptr" << __FILE__ << __LINE__ << Q_FUNC_INFO;
        return;
    }
    setGeometry(parentWidget()->rect());
}

// Must be called only with content set, because two of the modes read its hints; relayout and
// contentRect check that first. With a margin of 20 and a hint 300 wide, FillIfHintTooWide
// stretches the content once the overlay is narrower than 340.
bool OverlayWidget::isFill() const
{
    switch (m_fillMode) {
    case FillNever:
        return false;
    case FillIfHintTooWide:
        return width() < m_content->sizeHint().width() + 2 * m_margin;
    case FillIfMinimumHintTooWide:
        return width() < m_content->minimumSizeHint().width() + 2 * m_margin;
    // FillAlways, and also any value outside the enum, since the mode is stored as a plain int.
    default:
        return true;
    }
}

QRect OverlayWidget::contentRect() const
{
    if (!m_content)
        return QRect();
    const int overlayWidth = width();
    const int overlayHeight = height();
    if (isFill())
        return QRect(0, 0, overlayWidth, overlayHeight);
    const QSize hint = m_content->sizeHint();
    // The hint is an upper limit: the content shrinks to the room between the margins, and to 0
    // rather than a negative size when the overlay is smaller than both margins.
    const int w = std::min(hint.width(), std::max(0, overlayWidth - 2 * m_margin));
    // The height is asked for the width just settled, as wrapped text grows taller when its width
    // is cut.
    int h = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : hint.height();
    h = std::min(h, std::max(0, overlayHeight - 2 * m_margin));
    int x;
    int y;
    if (m_contentPosition.isNull()) {
        x = (overlayWidth - w) / 2;
        y = (overlayHeight - h) / 2;
    } else {
        // A requested position is first pushed inside the left and top margins, then pulled back
        // from the right and bottom ones. In an overlay 400 wide with margin 20, content 100 wide
        // asked for at x 350 would end at 450, beyond 380, so it moves to 280.
        x = std::max(m_contentPosition.x(), m_margin);
        y = std::max(m_contentPosition.y(), m_margin);
        if (x + w > overlayWidth - m_margin)
            x = overlayWidth - m_margin - w;
        if (y + h > overlayHeight - m_margin)
            y = overlayHeight - m_margin - h;
    }
    return QRect(x, y, w, h);
}

void OverlayWidget::relayout()
{
    if (!m_content)
        return;
    m_fill = isFill();
    m_content->setGeometry(contentRect());
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parentWidget())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Resize)
        adjustGeometry();
    else if (event->type() == QEvent::FocusIn && m_content) {
        // Focus that lands on the covered parent goes to the content instead, and returning true
        // keeps the parent from handling the event. Resizes above are only observed and still
        // reach the parent.
        m_content->setFocus(static_cast<QFocusEvent*>(event)->reason());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool OverlayWidget::event(QEvent* event)
{
    // Pointer events that the content did not take end here; left unaccepted, they would travel on
    // to the parent widget beneath.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletMove:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::TouchCancel:
        event->accept();
        return true;
    case QEvent::Show:
        if (m_content)
            m_content->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        return true;
    // Posted by Qt when a child's size hint may have changed. The overlay has no layout of its
    // own, so it has to place the content again itself.
    case QEvent::LayoutRequest:
        relayout();
        return true;
    default:
        return QWidget::event(event);
    }
}

void OverlayWidget::keyPressEvent(QKeyEvent* event)
{
    // Accepting each key, used or not, keeps it from propagating to the parent widget.
    event->accept();
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) && m_closeOnEscape)
        deleteLater();
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void OverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
    // Lays out once more 10 ms after the last resize; each new resize restarts the single-shot
    // timer, so a burst of them yields one late pass.
    if (m_relayoutTimer)
        m_relayoutTimer->start();
}

// Picks the subtree that Tab cycles through: the first descendant inheriting "ToolWidget",
// otherwise the content itself. For a scroll area it steps in to the scrolled widget.
QWidget* OverlayWidget::focusContainer() const
{
    if (!m_content)
        return const_cast<OverlayWidget*>(this);
    QWidget* container = m_content;
    const QList<QWidget*> descendants = m_content->findChildren<QWidget*>();
    for (QWidget* widget : descendants) {
        if (widget->inherits("ToolWidget")) {
            container = widget;
            break;
        }
    }
    if (auto* area = qobject_cast<QScrollArea*>(container); area && area->widget())
        container = area->widget();
    return container;
}

bool OverlayWidget::focusNextPrevChild(bool next)
{
    if (QWidget* target = WidgetUtil::findNextFocusWidget(focusContainer(), nullptr, next, true))
        target->setFocus(Qt::TabFocusReason);
    // Reports success even when no target was found, so Qt does not look further and move the
    // focus out of the overlay.
    return true;
}

void OverlayWidget::onClicked(const MouseClickWatcherEvent& event)
{
    if (!m_closeOnClickOutside)
        return;
    const QPoint position = event.mouseLocalPosition();
    if (!rect().contains(position))
        return;
    if (m_content && m_content->geometry().contains(position))
        return;
    // Deferred, because the watcher that emitted this signal is a child of the overlay and must
    // outlive the call.
    deleteLater();
}
