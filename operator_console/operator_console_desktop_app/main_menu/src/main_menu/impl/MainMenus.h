#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>

class ViewContext;

namespace main_menu_impl {

// File: login, logout on all devices, presence, show/hide, close, exit.
class FileMenu : public QMenu
{
public:
    FileMenu(ViewContext* viewContext, QWidget* parent);
};

// View: the bars, split mode and dark mode.
class ViewMenu : public QMenu
{
public:
    ViewMenu(ViewContext* viewContext, QWidget* parent);
};

// Room: the current room's actions, rebuilt whenever the current room changes.
class RoomMenu : public QMenu
{
public:
    RoomMenu(ViewContext* viewContext, QWidget* parent);

private:
    void rebuild();

    ViewContext* m_viewContext;
};

// Tools: canned responses, blocked IPs, file transfers, profiles, options,
// language. A disabled "Blocked IPs" entry tells why on hover. The menu may
// outlive the window's action sets (a pop-up waiting for its deletion while a
// nested loop runs): it reads no action set after its construction.
class ToolsMenu : public QMenu
{
public:
    ToolsMenu(ViewContext* viewContext, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QAction> m_blockedIpsAction;
};

// Help: manuals, web pages, error report, update check, About.
class HelpMenu : public QMenu
{
public:
    HelpMenu(ViewContext* viewContext, QWidget* parent);
};

// Diagnostics: log viewer, network diagnostics and the crash simulations;
// shown while the diagnostic tools are on or "--diagnostics" was given.
class DiagnosticsMenu : public QMenu
{
public:
    DiagnosticsMenu(ViewContext* viewContext, QWidget* parent);

    static bool isDiagnosticsMenuVisible();
};

// The six menus, in the order File, View, Room, Tools, Help, Diagnostics,
// each a child of parent.
QList<QMenu*> createMainMenus(ViewContext* viewContext, QWidget* parent);

} // namespace main_menu_impl
