/*
 * Runs a capture over all screens at once. start() returns the tool held in the shared
 * activeToolPointer() or creates one, whose constructor opens a ScreenSnippingWidget per screen
 * and installs itself as their event filter. The filter replays presses and moves to every other
 * window, so all of them track one selection, and takes over the left button's release to compose
 * the image from the pictures of all screens. An image, an empty selection, a closed window and
 * the tool's destruction all end in finish(), which closes the windows and announces the end once.
 */
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"

#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingDisabledMessageBox.h"
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include "qtaux_core/application_permissions/ApplicationPermissions.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <QWidget>

namespace screen_snipping_tool_cpp {

bool isScreenRecordingGranted()
{
    return ApplicationPermissions::status(ApplicationPermissionTarget::ScreenRecording).value()
        == ApplicationPermissionStatus::Granted;
}

const char* const permissionRefusedText =
    "Screen Recording permission is not granted for this application.\n"
    "Check your System Preferences --> Security & Privacy section to grant it.";

} // namespace screen_snipping_tool_cpp

ScreenSnippingTool::ScreenSnippingTool()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        auto* widget = new ScreenSnippingWidget(screen);
        widget->installEventFilter(this);
        widget->show();
        m_widgets.append(widget);
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ScreenSnippingTool::onApplicationStateChanged,
            Qt::QueuedConnection);
}

ScreenSnippingTool::~ScreenSnippingTool()
{
    // Closes the windows if the tool is deleted during a capture; after a normal end the list is
    // empty and this does nothing.
    finish();
}

bool ScreenSnippingTool::isSupported()
{
    return true;
}

void ScreenSnippingTool::requestPermission(QObject* context, std::function<void()> callback)
{
    using namespace screen_snipping_tool_cpp;
    if (isScreenRecordingGranted()) {
        // Runs synchronously here, before requestPermission() returns; callers must be ready for
        // that.
        callback();
        return;
    }
    ApplicationPermissions::request(ApplicationPermissionTarget::ScreenRecording, context,
                                    [callback](ApplicationPermissionStatus status) {
                                        if (status.value() != ApplicationPermissionStatus::Granted) {
                                            QWidget* activeWindow = QApplication::activeWindow();
                                            if (!activeWindow)
                                                return;
                                            ScreenSnippingDisabledMessageBox::popup(QString::fromLatin1(permissionRefusedText), activeWindow);
                                        }
                                        // Being called does not mean the permission was granted:
                                        // this also runs once the refusal message has been popped
                                        // up, so the callback must check the status itself.
                                        callback();
                                    });
}

ScreenSnippingTool* ScreenSnippingTool::start()
{
    if (!isSupported() || !screen_snipping_tool_cpp::isScreenRecordingGranted())
        return nullptr;
    // A reference, so the assignment below stores the new tool in the shared pointer itself.
    QPointer<ScreenSnippingTool>& active = activeToolPointer();
    if (active) {
        active->activate();
        return active;
    }
    active = new ScreenSnippingTool();
    return active;
}

ScreenSnippingTool* ScreenSnippingTool::activeTool()
{
    return activeToolPointer();
}

QPointer<ScreenSnippingTool>& ScreenSnippingTool::activeToolPointer()
{
    static QPointer<ScreenSnippingTool> active;
    return active;
}

QList<ScreenSnippingWidget*> ScreenSnippingTool::widgets() const
{
    QList<ScreenSnippingWidget*> widgets;
    for (const QPointer<ScreenSnippingWidget>& widget : m_widgets) {
        // The windows delete themselves on close, which leaves null entries in the list.
        if (widget)
            widgets.append(widget);
    }
    return widgets;
}

void ScreenSnippingTool::activate()
{
    for (ScreenSnippingWidget* widget : widgets()) {
        widget->raise();
        widget->setFocus();
        // Going through the normal state makes the full-screen request a real change of state even
        // for a window that is already full screen.
        widget->showNormal();
        widget->showFullScreen();
    }
}

void ScreenSnippingTool::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        activate();
}

