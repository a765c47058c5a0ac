#pragma once

#include <QObject>

class QTimer;

namespace system_tray_icon_impl {

// The one blink clock of all tray icons: every 300 ms it flips its phase and
// announces the tick, so connecting icons of several windows blink in step.
// Made at the first call of instance; it runs while an icon listens (one
// that connects), and wakes nobody while every icon shows a still picture.
class TwinkTimer : public QObject
{
    Q_OBJECT

public:
    static TwinkTimer* instance();

    bool phase() const { return m_phase; }
    bool isRunning() const;

signals:
    void timeout();

public slots:
    // One tick: flips the phase, then emits timeout.
    void onService();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    TwinkTimer();

    QTimer* m_timer;
    bool m_phase = false;
};

} // namespace system_tray_icon_impl
