/*
 * Wraps the blocked addresses view in a top-level window and ties it to the profile and the
 * operator's permissions. Size and open state are kept per profile under one shared key. The open
 * state is written when the exit action is triggered and read back once the event loop runs after
 * construction. The window is enabled or disabled as a whole whenever the operator's permissions
 * change.
 */
#include "access_restrictions_view/AccessRestrictionsDialog.h"

#include "access_restrictions_view/impl/AccessRestrictionsViewImpl.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewPhrases.h"

#include "global_actions/GlobalActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

namespace access_restrictions_dialog_cpp {

// Used for the window preferences as well as for saving and loading the open state; changing the
// result would orphan values already stored.
QString accessRestrictionsDialogSubKey()
{
    return StringUtil::shortClassNameFromFullMethodName(
        QStringLiteral("AccessRestrictionsDialog::AccessRestrictionsDialog"));
}

} // namespace access_restrictions_dialog_cpp

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent)
    : QDialog(parent)
    , m_viewContext(viewContext)
    , m_view(new access_restrictions_view_impl::AccessRestrictionsViewImpl(viewContext, nullptr))
{
    using namespace access_restrictions_dialog_cpp;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    new MPaletteWatcher(this);
    setWindowTitle(AccessRestrictionsViewPhrases::blockedIps());
    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(), accessRestrictionsDialogSubKey(), QSize(480, 600),
                            QSize(320, 480), this);
    connect(viewContext->globalActions()->exitAction(), &QAction::triggered, this,
            &AccessRestrictionsDialog::saveState);
    // Deferred until control returns to the event loop, so the show action is not triggered while
    // the dialog is still under construction.
    QTimer::singleShot(0, this, &AccessRestrictionsDialog::loadState);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view was created without a parent; adding it to the layout makes the dialog its parent
    // and owner.
    layout->addWidget(m_view);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
            updateEnabled();
    });
    // The event reports only later changes, so the initial state has to be set here.
    updateEnabled();
}

AccessRestrictionsDialog::~AccessRestrictionsDialog() = default;

void AccessRestrictionsDialog::saveState()
{
    using namespace access_restrictions_dialog_cpp;
    UiPrefs(m_viewContext->profile()->profileName(), accessRestrictionsDialogSubKey())
        .saveBool(QStringLiteral("isVisible"), isVisible());
}

void AccessRestrictionsDialog::loadState()
{
    using namespace access_restrictions_dialog_cpp;
    // With nothing stored the window stays closed. Reopening goes through the same action as a
    // user's request.
    if (UiPrefs(m_viewContext->profile()->profileName(), accessRestrictionsDialogSubKey())
            .loadBool(QStringLiteral("isVisible"), false))
        m_viewContext->mainWindowActions()->showAccessRestrictionsAction()->trigger();
}

void AccessRestrictionsDialog::updateEnabled()
{
    setEnabled(m_viewContext->model()->myOperatorPermissions()->canBlockVisitors());
}
