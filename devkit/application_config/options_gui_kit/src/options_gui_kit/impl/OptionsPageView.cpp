/*
 * Lays out the page stack above a row of Revert, OK, Cancel and Apply buttons. It does no saving
 * or reverting: clicks are passed on as signals of the view, for its owner to act on. Calls about
 * pages go down to the stack, which holds them, and the view adds the filter for unsaved changes
 * and the adjustment of all pages at once. Visibility and enabled state of the buttons are set
 * from outside too.
 */
#include "options_gui_kit/impl/OptionsPageView.h"

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/impl/OptionsPageStackedWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/layout/HSpacerItem.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_widget_impl {

OptionsPageView::OptionsPageView(QWidget* parent)
    : QWidget(parent)
    , m_stackedWidget(new OptionsPageStackedWidget(this))
    , m_revertButton(new MButton(Glyphs::undo(), this))
    , m_okButton(new MButton(CommonPhrases::ok(), this))
    , m_cancelButton(new MButton(CommonPhrases::cancel(), this))
    , m_applyButton(new MButton(CommonPhrases::apply(), this))
{
    // The button is made with a glyph instead of a phrase, so the tooltip supplies the wording.
    m_revertButton->setToolTip(CommonPhrases::revert());
    for (MButton* button : {m_revertButton, m_okButton, m_cancelButton, m_applyButton})
        button->setButtonStyle(MButtonStyleBase::instance());
    // Each call puts its second widget right after its first in the focus chain, so the order of
    // these calls matters.
    setTabOrder(m_revertButton, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_applyButton);
    // Puts Revert behind Apply, so the keyboard reaches it after OK, Cancel and Apply although it
    // stands leftmost.
    setTabOrder(m_applyButton, m_revertButton);

    connect(m_okButton, &QAbstractButton::clicked, this, &OptionsPageView::okButtonClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &OptionsPageView::cancelButtonClicked);
    connect(m_revertButton, &QAbstractButton::clicked, this, &OptionsPageView::revertButtonClicked);
    connect(m_applyButton, &QAbstractButton::clicked, this, &OptionsPageView::applyButtonClicked);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stackedWidget);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(dpi.scaledMargins(0, 8, 0, 8));
    buttons->setSpacing(0);
    const int gap = dpi.scaledX(12);
    // The layout's own spacing is zero, so the gaps are explicit items, which also stand before
    // the first button and after the last.
    buttons->addItem(new HSpacerItem(gap, buttons));
    buttons->addWidget(m_revertButton);
    // The stretch takes the spare width: Revert stays on the left, the other three on the right.
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addItem(new HSpacerItem(gap, buttons));
    buttons->addWidget(m_cancelButton);
    buttons->addItem(new HSpacerItem(gap, buttons));
    buttons->addWidget(m_applyButton);
    buttons->addItem(new HSpacerItem(gap, buttons));
    layout->addLayout(buttons);
}

void OptionsPageView::addOptionsPage(OptionsPage* page)
{
    m_stackedWidget->addOptionsPage(page);
}

OptionsPage* OptionsPageView::currentOptionsPage() const
{
    return m_stackedWidget->currentOptionsPage();
}

QList<OptionsPage*> OptionsPageView::optionsPages() const
{
    return m_stackedWidget->optionsPages();
}

QList<OptionsPage*> OptionsPageView::optionsPagesWithUnsavedChanges() const
{
    QList<OptionsPage*> pages;
    for (OptionsPage* page : optionsPages()) {
        // The result keeps the order of the stack and is empty when no page holds unsaved changes.
        if (page->hasUnsavedChanges())
            pages.append(page);
    }
    return pages;
}

void OptionsPageView::setCurrentOptionsPage(const QString& optionsPageName)
{
    m_stackedWidget->setCurrentOptionsPage(optionsPageName);
}

void OptionsPageView::setButtonsVisible(bool isVisible)
{
    for (MButton* button : {m_revertButton, m_okButton, m_cancelButton, m_applyButton})
        button->setVisible(isVisible);
}

void OptionsPageView::setRevertAndApplyEnabled(bool isEnabled)
{
    // OK and Cancel are left untouched, since they also serve to leave the options when nothing
    // has changed.
    m_revertButton->setEnabled(isEnabled);
    m_applyButton->setEnabled(isEnabled);
}

void OptionsPageView::adjustAllPages()
{
    // Runs over the hidden pages too, not just the one shown.
    for (OptionsPage* page : optionsPages())
        page->adjustControls();
}

QSize OptionsPageView::sizeHint() const
{
    // The hint covers the largest page extents; the button row is not added to it.
    return m_stackedWidget->sizeHint();
}

} // namespace options_widget_impl