bool ScreenSnippingTool::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<ScreenSnippingWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        // A direct call to event() passes no event filters, so neither this delivery nor the
        // copies below come back here. The cast is needed because event() is public in QObject but
        // protected in QWidget.
        static_cast<QObject*>(widget)->event(event);
        const QPointF global = mouseEvent->globalPosition();
        for (ScreenSnippingWidget* other : widgets()) {
            if (other == widget)
                continue;
            // Each window gets the position in its own coordinates, which may lie outside it. With
            // a second screen starting at x 1920, a press at global (1900, 100) becomes (-20, 100)
            // there, and selectionRect() clips what is spanned from it.
            QMouseEvent copy(event->type(), QPointF(other->mapFromGlobal(global.toPoint())), global,
                             mouseEvent->button(), mouseEvent->buttons(), mouseEvent->modifiers(),
                             QPointingDevice::primaryPointingDevice());
            static_cast<QObject*>(other)->event(&copy);
        }
        // The window has had the event already; passing it on would deliver it twice.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() != Qt::LeftButton)
            return false;
        // Swallowed afterwards, so the window's own release handler, which cuts from its single
        // screen only, does not run.
        grabSelection(widget, mouseEvent->globalPosition().toPoint());
        return true;
    }
    case QEvent::Close:
        // One closed window, for example by Escape, ends the capture on all screens; the close
        // itself still goes ahead.
        finish();
        return false;
    default:
        return false;
    }
}

void ScreenSnippingTool::grabSelection(ScreenSnippingWidget* widget, const QPoint& globalPosition)
{
    const QRect selection = ScreenSnippingWidget::spannedRect(widget->mapToGlobal(widget->selectionStart()), globalPosition);
    // Both corner pixels count, so a click without a drag spans 1 by 1 and is not empty; equal
    // corners reveal it.
    if (selection.isEmpty() || selection.topLeft() == selection.bottomRight()) {
        finish();
        return;
    }
    QList<ScreenPicture> screens;
    for (ScreenSnippingWidget* each : widgets())
        screens.append({each->screenGeometry(), each->pixmap()});
    // Sent before finish(), so receivers get the image ahead of finished(). The pictures were
    // collected while the windows still existed.
    emit screenRectGrabbed(composeImage(selection, screens));
    finish();
}

QImage ScreenSnippingTool::composeImage(const QRect& selection, const QList<ScreenPicture>& screens)
{
    QImage image(selection.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const ScreenPicture& screen : screens) {
        const QRect part = selection.intersected(screen.screenGeometry);
        if (part.isEmpty())
            continue;
        // The part is placed in logical pixels but read in device pixels. For a selection at x
        // 1900, 40 wide, and a screen at x 1920 with ratio 2, the part is 20 wide; it is read from
        // x 0, 40 pixels wide, and drawn at x 20.
        const qreal ratio = screen.pixmap.devicePixelRatio();
        const QRect onScreen = part.translated(-screen.screenGeometry.topLeft());
        const QRectF source(onScreen.x() * ratio, onScreen.y() * ratio, onScreen.width() * ratio,
                            onScreen.height() * ratio);
        painter.drawPixmap(QRectF(part.topLeft() - selection.topLeft(), QSizeF(part.size())), screen.pixmap, source);
    }
    return image;
}

void ScreenSnippingTool::finish()
{
    if (m_widgets.isEmpty())
        return;
    const QList<QPointer<ScreenSnippingWidget>> widgets = m_widgets;
    // Emptying the list first marks the capture as ended: any further call returns at the top, so
    // finished() is emitted once.
    m_widgets.clear();
    for (const QPointer<ScreenSnippingWidget>& widget : widgets) {
        if (!widget)
            continue;
        // Removed before close(), or each closing window would come back through eventFilter().
        widget->removeEventFilter(this);
        widget->disconnect();
        widget->close();
    }
    deleteLater();
    // Released before finished() is emitted, so a receiver that calls start() gets a new tool and
    // not this one, which still waits for its deletion.
    if (activeToolPointer() == this)
        activeToolPointer() = nullptr;
    emit finished();
}
