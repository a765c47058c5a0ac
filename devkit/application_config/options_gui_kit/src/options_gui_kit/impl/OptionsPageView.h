/*
 * Holds the page area and its row of buttons, and reports clicks as signals without acting on them
 * itself. OptionsWidgetImpl decides what they mean: OK saves if needed and closes, Cancel closes,
 * Apply saves and Revert reloads. In return it picks the page by name and sets the state of the
 * buttons.
 */
#pragma once

#include <QList>
#include <QWidget>

class MButton;
class OptionsPage;

namespace options_widget_impl {

class OptionsPageStackedWidget;

// The right-hand side of the options widget: the page shown, above the row
// of Revert, OK, Cancel and Apply.
class OptionsPageView : public QWidget
{
    Q_OBJECT

public:
    explicit OptionsPageView(QWidget* parent);

    void addOptionsPage(OptionsPage* page);
    OptionsPage* currentOptionsPage() const;
    QList<OptionsPage*> optionsPages() const;
    // An empty list lets OptionsWidgetImpl::closeOrAsk close without a question.
    QList<OptionsPage*> optionsPagesWithUnsavedChanges() const;
    void setCurrentOptionsPage(const QString& optionsPageName);
    void setButtonsVisible(bool isVisible);
    // Follows the window-modified flag of OptionsWidgetImpl, passed in by its updateControls.
    void setRevertAndApplyEnabled(bool isEnabled);
    void adjustAllPages();

    OptionsPageStackedWidget* stackedWidget() const { return m_stackedWidget; }
    MButton* revertButton() const { return m_revertButton; }
    MButton* okButton() const { return m_okButton; }
    MButton* cancelButton() const { return m_cancelButton; }
    MButton* applyButton() const { return m_applyButton; }

    QSize sizeHint() const override;

signals:
    void okButtonClicked();
    void cancelButtonClicked();
    void revertButtonClicked();
    void applyButtonClicked();

private:
    OptionsPageStackedWidget* m_stackedWidget;
    MButton* m_revertButton;
    MButton* m_okButton;
    MButton* m_cancelButton;
    MButton* m_applyButton;
};

} // namespace options_widget_impl
