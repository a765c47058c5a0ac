#pragma once

#include <QObject>

class QTimer;
class QWidget;

// Keeps the toasts of one window in a vertical stack centred in the window,
// oldest on top, at most ten, and lets the stack glide into place one pixel
// per pass as toasts come and go. At most one per window, as its direct
// child; it removes itself when the window has no toast left.
class ToastArranger : public QObject
{
    Q_OBJECT

public:
    explicit ToastArranger(QObject* parent);
    ~ToastArranger() override;

    static ToastArranger* forWidget(QWidget* parent);

    void arrange();

private:
    QTimer* m_timer;
};
