/*
 * Serves the profile manager's requests by passing them on: windows come from the registry, the
 * login text is put together from the profile's settings at each call, and the context menu is
 * asked for with a posted event. The registry is not owned and must outlive this object.
 */
#include "operator_console_app/impl/ProfileManagerNeedsImpl.h"

#include "operator_console_app/impl/AppShellPhrases.h"
#include "operator_console_app/impl/MainWindowRegistry.h"

#include "config/LoginConfig.h"
#include "main_window/MainWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace operator_console_app_impl {

ProfileManagerNeedsImpl::ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent)
    : ProfileManagerNeeds(parent)
    , m_registry(registry)
{
}

void ProfileManagerNeedsImpl::showProfileWindow(Profile* profile)
{
    // A window being deleted (closed a moment ago) stays hidden until it is
    // gone: showAndActivate leaves it alone.
    WidgetUtil::showAndActivate(m_registry->open(profile));
}

void ProfileManagerNeedsImpl::showContextMenuAtCursor()
{
    const QPoint globalPos = QCursor::pos(QGuiApplication::primaryScreen());
    // Null when no widget of this program lies under the cursor; the request is then dropped.
    QWidget* widget = QApplication::widgetAt(globalPos);
    if (widget == nullptr)
        return;
    // The event queue owns the event and deletes it after delivery, so it must be on the heap. The
    // widget handles it after this call has returned.
    QCoreApplication::postEvent(
        widget, new QContextMenuEvent(QContextMenuEvent::Mouse, widget->mapFromGlobal(globalPos), globalPos, Qt::NoModifier));
}

QString ProfileManagerNeedsImpl::loginInfo(Profile* profile)
{
    const LoginConfig& loginConfig = LoginConfig::getFrom(profile);
    const QString info = loginConfig.companyLogin() + QStringLiteral(" - ") + loginConfig.operatorLogin();
    // With only one login set, the separator stays: "alpha" without an operator gives "alpha - ".
    return info == QLatin1String(" - ") ? QString() : info;
}

QString ProfileManagerNeedsImpl::newProfileHint()
{
    return AppShellPhrases::newProfileHint();
}

} // namespace operator_console_app_impl
