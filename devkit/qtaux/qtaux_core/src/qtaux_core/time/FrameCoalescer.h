#pragma once

#include <QObject>

#include <functional>

// Runs its owner's work at most once a frame. A view that hears of many
// model changes a second (typing news, counts, badges) asks for its work on
// each; the first request of a frame arms one timer shared by every
// coalescer of the thread, and when it fires all the work asked for meanwhile
// runs in the same turn of the event loop, so that the widgets it changes are
// laid out and painted together, once.
class FrameCoalescer : public QObject
{
public:
    static constexpr int kFrameMillis = 16;

    FrameCoalescer(QObject* parent, std::function<void()> work);
    ~FrameCoalescer() override;

    // The work runs in the next frame's turn; further requests until then join it.
    void request();
    // Runs the work now when it was asked for (for a widget about to be shown).
    void flush();
    bool isPending() const { return m_isPending; }

private:
    std::function<void()> m_work;
    bool m_isPending = false;
};
