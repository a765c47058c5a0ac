#pragma once

#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <functional>

class QObject;
class QWidget;

// What the automation hook does with the mouse pointer over widgets that
// draw their own content (grids, canvases), and what it reads of the marks
// a text edit draws under its words.
namespace automation_hook_impl {

// "hover" and "clickAt": the pointer moves over the widget to "x"/"y"
// (widget coordinates), as a person's mouse would; clickAt then presses and
// releases the left button there.
bool isPointerCommand(const QString &command);
// The command's gesture, to be done on the widget the request names.
std::function<void(QObject *)> pointerGesture(const QJsonObject &request);

// Sends widget one mouse event at pos (widget coordinates); the button is
// held during it except on a release.
void sendMouseEvent(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button);

// Moves the pointer into widget to pos: the widget sees it enter and move.
void movePointer(QWidget *widget, const QPoint &pos);
// Moves the pointer to pos and clicks the left button there.
void clickAt(QWidget *widget, const QPoint &pos);

// The underlined stretches of a text edit's text as it is laid out, the
// marks of a syntax highlighter (a spell checker's) included:
// {"underlines":[{"position":..,"text":..,"wavy":..}]}, or an error.
QJsonObject underlinesOf(QObject *object);

} // namespace automation_hook_impl
