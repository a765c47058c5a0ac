/*
 * Watches the table's events and prepares, times, sizes and places the tip. A mouse move over a
 * cell goes from eventFilter() to updateToolTip(), which builds the HTML, fits the window to it
 * and restarts the timer; timeOutToolTip() then shows the window if the cursor has not moved
 * since. The other watched events lead to hideToolTip(). An empty m_html means that there is
 * nothing to show, and the timer's handler relies on it.
 */
#include "visitor_list_view/impl/VisitorListToolTip.h"

#include "visitor_list_view/impl/VisitorTableColumn.h"
#include "visitor_list_view/impl/VisitorTableModel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "config/VisitorTableConfig.h"
#include "view_context/ViewContext.h"
#include "visitor_details_view/VisitorDetailsView.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace visitor_list_view_impl {

// The timer is made in the initializer list because updatePalette(), called near the end of the
// body, runs updateToolTip(), which starts it.
VisitorListToolTip::VisitorListToolTip(ViewContext* viewContext, QAbstractItemView* view)
    : QTextBrowser(nullptr)
    , m_timer(new QTimer(this))
    , m_viewContext(viewContext)
    , m_view(view)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // eventFilter() updates the tip only while the table's window is active, so a tip that took
    // the activation would stop its own updates.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // With tracking on, mouseMoveEvent() also comes while no button is held, so the tip keeps
    // following a cursor that has got onto it.
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setOpenLinks(false);
    // The document keeps the width of its content kind, whatever the
    // window's size.
    setLineWrapMode(QTextEdit::FixedPixelWidth);

    // Mouse events arrive at the viewport, key presses at the view itself, so both are watched.
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);

    m_timer->setSingleShot(true);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &VisitorListToolTip::timeOutToolTip);

    updatePalette();
    connect(MPalette::fromObject(m_view), &MPalette::changed, this, &VisitorListToolTip::updatePalette);
    // updatePalette() above may have prepared a tip for the cell under the cursor and started the
    // timer; this takes both back.
    hideToolTip();
}

VisitorListToolTip::~VisitorListToolTip()
{
    // Both calls go through m_view, so the tip has to be destroyed while the view and its viewport
    // still exist.
    m_view->viewport()->removeEventFilter(this);
    m_view->removeEventFilter(this);
}

// Only a mouse move over a valid cell of an active window prepares a tip; the other listed events
// hide a visible one. The event then goes on to the base class's filter, whose answer decides
// whether the view gets it.
bool VisitorListToolTip::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress && watched == m_view) {
        hideIfVisible();
    } else if (type == QEvent::MouseMove || type == QEvent::Wheel || type == QEvent::Leave
               || type == QEvent::FocusOut || type == QEvent::MouseButtonPress) {
        // With the setting off these events neither prepare nor hide a tip, while a key press,
        // handled above, still hides a visible one.
        if (VisitorTableConfig::getFrom(m_viewContext->profile()).showGeneralInfoTooltip()) {
            const QPoint cursor = cursorPosition();
            const QModelIndex index = m_view->indexAt(m_view->viewport()->mapFromGlobal(cursor));
            if (type == QEvent::MouseMove && index.isValid() && m_view->window()->isActiveWindow())
                updateToolTip(cursor);
            else
                hideIfVisible();
        }
    }
    return QTextBrowser::eventFilter(watched, event);
}

// While the cursor is over the tip the view gets no moves, so the tip passes on the global
// position and the cell below it is looked up from that.
void VisitorListToolTip::mouseMoveEvent(QMouseEvent* event)
{
    updateToolTip(cursorPosition());
    QTextBrowser::mouseMoveEvent(event);
}

