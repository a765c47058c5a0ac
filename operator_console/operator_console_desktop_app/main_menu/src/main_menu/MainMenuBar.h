#pragma once

#include <QMenuBar>

class ViewContext;

// The menu bar of a main window: File, View, Room, Tools, Help and
// Diagnostics, holding the shared actions of the window's action sets.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    MainMenuBar(ViewContext* viewContext, QWidget* parent);
};
