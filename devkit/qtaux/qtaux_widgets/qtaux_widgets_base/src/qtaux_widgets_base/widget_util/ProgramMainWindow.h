#pragma once

class QWidget;

// The mark of the program's own main windows, the ones that other windows
// belong to and follow, as opposed to tool windows that happen to be main
// windows too (a log viewer, a details window).
class ProgramMainWindow
{
public:
    static void mark(QWidget* window);
    // Whether the widget is a marked window itself (false for null).
    static bool isMarked(const QWidget* widget);
};