void VisitorListToolTip::updateToolTip(const QPoint& globalPosition)
{
    m_position = globalPosition;
    // Kept apart from m_position, which may be any point a caller passes: timeOutToolTip()
    // compares the real cursor with this one.
    m_cursorPosition = cursorPosition();
    const QModelIndex index = m_view->indexAt(m_view->viewport()->mapFromGlobal(globalPosition));
    const auto* visitor = static_cast<const Visitor*>(index.data(VisitorTableModel::VisitorRole).value<void*>());
    // A point outside the cells gives an invalid index, whose data is empty and turns into a null
    // pointer here. The timer may still be running, but with the content cleared its handler
    // returns at once.
    if (!visitor) {
        hide();
        clearContent();
        return;
    }
    const DpiInfo dpi(this);
    QString html;
    if (index.column() == VisitorTableColumn::CurrentPageColumn) {
        html = index.data(VisitorTableModel::LastVisitedPagesRole).toString();
        setLineWrapColumnOrWidth(dpi.scaledX(300));
    } else {
        html = VisitorDetailsView::generalInfoHtml(visitor, MPalette::fromObject(m_view));
        setLineWrapColumnOrWidth(dpi.scaledX(560));
    }
    // Moving within one cell gives the same HTML, so the document is not parsed again.
    if (html != m_html) {
        m_html = html;
        setHtml(m_html);
    }
    // The layout runs in steps; the window takes the size of all of it.
    document()->pageCount();
    // The size has to be set before updatePosition(), which computes the place from it.
    resize(document()->size().toSize());
    updatePosition();
    // Starting a running timer begins its interval anew, so each move puts the showing off by a
    // full second.
    m_timer->start();
}

void VisitorListToolTip::timeOutToolTip()
{
    if (m_html.isEmpty())
        return;
    if (cursorPosition() != m_cursorPosition)
        return;
    updatePosition();
    show();
}

void VisitorListToolTip::hideIfVisible()
{
    if (isVisible())
        hideToolTip();
}

// Hiding only empties the tip. Preparing one for whatever lies under some
// point could give a tip that does not fit, whose placement hides it again.
void VisitorListToolTip::hideToolTip()
{
    hide();
    m_timer->stop();
    clearContent();
}

// m_html and the document are emptied together. updateToolTip() skips setHtml() when the new HTML
// equals m_html, so a text left in m_html would keep the document blank.
void VisitorListToolTip::clearContent()
{
    m_html.clear();
    setHtml(QString());
}

// The general information HTML is built with the view's palette, so the content is prepared again
// after a change of colours.
void VisitorListToolTip::updatePalette()
{
    setPalette(m_view->palette());
    updateToolTip(cursorPosition());
}

void VisitorListToolTip::updatePosition()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const QRect place = placement(m_position, size(), screens);
    if (place.isEmpty()) {
        qCritical() << "Screen resolution is small. Cannot show tooltip.";
        hideToolTip();
        return;
    }
    setGeometry(place);
}

// On a screen at (0, 0) of 1920 x 1080, a 50 x 20 tip for the point (100, 100) goes to (49, 79).
// For the point (30, 10) neither the left nor the upper side has room, so it goes to (31, 11).
QRect VisitorListToolTip::placement(const QPoint& point, const QSize& size, const QList<QRect>& screens)
{
    QRect screen;
    for (const QRect& candidate : screens) {
        if (candidate.contains(point)) {
            screen = candidate;
            break;
        }
    }
    const int w = size.width();
    const int h = size.height();
    // When no screen holds the point, the rectangle is still the default one, which is empty, and
    // ends here too.
    if (screen.height() < h || screen.width() < w || screen.isEmpty())
        return QRect();
    // The far edges are the screen's own, also for a screen not at (0, 0).
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    int x = point.x();
    int y = point.y();
    if (x - w - 1 > screen.left())
        x = x - w - 1;
    else if (x + w + 1 < right)
        x = x + 1;
    else
        x = right - (w + 1);
    if (y - h - 1 > screen.top())
        y = y - h - 1;
    else if (y + h + 1 < bottom)
        y = y + 1;
    else
        y = bottom - (h + 1);
    return QRect(x, y, w, h);
}

QPoint VisitorListToolTip::cursorPosition() const
{
    return m_cursorSource ? m_cursorSource() : QCursor::pos();
}

} // namespace visitor_list_view_impl
