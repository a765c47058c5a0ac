/*
 * Gives Tr the stored language at construction and answers a later change with a dialog instead of
 * switching at once. The dialog receives this manager, whose applyStoredDisplayLanguage reads the
 * configuration again, so the language applied is the one stored at that moment, not the one from
 * the event that opened the dialog.
 */
#include "operator_console_app/impl/DisplayLanguageManager.h"

#include "operator_console_app/impl/RestartForNewDisplayLanguageDialog.h"

#include "config/CommonConfig.h"
#include "config/Config.h"
#include "options_dialog/OptionsDialog.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include <QApplication>
#include <QPointer>

namespace operator_console_app_impl {

DisplayLanguageManager::DisplayLanguageManager(QObject* parent)
    : QObject(parent)
{
    Tr::setLanguage(CommonConfig::getFrom(Config::instance()).displayLanguage());
    connect(Config::instance(), &ApplicationConfig::configUpdated, this, &DisplayLanguageManager::onConfigUpdated);
}

void DisplayLanguageManager::applyStoredDisplayLanguage()
{
    Tr::setLanguage(CommonConfig::getFrom(Config::instance()).displayLanguage());
    OptionsDialog::destroyInstance();
    emit displayLanguageSwitched();
}

void DisplayLanguageManager::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (CommonConfig::getFrom(event.oldConfigSections()).displayLanguage()
        == CommonConfig::getFrom(event.newConfigSections()).displayLanguage())
        return;
    QWidget* parent = QApplication::activeWindow();
    // With no active window there is nothing to put the dialog over, so none is offered and the
    // running language stays.
    if (parent == nullptr)
        return;
    const ToolWidgetKey key(StringUtil::fullClassNameFromFullMethodName(
                                QStringLiteral("operator_console_app_impl::DisplayLanguageManager::onConfigUpdated")),
                            QString(), QString());
    // The guarded pointer turns null if the manager is destroyed first.
    QPointer<DisplayLanguageManager> manager(this);
    ToolWidget::popup([parent, manager] { return new RestartForNewDisplayLanguageDialog(manager, parent); }, parent,
                      key);
}

} // namespace operator_console_app_impl
