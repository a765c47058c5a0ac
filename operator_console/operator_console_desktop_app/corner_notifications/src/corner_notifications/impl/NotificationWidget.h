#pragma once

#include "view_context/ViewContext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class EventConfig;
class QAbstractButton;
class QHBoxLayout;
class QImage;
class QLabel;
class QTextBrowser;
class QUrl;
class QVBoxLayout;

namespace corner_notifications_impl {

class NotificationTitleBar;

// The common base of the corner notifications: a small top-level window
// that never takes the focus, with its own title row, an icon, a rich-text
// body cut to fit with "..." and a centred row of buttons. It places itself
// with the process's notification manager on the next turn of the event
// loop and follows the palette of its main window. It goes with its main
// window's context: once the context is gone it is never placed, and it
// reads nothing of the context any more.
class NotificationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NotificationWidget(ViewContext* viewContext);

    void setIcon(const QImage& image);
    // Every "&amp;" of the html shows as "&".
    void setText(const QString& html);
    void updateText();
    void addButton(QAbstractButton* button);
    // Fades the notification out and deletes it.
    void closeNotification();
    void onMainWindowRaisedToForeground();
    // The record of the profile's event settings that governs this notification.
    virtual const EventConfig& eventConfig() const = 0;
    // Cuts the shown body with "..." where it would overflow the text area.
    void elideTextIfNeed();

    // The one hidden, never-deleted parent of all notifications.
    static QWidget* anchorWidget();
    // Opens a link of the body in the desktop's browser or mail program;
    // anything but web and mail links stays closed. Answers whether it opened.
    static bool openLink(const QUrl& url);

    const QString& bodyHtml() const { return m_bodyHtml; }
    QLabel* iconLabel() const { return m_iconLabel; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }
    NotificationTitleBar* titleBar() const { return m_titleBar; }
    QHBoxLayout* buttonsLayout() const { return m_buttonsLayout; }

protected:
    ViewContext* viewContext() const { return m_viewContext; }
    // The record of a notification whose subject is gone.
    static const EventConfig& defaultEventConfig();
    // Shows, raises and activates the main window.
    void bringUpMainWindow() const;
    // The height below the title row, in device pixels; the width stays.
    void setBodyAreaHeight(int height);
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The X server's answer to a move that put the window where it already
    // stands is not handed on: nothing in it is news.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void place();
    void layOutNow();

    // Null once the context is gone.
    QPointer<ViewContext> m_viewContext;
    NotificationTitleBar* m_titleBar;
    QWidget* m_bodyArea;
    QLabel* m_iconLabel;
    QTextBrowser* m_textBrowser;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_buttonsLayout;
    QString m_bodyHtml;
    // Until the next turn of the event loop hands the notification to the manager.
    bool m_isPlacementDue = true;
};

} // namespace corner_notifications_impl
