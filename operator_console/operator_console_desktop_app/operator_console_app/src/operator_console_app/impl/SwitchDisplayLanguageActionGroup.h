#pragma once

#include <QActionGroup>

class ConfigUpdatedEvent;
class QWidget;

namespace operator_console_app_impl {

// Fills a menu with one entry per offered display language, checks the
// stored one (following later changes of it for as long as the menu lives)
// and stores the language the operator picks.
class SwitchDisplayLanguageActionGroup : public QActionGroup
{
    Q_OBJECT

public:
    // The menu receives the entries and becomes the group's parent.
    explicit SwitchDisplayLanguageActionGroup(QWidget* menu);

private:
    void updateCheckedAction();
    void onConfigUpdated(const ConfigUpdatedEvent& event);
    void onActionTriggered();
    static int languageIdOf(const QAction* action);

    QWidget* m_menu;
};

} // namespace operator_console_app_impl
