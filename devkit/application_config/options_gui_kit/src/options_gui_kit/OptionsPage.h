#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class OptionsWidget;
class Profile;
class RestoreDefaultsLabel;
class UiControlChangeWatcher;

// How the changes of a page reach the settings store (kept as a plain int).
struct ApplyChangesMode
{
    enum Value : int
    {
        // The options widget decides: at once while it is narrow (carousel),
        // otherwise by OK or Apply.
        Default = 0,
        // Every change is saved at once.
        Immediately = 1,
        // Changes are saved only by OK or Apply.
        OnOkOrApply = 2,
    };
};

// The base of every options page. A page edits one or a few settings
// sections of the profile the options widget edits: it builds its controls,
// fills them from the stored or the default values (load), writes them back
// (save), keeps dependent controls consistent (adjustControls) and reports
// through hasUnsavedChangesToggled whether it holds unsaved changes. The
// options widget decides when pages load and save; a page never saves by
// itself. Every subclass declares Q_OBJECT: pages are known by the class
// name their meta-object reports.
class OptionsPage : public QWidget
{
    Q_OBJECT

public:
    // The parent is the options widget unless another one is given.
    explicit OptionsPage(OptionsWidget* optionsWidget, QWidget* parent = nullptr);
    ~OptionsPage() override;

    // The profile being edited; null once it has been deleted.
    Profile* profile() const;
    OptionsWidget* optionsWidget() const { return m_optionsWidget; }

    void watch(QWidget* control);
    void watchControl(const QList<QWidget*>& controls);

    void setApplyChangesMode(int applyChangesMode) { m_applyChangesMode = applyChangesMode; }
    int applyChangesMode() const { return m_applyChangesMode; }
    void setIcon(const SvgIcon& icon) { m_icon = icon; }
    const SvgIcon& icon() const { return m_icon; }
    void setTitle(const QString& title) { m_title = title; }
    const QString& title() const { return m_title; }
    // The class name of the page, namespace included; fixed at the first call.
    const QString& name() const;

    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    bool isLoading() const { return m_isLoading; }

    // Shows or removes the "Default" link in the top right corner.
    void setRestoreDefaultsVisible(bool isVisible);
    RestoreDefaultsLabel* restoreDefaultsLabel() const;

    // Fills the controls from the profile's stored sections, or from the
    // sections' defaults; neither saves nor touches the unsaved flag.
    virtual void load(bool defaults) = 0;
    // Writes the sections the controls describe through the profile.
    virtual void save() = 0;

    // For the options widget.
    void beginLoad();
    void endLoad();
    void clearUnsavedChanges();
    void setHasUnsavedChanges(bool hasUnsavedChanges);

signals:
    void hasUnsavedChangesToggled();

public slots:
    // Enables, disables or refills dependent controls; nothing here.
    virtual void adjustControls();

protected slots:
    void onOptionChanged();

private:
    int m_applyChangesMode = ApplyChangesMode::Default;
    bool m_hasUnsavedChanges = false;
    bool m_isLoading = false;
    SvgIcon m_icon;
    QString m_title;
    mutable QString m_name;
    UiControlChangeWatcher* m_changeWatcher;
    QPointer<RestoreDefaultsLabel> m_restoreDefaultsLabel;
    OptionsWidget* m_optionsWidget;
};
