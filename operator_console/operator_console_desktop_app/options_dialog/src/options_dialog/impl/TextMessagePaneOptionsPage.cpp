/*
 * Edits the transcript's settings through one zoom and font widget and two pairs of radio buttons,
 * each pair standing for a single boolean. load() checks one radio of each pair and leaves
 * clearing the other to their mutual exclusion, which depends on how the constructor groups them.
 * save() reads just the first radio of each pair and takes the second as its opposite.
 */
#include "options_dialog/impl/TextMessagePaneOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "config/TextMessagePaneConfig.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

TextMessagePaneOptionsPage::TextMessagePaneOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
    , m_zoomAndFontWidget(new ZoomAndFontWidget(this))
    , m_leftAlignedRadio(new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::leftAlignedChatLayout(), this))
    , m_leftRightAlignedRadio(
          new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::leftRightAlignedChatLayout(), this))
    , m_showPreviewsRadio(
          new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::showImagePreviewsByDefault(), this))
    , m_hidePreviewsRadio(
          new MCheckBox(MCheckBox::RadioButton, OptionsDialogPhrases::hideImagePreviewsByDefault(), this))
{
    setTitle(OptionsDialogPhrases::messagePane());
    setIcon(OptionsDialogIcons::instance().m_textMessagePaneIcon);

    // Each pair excludes itself only: the radios of one group box share a parent.
    QVBoxLayout* layout = PageLayout::create(this);
    layout->addWidget(PageLayout::createGroupBox(OptionsDialogPhrases::zoomAndFont(), this, {m_zoomAndFontWidget}));
    // Putting both pairs into one group box would make all four radios exclude each other, so
    // picking a layout would clear the choice about previews.
    layout->addWidget(PageLayout::createGroupBox(OptionsDialogPhrases::chatLayout(), this,
                                                 {m_leftAlignedRadio, m_leftRightAlignedRadio}));
    layout->addWidget(PageLayout::createGroupBox(
        OptionsDialogPhrases::imagePreviews(), this,
        {m_showPreviewsRadio, m_hidePreviewsRadio, new MLabel(OptionsDialogPhrases::imagePreviewsPerRoom(), this)}));
    layout->addStretch();

    connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this, &TextMessagePaneOptionsPage::onOptionChanged);
    // Picking the other radio of a pair toggles both of them, so onOptionChanged may run twice for
    // one click and has to tolerate that.
    for (MCheckBox* radio : {m_leftAlignedRadio, m_leftRightAlignedRadio, m_showPreviewsRadio, m_hidePreviewsRadio})
        connect(radio, &MCheckBox::toggled, this, &TextMessagePaneOptionsPage::onOptionChanged);
}

// With useLeftAlignedChatLayout true the left-aligned radio is checked, with false the left-right
// one. The unwanted radio is never unchecked directly: in an exclusive group, calling
// setChecked(false) on the checked button would not move the choice to its partner.
void TextMessagePaneOptionsPage::load(bool defaults)
{
    const TextMessagePaneConfig& config =
        defaults ? TextMessagePaneConfig::getDefault() : TextMessagePaneConfig::getFrom(profile());
    m_zoomAndFontWidget->setZoom(config.zoomPercent());
    m_zoomAndFontWidget->setFontFamily(config.fontFamily());
    (config.useLeftAlignedChatLayout() ? m_leftAlignedRadio : m_leftRightAlignedRadio)->setChecked(true);
    (config.showImagePreviewsByDefault() ? m_showPreviewsRadio : m_hidePreviewsRadio)->setChecked(true);
}

void TextMessagePaneOptionsPage::save()
{
    // Written from the controls alone, without reading the stored section first; a new setting of
    // this section needs its own line here.
    TextMessagePaneConfig config;
    config.setZoomPercent(m_zoomAndFontWidget->zoom());
    config.setFontFamily(m_zoomAndFontWidget->fontFamily());
    // One isChecked() per pair is enough because load() has left exactly one radio checked. The
    // left-right choice is saved as false here, and hidden previews as false below.
    config.setUseLeftAlignedChatLayout(m_leftAlignedRadio->isChecked());
    config.setShowImagePreviewsByDefault(m_showPreviewsRadio->isChecked());
    config.saveTo(profile());
}

} // namespace options_dialog_impl
