#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QMouseEvent;
class QUrl;

namespace text_message_pane_impl {

class TextMessageContentWidget;

// The pointer over a message body: a pointing hand over links and
// pictures; a left click that starts and ends on a link opens it (web and
// mail links only), one on a picture shows it enlarged over the window.
// Never consumes an event, so selection across messages still works.
class TextMessageContentWidgetMouseEngine : public QObject
{
public:
    explicit TextMessageContentWidgetMouseEngine(TextMessageContentWidget* widget);

    // Stops watching the widget; its owner calls this first thing in its
    // destructor, before the widget begins to go.
    void detach();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Hands a link to the desktop when it is a web or mail link.
    static bool openLink(const QUrl& url);

private:
    void onMove(const QMouseEvent* event);
    void onPress(const QMouseEvent* event);
    void onRelease(const QMouseEvent* event);
    bool isClick(const QPoint& releasePosition) const;

    TextMessageContentWidget* m_widget;
    bool m_pressed = false;
    QPoint m_pressPosition;
    QString m_pressedAnchor;
    bool m_pressedOnImage = false;
};

} // namespace text_message_pane_impl
