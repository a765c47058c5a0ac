/*
 * Moves the message editor's settings between the profile and two widgets. load() fills the
 * widgets from the defaults or from the profile, save() writes their values back, and either
 * widget's changed signal goes to the inherited onOptionChanged. Loading the defaults leaves the
 * profile as it is until save() runs.
 */
#include "options_dialog/impl/TextMessageEditorOptionsPage.h"

#include "options_dialog/impl/OptionsDialogIcons.h"
#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/PageLayout.h"

#include "text_message_editor_core/EnterKeyBehavior.h"
#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"
#include "config/TextMessageEditorConfig.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

TextMessageEditorOptionsPage::TextMessageEditorOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    setTitle(OptionsDialogPhrases::inputArea());
    setIcon(OptionsDialogIcons::instance().m_messageInputAreaIcon);
    // Both widgets must exist before the group boxes below take them and before their signals are
    // connected.
    m_enterKeyBehaviorWidget = new EnterKeyBehaviorWidget(this);
    m_zoomAndFontWidget = new ZoomAndFontWidget(this);

    QVBoxLayout* layout = PageLayout::create(this);
    layout->addWidget(
        PageLayout::createGroupBox(OptionsDialogPhrases::enterKeyBehavior(), this, {m_enterKeyBehaviorWidget}));
    layout->addWidget(PageLayout::createGroupBox(OptionsDialogPhrases::zoomAndFont(), this, {m_zoomAndFontWidget}));
    layout->addStretch();

    connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this, &TextMessageEditorOptionsPage::onOptionChanged);
    connect(m_enterKeyBehaviorWidget, &EnterKeyBehaviorWidget::changed, this,
            &TextMessageEditorOptionsPage::onOptionChanged);
}

void TextMessageEditorOptionsPage::load(bool defaults)
{
    const TextMessageEditorConfig& config =
        defaults ? TextMessageEditorConfig::getDefault() : TextMessageEditorConfig::getFrom(profile());
    // The config holds the behavior as an int; fromInt() here and toInt() in save() have to stay a
    // matching pair.
    m_enterKeyBehaviorWidget->setValue(EnterKeyBehavior::fromInt(config.enterKeyBehavior()));
    m_zoomAndFontWidget->setZoom(config.zoomPercent());
    m_zoomAndFontWidget->setFontFamily(config.fontFamily());
}

void TextMessageEditorOptionsPage::save()
{
    // Starts from a fresh config, not from the profile's stored one, so a setting later added to
    // this section has to be copied here to survive a save.
    TextMessageEditorConfig config;
    config.setEnterKeyBehavior(m_enterKeyBehaviorWidget->value().toInt());
    config.setZoomPercent(m_zoomAndFontWidget->zoom());
    config.setFontFamily(m_zoomAndFontWidget->fontFamily());
    config.saveTo(profile());
}

} // namespace options_dialog_impl
