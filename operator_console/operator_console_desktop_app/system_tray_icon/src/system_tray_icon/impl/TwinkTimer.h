#pragma once

#include <QObject>

namespace system_tray_icon_impl {

// The one blink clock of all tray icons: every 300 ms it flips its phase and
// announces the tick, so connecting icons of several windows blink in step.
// Made at the first call of instance; runs until the process ends.
class TwinkTimer : public QObject
{
    Q_OBJECT

public:
    static TwinkTimer* instance();

    bool phase() const { return m_phase; }

signals:
    void timeout();

public slots:
    // One tick: flips the phase, then emits timeout.
    void onService();

private:
    TwinkTimer();

    bool m_phase = false;
};

} // namespace system_tray_icon_impl
