#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

// One snipping run on behalf of a widget: it hides the widget's window, lets
// the user cut a rectangle out of the screens, hands the image on, shows the
// window again and deletes itself. A window it hid always comes back, also
// when the capture cannot start or the run is deleted early, unless that
// window is being destroyed itself.
class ScreenSnippingHelper : public QObject
{
    Q_OBJECT

public:
    ScreenSnippingHelper(QWidget* widget, QObject* parent);
    ~ScreenSnippingHelper() override;

signals:
    void screenshotReady(QImage screenShot);

private slots:
    void prepareScreenSnipping();
    void startScreenSnipping();
    void finishScreenSnipping();

private:
    void showWindowLater();

    QPointer<QWidget> m_widget;
    // The window this run hid, until it is shown again. A window tells its
    // destruction before it deletes its children (and with them, maybe, this
    // run), while a QPointer to it is cleared only afterwards.
    QWidget* m_hiddenWindow = nullptr;
};
