/*
 * Builds mouse events for widgets and reads the underlined stretches of text edits. A request's
 * gesture becomes a closure that holds its point and kind and runs later on the object it is
 * given. A click goes through a pointer move first, and the moves, presses and releases end in the
 * same synchronous send. The underline reader works apart from that: it walks the document block
 * by block and joins the text's own formats with those the layout carries.
 */
#include "automation_hook/impl/PointerGestures.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace automation_hook_impl {

namespace pointer_gestures_cpp {

    QTextDocument *documentOf(QObject *object)
    {
        // The two edit classes share no base that offers document(), so both are tried in turn.
        if (auto *edit = qobject_cast<QTextEdit *>(object))
            return edit->document();
        if (auto *edit = qobject_cast<QPlainTextEdit *>(object))
            return edit->document();
        return nullptr;
    }

    bool isUnderlined(const QTextCharFormat &format)
    {
        // fontUnderline() stands for the single line alone; a wavy or spell checker's underline
        // shows only in the style.
        return format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline;
    }

} // namespace pointer_gestures_cpp

void sendMouseEvent(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const QPointF local(pos);
    // A move comes with Qt::NoButton, so its set is empty as well and the widget sees a hover, not
    // a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    // sendEvent() returns after the widget has handled the event, so an event on the stack lives
    // long enough.
    QCoreApplication::sendEvent(widget, &event);
}

bool isPointerCommand(const QString &command)
{
    return command == QLatin1String("hover") || command == QLatin1String("clickAt");
}

std::function<void(QObject *)> pointerGesture(const QJsonObject &request)
{
    // A missing "x" or "y" reads as 0, the widget's left or top edge.
    const QPoint pos(request.value(QLatin1String("x")).toInt(), request.value(QLatin1String("y")).toInt());
    const bool click = request.value(QLatin1String("cmd")) == QLatin1String("clickAt");
    // Point and kind are captured by value, so the gesture does not depend on the request still
    // existing when it runs.
    return [pos, click](QObject *target) {
        auto *widget = qobject_cast<QWidget *>(target);
        if (!widget)
            return;
        if (click)
            clickAt(widget, pos);
        else
            movePointer(widget, pos);
    };
}

void movePointer(QWidget *widget, const QPoint &pos)
{
    // Qt marks a widget as under the mouse when it delivers the enter event, so a second move
    // inside the same widget sends no second enter.
    if (!widget->underMouse()) {
        const QPointF local(pos);
        QEnterEvent enter(local, widget->mapTo(widget->window(), local), widget->mapToGlobal(local));
        QCoreApplication::sendEvent(widget, &enter);
    }
    sendMouseEvent(widget, QEvent::MouseMove, pos, Qt::NoButton);
}

void clickAt(QWidget *widget, const QPoint &pos)
{
    // Widgets that act on the spot last pointed at need the move before the press.
    movePointer(widget, pos);
    sendMouseEvent(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    sendMouseEvent(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

QJsonObject underlinesOf(QObject *object)
{
    using namespace pointer_gestures_cpp;
    QTextDocument *document = documentOf(object);
    if (!document)
        return {{"ok", false}, {"error", "no text edit"}};
    QJsonArray underlines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The block's own character formats, then what a highlighter laid over them.
        QList<QTextLayout::FormatRange> ranges;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            // A fragment's position counts from the start of the document, a layout's range from
            // the start of its block. In a block that starts at 10, a fragment at 14 becomes start
            // 4, and both kinds can be sorted and cut from the block's text alike.
            ranges.append({part.position() - block.position(), part.length(), part.charFormat()});
        }
        if (const QTextLayout *layout = block.layout())
            ranges.append(layout->formats());
        // The sort is stable, so where two ranges start together the text's own format stays ahead
        // of the highlighter's.
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const auto &a, const auto &b) { return a.start < b.start; });
        for (const QTextLayout::FormatRange &range : std::as_const(ranges)) {
            if (!isUnderlined(range.format) || range.length <= 0)
                continue;
            // The text is cut with the start inside the block, while the reported position is
            // turned back into one in the document.
            underlines.append(QJsonObject{
                {"position", block.position() + range.start},
                {"text", text.mid(range.start, range.length)},
                {"wavy", range.format.underlineStyle() == QTextCharFormat::WaveUnderline || range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline}});
        }
    }
    return {{"underlines", underlines}};
}

} // namespace automation_hook_impl
