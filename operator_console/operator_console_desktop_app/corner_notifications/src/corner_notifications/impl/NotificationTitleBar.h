#pragma once

#include <QWidget>

class MButton;
class QLabel;

namespace corner_notifications_impl {

// The title row a notification draws itself, since the window manager gives
// it no frame: the window title, elided to fit, and a close button.
class NotificationTitleBar : public QWidget
{
public:
    explicit NotificationTitleBar(QWidget* notification);

    QLabel* titleLabel() const { return m_titleLabel; }
    MButton* closeButton() const { return m_closeButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateTitle();

    QWidget* m_notification;
    QLabel* m_titleLabel;
    MButton* m_closeButton;
};

} // namespace corner_notifications_impl
