#pragma once

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

// Mouse and hover events sent through the application (so event filters see
// them), for offscreen widget tests that must not depend on a real pointer.
namespace widget_test_util {

inline void sendHover(QWidget* widget, QEvent::Type type, const QPoint& position = QPoint(1, 1))
{
    QHoverEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), QPointF(position));
    QApplication::sendEvent(widget, &event);
}

inline void hoverEnter(QWidget* widget, const QPoint& position = QPoint(1, 1))
{
    sendHover(widget, QEvent::HoverEnter, position);
}

inline void hoverLeave(QWidget* widget, const QPoint& position = QPoint(-5, -5))
{
    sendHover(widget, QEvent::HoverLeave, position);
}

inline bool sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      const QPoint& position = QPoint(1, 1))
{
    QMouseEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), button, buttons,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, const QPoint& position = QPoint(1, 1))
{
    sendMouse(widget, QEvent::MouseButtonPress, button, button, position);
}

inline void release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, const QPoint& position = QPoint(1, 1))
{
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, position);
}

// Enter, press and release over the widget: one click by the watcher's rule.
inline void click(QWidget* widget, const QPoint& position = QPoint(1, 1))
{
    hoverEnter(widget, position);
    press(widget, Qt::LeftButton, position);
    release(widget, Qt::LeftButton, position);
}

// A click as a window system delivers it: the press and release arrive
// accepted, so that Qt stops handing them on once a receiver took them, as
// it must when a receiver deleted the widget. The widget is held by QPointer:
// no release reaches a widget that the press deleted.
inline void deliveredClick(QWidget* widget, const QPoint& position = QPoint(1, 1))
{
    const QPointer<QWidget> target(widget);
    hoverEnter(widget, position);
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
        if (!target)
            return;
        QMouseEvent event(type, QPointF(position), QPointF(target->mapToGlobal(position)), Qt::LeftButton, buttons,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(target, &event);
    }
}

// What a window system delivers for a double click: press, release,
// double-click press, release.
inline void doubleClick(QWidget* widget, const QPoint& position = QPoint(1, 1))
{
    hoverEnter(widget, position);
    press(widget, Qt::LeftButton, position);
    release(widget, Qt::LeftButton, position);
    sendMouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, position);
    release(widget, Qt::LeftButton, position);
}

// A text edit in a shown stack of pages, to hide behind the other page (as a
// view behind another tab) and show again.
class StackedTextEdit
{
public:
    explicit StackedTextEdit(const QSize& size)
    {
        m_pages.addWidget(m_other);
        m_pages.addWidget(m_edit);
        m_pages.resize(size);
        m_pages.setCurrentWidget(m_edit);
        m_pages.show();
    }

    bool waitForExposed() { return QTest::qWaitForWindowExposed(&m_pages); }
    QTextEdit* edit() const { return m_edit; }
    void hideEdit() { m_pages.setCurrentWidget(m_other); }
    void showEdit() { m_pages.setCurrentWidget(m_edit); }

private:
    QStackedWidget m_pages;
    QWidget* m_other = new QWidget(&m_pages);
    QTextEdit* m_edit = new QTextEdit(&m_pages);
};

} // namespace widget_test_util
