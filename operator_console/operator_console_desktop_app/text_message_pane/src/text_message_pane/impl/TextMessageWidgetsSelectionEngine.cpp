/*
 * Turns the mouse and key events of the message list, seen through an event filter, into
 * selections held per record. A press and the moves after it set two corners of m_selectionRect,
 * and updateSelection() applies that rectangle to the records one by one. A second or third quick
 * click goes through selectAt() instead, which empties the rectangle and selects inside one
 * widget. Copying asks the list which records have a selection and does not look at the rectangle,
 * so both kinds copy alike.
 */
#include "text_message_pane/impl/TextMessageWidgetsSelectionEngine.h"

#include "text_message_pane/impl/TextMessageWidget.h"
#include "text_message_pane/impl/TextMessageWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

namespace text_message_pane_impl {

TextMessageWidgetsSelectionEngine::TextMessageWidgetsSelectionEngine(TextMessageWidgets* textMessageWidgets)
    : QObject(textMessageWidgets)
    , m_textMessageWidgets(textMessageWidgets)
{
    // The context lets the shortcut fire while the focus is on the list or on a widget inside it.
    auto* copy = new QShortcut(QKeySequence::Copy, textMessageWidgets);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] { copySelection(); });
    auto* all = new QShortcut(QKeySequence::SelectAll, textMessageWidgets);
    all->setContext(Qt::WidgetWithChildrenShortcut);
    connect(all, &QShortcut::activated, this, [this] { selectAll(); });
    textMessageWidgets->setMouseTracking(true);
    textMessageWidgets->installEventFilter(this);
}

bool TextMessageWidgetsSelectionEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_textMessageWidgets)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // Only the first corner changes here. The old selection stays as it is until a move or the
    // release sets the other corner and applies the rectangle.
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_selectionRect.setTopLeft(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // Clicks are counted on releases: one that comes within doubleClickInterval() of the
        // previous release raises the count, a later one starts again at 1. Releases at 0, 200 and
        // 400 ms with an interval of 500 ms give 1, 2 and 3.
        const bool first = !m_clickTimer.isValid();
        const qint64 elapsed = m_clickTimer.isValid() ? m_clickTimer.restart() : (m_clickTimer.start(), 0);
        m_clickCount = first || elapsed > QApplication::doubleClickInterval() ? 1 : m_clickCount + 1;
        const QPoint position = mouse->position().toPoint();
        if (m_clickCount == 2)
            selectAt(position, QTextCursor::WordUnderCursor);
        else if (m_clickCount == 3)
            selectAt(position, QTextCursor::Document);
        else
            finishDrag(position);
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // An emptied rectangle has its top left at (0, 0), which here stands for "no drag begun".
        if (mouse->buttons() == Qt::LeftButton && m_selectionRect.topLeft() != QPoint(0, 0)) {
            m_selectionRect.setBottomRight(mouse->position().toPoint());
            updateSelection();
        }
        break;
    }
    case QEvent::Leave:
        m_textMessageWidgets->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::KeyPress:
        // A copy key sent to the list directly (the context menu does so)
        // passes no shortcut map.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            copySelection();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TextMessageWidgetsSelectionEngine::finishDrag(const QPoint& position)
{
    m_selectionRect.setBottomRight(position);
    // Equal corners mean a click without a drag. Such a rectangle is one pixel in size and not
    // null, so it must be reset for updateSelection() to clear the records.
    if (m_selectionRect.topLeft() == m_selectionRect.bottomRight())
        m_selectionRect = QRect();
    updateSelection();
}

void TextMessageWidgetsSelectionEngine::selectAt(const QPoint& position, QTextCursor::SelectionType type)
{
    // The old selection is cleared first, so a click that hits no record still deselects.
    m_selectionRect = QRect();
    updateSelection();
    const int index = m_textMessageWidgets->recordIndexAt(position);
    if (index < 0)
        return;
    TextMessageWidget* widget = m_textMessageWidgets->materialize(index);
    widget->selectAt(widget->mapFromParent(position), type);
}

void TextMessageWidgetsSelectionEngine::updateSelection()
{
    TextMessageWidgets* list = m_textMessageWidgets;
    const int count = list->records().count();
    if (m_selectionRect.isNull()) {
        for (int i = 0; i < count; ++i) {
            if (list->recordHasSelection(i) || list->widgetOf(i))
                list->clearRecordSelection(i);
        }
        return;
    }
    // A drag may run upwards or to the left, so the corners are put in order before they are
    // compared.
    const QRect n = m_selectionRect.normalized();
    for (int i = 0; i < count; ++i) {
        const QRect g = list->recordGeometry(i);
        if (!g.intersects(n)) {
            if (list->recordHasSelection(i) || list->widgetOf(i))
                list->clearRecordSelection(i);
            continue;
        }
        const QRect part = n.intersected(g);
        // Text is selected as it flows: a record the selection enters from above is taken from its
        // own top left, one it leaves below up to its bottom right. With records 400 wide at y
        // 0-49 and 50-99, a drag from (100, 20) to (200, 70) gives (100, 20)-(399, 49) and (0,
        // 50)-(200, 70).
        const QPoint topLeft = n.top() < part.top() ? g.topLeft() : part.topLeft();
        const QPoint bottomRight = n.bottom() > part.bottom() ? g.bottomRight() : part.bottomRight();
        TextMessageWidget* widget = list->widgetOf(i);
        // A fully covered record needs no text positions, so it is selected without making a
        // widget for it.
        if (!widget && topLeft == g.topLeft() && bottomRight == g.bottomRight()) {
            list->selectWholeRecord(i);
            continue;
        }
        if (!widget)
            widget = list->materialize(i);
        const QRect own(topLeft, bottomRight);
        widget->selectInRect(QRect(widget->mapFromParent(own.topLeft()), own.size()));
    }
}

void TextMessageWidgetsSelectionEngine::selectAll()
{
    m_selectionRect = m_textMessageWidgets->rect();
    updateSelection();
}

QString TextMessageWidgetsSelectionEngine::selectionText() const
{
    static const QString lineBreak = QStringLiteral("\r\n");
    TextMessageWidgets* list = m_textMessageWidgets;
    QList<int> selected;
    for (int i = 0; i < list->records().count(); ++i) {
        if (list->recordHasSelection(i))
            selected.append(i);
    }
    // A lone message is copied without its header line.
    if (selected.size() == 1)
        return list->recordSelectedText(selected.first());
    QString text;
    for (int index : selected) {
        if (!text.isEmpty())
            text += lineBreak + lineBreak;
        text += list->records().at(index).m_data.nickNameAndTimeText() + lineBreak + list->recordSelectedText(index);
    }
    return text;
}

void TextMessageWidgetsSelectionEngine::copySelection()
{
    const QString text = selectionText();
    // The clipboard is left alone when no record has a selection.
    bool any = false;
    for (int i = 0; i < m_textMessageWidgets->records().count() && !any; ++i)
        any = m_textMessageWidgets->recordHasSelection(i);
    if (any)
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace text_message_pane_impl
