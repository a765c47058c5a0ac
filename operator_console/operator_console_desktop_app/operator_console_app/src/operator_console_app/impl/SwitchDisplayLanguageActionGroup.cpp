/*
 * Offers the display languages as menu entries and keeps the check mark on the stored one. A click
 * only stores the language; the mark moves when the config's update signal comes back through
 * onConfigUpdated to updateCheckedAction. It thus follows a change made elsewhere in the same way.
 */
#include "operator_console_app/impl/SwitchDisplayLanguageActionGroup.h"

#include "config/CommonConfig.h"
#include "config/Config.h"
#include "config/RegionalConfig.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace operator_console_app_impl {

namespace switch_display_language_action_group_cpp {
    const char* const kLanguageIdProperty = "LanguageId";
}

SwitchDisplayLanguageActionGroup::SwitchDisplayLanguageActionGroup(QWidget* menu)
    : QActionGroup(menu)
    , m_menu(menu)
{
    using switch_display_language_action_group_cpp::kLanguageIdProperty;
    for (Tr::LanguageId languageId : RegionalConfig::availableDisplayLanguages()) {
        auto* action = new QAction(Tr::toLanguageName(languageId), m_menu);
        m_menu->addAction(action);
        // The id travels with the action, so that languageIdOf can tell later which language an
        // entry stands for.
        action->setProperty(kLanguageIdProperty, int(languageId));
        connect(action, &QAction::triggered, this, &SwitchDisplayLanguageActionGroup::onActionTriggered);
        // The menu shows the action, while the group makes it exclusive and lists it in actions().
        addAction(action);
    }
    connect(Config::instance(), &ApplicationConfig::configUpdated, this,
            &SwitchDisplayLanguageActionGroup::onConfigUpdated);
    updateCheckedAction();
}

void SwitchDisplayLanguageActionGroup::updateCheckedAction()
{
    const int stored = CommonConfig::getFrom(Config::instance()).displayLanguage();
    for (QAction* action : actions()) {
        const bool isStored = languageIdOf(action) == stored;
        // Only the stored entry is checkable, so a click on another one does not mark it by
        // itself. This must precede setChecked, which has no effect on an action that is not
        // checkable.
        action->setCheckable(isStored);
        action->setChecked(isStored);
    }
}

void SwitchDisplayLanguageActionGroup::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    // Updates that leave the display language as it was do not touch the entries.
    if (CommonConfig::getFrom(event.oldConfigSections()).displayLanguage()
        != CommonConfig::getFrom(event.newConfigSections()).displayLanguage())
        updateCheckedAction();
}

void SwitchDisplayLanguageActionGroup::onActionTriggered()
{
    // sender() is null when the slot was not called through a signal; nothing is stored then.
    const auto* action = qobject_cast<const QAction*>(sender());
    if (action == nullptr)
        return;
    // Starts from the stored settings, so that only the display language is changed in what is
    // saved back.
    CommonConfig commonConfig = CommonConfig::getFrom(Config::instance());
    commonConfig.setDisplayLanguage(Tr::LanguageId(languageIdOf(action)));
    commonConfig.saveTo(Config::instance());
}

int SwitchDisplayLanguageActionGroup::languageIdOf(const QAction* action)
{
    return action->property(switch_display_language_action_group_cpp::kLanguageIdProperty).toInt();
}

} // namespace operator_console_app_impl
