#pragma once

#include <QObject>

#include <functional>

// Runs its owner's work once for all the requests of one turn of the event
// loop. A view that hears of many model changes (typing news, counts,
// badges) asks for its work on each; the first request of a turn posts one
// call shared by every coalescer of the thread, and when the loop comes to
// it all the work asked for meanwhile runs together, so that the widgets it
// changes are laid out and painted together, once. The loop is awake
// anyway: the call costs no wake-up of its own.
class TurnCoalescer : public QObject
{
public:
    TurnCoalescer(QObject* parent, std::function<void()> work);
    ~TurnCoalescer() override;

    // The work runs once the events of this turn are handled; further
    // requests until then join it.
    void request();
    // Runs the work now when it was asked for.
    void flush();
    bool isPending() const { return m_isPending; }

private:
    std::function<void()> m_work;
    bool m_isPending = false;
};
