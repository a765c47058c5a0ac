/*
 * Builds the canned responses window around one splitter widget, which supplies the content, the
 * window title and the signals. The constructor wires those signals first, then sets up the stored
 * geometry, and lastly hooks visibility to the profile's UI preferences. saveState() writes the
 * flag on exit and loadState() reads it back under the same sub key.
 */
#include "canned_responses_dialog/CannedResponsesDialog.h"

#include "canned_responses_dialog/impl/CannedResponsesSplitter.h"

#include "global_actions/GlobalActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"

#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

namespace canned_responses_dialog_cpp {

const QString kDialogSubKey = QStringLiteral("CannedResponsesDialog");

} // namespace canned_responses_dialog_cpp

// The QDialog gets no parent, so Qt's parent ownership will not delete it; paletteSource serves
// only as the source of the palette.
CannedResponsesDialog::CannedResponsesDialog(ViewContext* viewContext, QWidget* paletteSource)
    : QDialog(nullptr)
    , m_viewContext(viewContext)
{
    using namespace canned_responses_dialog_cpp;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    new MPaletteWatcher(MPalette::fromObject(paletteSource), this);
    m_splitter = new canned_responses_dialog_impl::CannedResponsesSplitter(viewContext, this);
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::insertCannedResponseTextRequested, this,
            &CannedResponsesDialog::insertCannedResponseTextRequested);
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::cannedResponseItemActionPerformed,
            this, &CannedResponsesDialog::cannedResponseItemActionPerformed);
    // Connected after the forwarding above: Qt calls slots in connection order, so listeners hear
    // of the action before the window closes.
    connect(m_splitter, &canned_responses_dialog_impl::CannedResponsesSplitter::cannedResponseItemActionPerformed,
            this, &QWidget::close);
    connect(m_splitter, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // windowTitleChanged reports later changes only, so the title the splitter already has is
    // copied once by hand.
    setWindowTitle(m_splitter->windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter);
    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(), kDialogSubKey, QSize(480, 600), QSize(320, 480),
                            this);
    connect(viewContext->globalActions()->exitAction(), &QAction::triggered, this, &CannedResponsesDialog::saveState);
    // A zero timer runs loadState() from the event loop, after the constructor has returned, so
    // the action is not triggered on a half-built dialog.
    QTimer::singleShot(0, this, &CannedResponsesDialog::loadState);
}

CannedResponsesDialog::~CannedResponsesDialog() = default;

void CannedResponsesDialog::saveState()
{
    using namespace canned_responses_dialog_cpp;
    UiPrefs(m_viewContext->profile()->profileName(), kDialogSubKey).saveBool(QStringLiteral("isVisible"), isVisible());
}

// Reopens through the main window's action instead of calling show() here. With no stored flag the
// default false leaves the window closed.
void CannedResponsesDialog::loadState()
{
    using namespace canned_responses_dialog_cpp;
    if (UiPrefs(m_viewContext->profile()->profileName(), kDialogSubKey).loadBool(QStringLiteral("isVisible"), false))
        m_viewContext->mainWindowActions()->showCannedResponsesAction()->trigger();
}
