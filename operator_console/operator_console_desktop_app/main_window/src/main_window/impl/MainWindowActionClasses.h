#pragma once

#include <QAction>

class ConfigSections;
class ViewConfig;
class ViewContext;

namespace main_window_impl {

class MainWindowImpl;

// "Show Operator Console" while the window is hidden or minimised, else
// "Hide to System Tray"; triggering shows or hides the window. Without a
// system tray the window is minimised instead of hidden, so it is never lost.
class ShowHideMainWindowAction : public QAction
{
public:
    ShowHideMainWindowAction(ViewContext* viewContext, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateText();
    void showOrHide();

    ViewContext* m_viewContext;
};

// Brings the window's canned-responses dialog to the front.
class ShowCannedResponsesAction : public QAction
{
public:
    ShowCannedResponsesAction(MainWindowImpl* mainWindow, QObject* parent);

private:
    MainWindowImpl* m_mainWindow;
};

// Brings the blocked-IPs dialog to the front ("Ctrl+B"); enabled only with
// the "block-visitors" permission, else it tells why in its tool tip.
class ShowAccessRestrictionsAction : public QAction
{
public:
    ShowAccessRestrictionsAction(ViewContext* viewContext, QObject* parent);

private:
    void updateState();

    ViewContext* m_viewContext;
};

// "Ctrl+Shift+S": Online to Away and Away to Online through the core
// presence actions; nothing while offline. No menu shows it.
class ToggleOnlineAwayStateAction : public QAction
{
public:
    ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent);

private:
    ViewContext* m_viewContext;
};

// A check mark mirroring one flag of the profile's view settings, written
// back when toggled; the main window and its splitters apply the flag.
class ViewConfigToggleAction : public QAction
{
public:
    using Getter = bool (ViewConfig::*)() const;
    using Setter = void (ViewConfig::*)(bool);

    ViewConfigToggleAction(ViewContext* viewContext, Getter getter, Setter setter, const QString& text,
                           QObject* parent);

private:
    void writeOption(bool isChecked);
    bool option(const ConfigSections& configSections) const;

    ViewContext* m_viewContext;
    Getter m_getter;
    Setter m_setter;
};

class ToggleMenuBarAction : public ViewConfigToggleAction
{
public:
    ToggleMenuBarAction(ViewContext* viewContext, QObject* parent);
};

class ToggleSideBarAction : public ViewConfigToggleAction
{
public:
    ToggleSideBarAction(ViewContext* viewContext, QObject* parent);
};

class ToggleStatusBarAction : public ViewConfigToggleAction
{
public:
    ToggleStatusBarAction(ViewContext* viewContext, QObject* parent);
};

class ToggleSplitModeAction : public ViewConfigToggleAction
{
public:
    ToggleSplitModeAction(ViewContext* viewContext, QObject* parent);
};

// Brings the file-transfer window to the front ("Ctrl+M").
class ShowFileTransferManagerAction : public QAction
{
public:
    ShowFileTransferManagerAction(MainWindowImpl* mainWindow, QObject* parent);

private:
    MainWindowImpl* m_mainWindow;
};

} // namespace main_window_impl
