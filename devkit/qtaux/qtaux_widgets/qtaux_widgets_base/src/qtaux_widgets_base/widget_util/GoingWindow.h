#pragma once

class QWidget;

// The mark of a window that is being deleted: from the request on, while it
// waits hidden for its last steps, nothing opens over it or shows it again.
class GoingWindow
{
public:
    // Marks the window; false when it was marked already.
    static bool mark(QWidget* window);
    // Whether the widget's window is marked (false for null).
    static bool isGoing(const QWidget* widget);
};
