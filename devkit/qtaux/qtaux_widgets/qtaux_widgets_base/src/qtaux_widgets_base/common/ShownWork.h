#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a view's work for a widget only where its result can be seen: at
// once while the widget is visible in a window that is not minimised,
// otherwise once when it is shown. A view that hears of every model change
// keeps a mark while its window is hidden (closed to the tray, minimised,
// another section collapsed) and catches up, right, on the way back,
// however many changes it missed.
class ShownWork : public QObject
{
public:
    // The work of owner (its parent, which it never outlives) follows
    // watched's visibility: the widget itself, or the one it sits in when
    // it hides itself while it has nothing to show.
    ShownWork(QObject* owner, QWidget* watched, std::function<void()> work);

    void request();
    bool isPending() const { return m_isPending; }

    // Visible, in a window that is not minimised: a restored window shows
    // its widgets again, each with a show event.
    static bool isSeen(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_watched;
    std::function<void()> m_work;
    bool m_isPending = false;
};
