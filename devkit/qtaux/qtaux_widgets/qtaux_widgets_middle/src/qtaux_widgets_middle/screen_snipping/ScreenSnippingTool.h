#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>

#include <functional>

class ScreenSnippingWidget;

// The one running screen capture of the process: a ScreenSnippingWidget on
// every screen, the mouse mirrored between them so that each shows its part
// of one selection, and the selected rectangle composed across screens.
// The capture ends with the first image, an empty selection or any closed
// window; the tool then deletes itself.
class ScreenSnippingTool : public QObject
{
    Q_OBJECT

public:
    // One screen's share of a capture: where it lies and what it showed.
    struct ScreenPicture
    {
        QRect screenGeometry;
        QPixmap pixmap;
    };

    ~ScreenSnippingTool() override;

    static bool isSupported();
    // Calls back once the screen-recording permission is settled.
    static void requestPermission(QObject* context, std::function<void()> callback);
    // The running capture, brought to the front, or a new one; null when
    // snipping is not possible.
    static ScreenSnippingTool* start();
    // The running capture, or null.
    static ScreenSnippingTool* activeTool();

    // The selection (global device-independent coordinates) cut out of the
    // screens' pictures, each part scaled smoothly from device pixels; what
    // no screen covers stays black.
    static QImage composeImage(const QRect& selection, const QList<ScreenPicture>& screens);

    QList<ScreenSnippingWidget*> widgets() const;

signals:
    void screenRectGrabbed(QImage screenShot);
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    ScreenSnippingTool();

    void activate();
    void finish();
    void grabSelection(ScreenSnippingWidget* widget, const QPoint& globalPosition);
    static QPointer<ScreenSnippingTool>& activeToolPointer();

    QList<QPointer<ScreenSnippingWidget>> m_widgets;
};
