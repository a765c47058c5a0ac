/*
 * Gives an options page its watching of controls, its flag for unsaved changes and its optional
 * label for restoring defaults. A change seen by the watcher reaches onOptionChanged, which sets
 * the flag unless a load is running. Code that fills the controls must do so between beginLoad and
 * endLoad, or its values count as edits.
 */
#include "options_gui_kit/OptionsPage.h"

#include "options_gui_kit/OptionsWidget.h"
#include "options_gui_kit/impl/RestoreDefaultsLabel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_top/unsaved_changes/UiControlChangeWatcher.h"

OptionsPage::OptionsPage(OptionsWidget* optionsWidget, QWidget* parent)
    : QWidget(parent != nullptr ? parent : optionsWidget)
    , m_changeWatcher(new UiControlChangeWatcher(this))
    , m_optionsWidget(optionsWidget)
{
    connect(m_changeWatcher, &UiControlChangeWatcher::changed, this, &OptionsPage::onOptionChanged);
    const DpiInfo dpi(this);
    setContentsMargins(dpi.scaledMargins(10, 6, 6, 6));
    setRestoreDefaultsVisible(true);
}

OptionsPage::~OptionsPage()
{
    // While the page is still whole: the label gives its room back.
    delete m_restoreDefaultsLabel;
}

Profile* OptionsPage::profile() const
{
    return m_optionsWidget != nullptr ? m_optionsWidget->profile() : nullptr;
}

void OptionsPage::watch(QWidget* control)
{
    m_changeWatcher->watch(control);
}

void OptionsPage::watchControl(const QList<QWidget*>& controls)
{
    m_changeWatcher->watch(controls);
}

const QString& OptionsPage::name() const
{
    // Filled on first use and not in the constructor, where metaObject() would still report this
    // base class instead of the subclass.
    if (m_name.isEmpty())
        m_name = QString::fromLatin1(metaObject()->className());
    return m_name;
}

void OptionsPage::setRestoreDefaultsVisible(bool isVisible)
{
    if (isVisible) {
        if (m_restoreDefaultsLabel.isNull())
            m_restoreDefaultsLabel = new RestoreDefaultsLabel(this);
        return;
    }
    // The guarded pointer becomes null with the deletion, so a later call can make a new label.
    delete m_restoreDefaultsLabel;
}

RestoreDefaultsLabel* OptionsPage::restoreDefaultsLabel() const
{
    return m_restoreDefaultsLabel;
}

void OptionsPage::beginLoad()
{
    m_isLoading = true;
}

void OptionsPage::endLoad()
{
    m_isLoading = false;
    setHasUnsavedChanges(false);
}

void OptionsPage::clearUnsavedChanges()
{
    setHasUnsavedChanges(false);
}

void OptionsPage::setHasUnsavedChanges(bool hasUnsavedChanges)
{
    if (m_hasUnsavedChanges == hasUnsavedChanges)
        return;
    m_hasUnsavedChanges = hasUnsavedChanges;
    emit hasUnsavedChangesToggled();
}

void OptionsPage::adjustControls()
{
}

void OptionsPage::onOptionChanged()
{
    if (m_isLoading)
        return;
    // Runs before the flag is set, so receivers of the signal find the controls already adjusted.
    adjustControls();
    setHasUnsavedChanges(true);
}
