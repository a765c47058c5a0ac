#pragma once

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The application-wide actions that belong to no profile and no main window.
// One set exists per process (the application is its parent); every getter
// returns the same action on every call, owned by the set. Menus, tool bars
// and the tray menu show these actions; the set decides what they do.
class GlobalActions : public QObject
{
    Q_OBJECT

public:
    explicit GlobalActions(QObject* parent)
        : QObject(parent)
    {
    }

public slots:
    virtual QAction* exitAction() = 0;
    virtual QAction* profileManagerAction() = 0;
    // Pops up the display-language menu at the mouse cursor.
    virtual QAction* languageAction() = 0;
    // Diagnostic actions: each ends the program the way its name says.
    virtual QAction* simulateDivisionByZeroAction() = 0;
    virtual QAction* simulateAssertFailureAction() = 0;
    virtual QAction* simulateFatalErrorAction() = 0;
    // Visible while the diagnostic tools are on.
    virtual QAction* logViewerAction() = 0;
    virtual QAction* onlineUserManualAction() = 0;
    virtual QAction* faqAction() = 0;
    virtual QAction* faqShortcutsAction() = 0;
    virtual QAction* homePageAction() = 0;
    virtual QAction* pricesAction() = 0;

    // A new menu of the offered display languages, owned by parent; the
    // stored language is checked, choosing an entry stores it.
    virtual QMenu* createLanguageMenu(QWidget* parent) = 0;
    // Sets every action's text again in the display language now in force.
    virtual void retranslate() = 0;
};
