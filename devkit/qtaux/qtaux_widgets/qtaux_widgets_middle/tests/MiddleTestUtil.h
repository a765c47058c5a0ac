/*
 * Sends made-up hover and mouse events straight to a widget and looks up captured log messages.
 * The events go through sendEvent(), so the widget has handled them by the time a helper returns.
 * click() combines the hover and mouse helpers.
 */
#pragma once

#include "qtaux_gui/MPalette.h"
#include "MessageCapture.h"
#include "RenderingHost.h"
#include "qtaux_core/internationalization/Tr.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QString>
#include <QWidget>

// Helpers shared by the widget tests of this component.
namespace middle_test_util {

inline void sendHover(QWidget* widget, QEvent::Type type, const QPoint& position = QPoint(1, 1))
{
    // The last point is the old position, equal to the new one, so the event carries no movement.
    QHoverEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), QPointF(position));
    QApplication::sendEvent(widget, &event);
}

// button is the one that changed, buttons those held after the event.
inline void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      const QPoint& position = QPoint(1, 1))
{
    QMouseEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), button, buttons,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &event);
}

// Enter, press and release over the widget: one click of the program's mouse model.
inline void click(QWidget* widget, const QPoint& position = QPoint(2, 2))
{
    sendHover(widget, QEvent::HoverEnter, position);
    sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, position);
    sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, position);
}

// Needs the same type and the whole text; a partial match does not count.
inline bool hasMessage(const MessageCapture& capture, QtMsgType type, const QString& text)
{
    for (const MessageCapture::Message& message : capture.messages()) {
        if (message.type == type && message.text == text)
            return true;
    }
    return false;
}

} // namespace middle_test_util

// Lets a QVariant carry the type, as QTest data columns require.
Q_DECLARE_METATYPE(Tr::LanguageId)
