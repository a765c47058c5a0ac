#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;
class ZoomAndFontWidget;

namespace options_dialog_impl {

// The "Message Pane" page: the transcript's zoom and font, its chat layout
// and whether new rooms show image previews, from the profile's message
// pane section.
class TextMessagePaneOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit TextMessagePaneOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    ZoomAndFontWidget* zoomAndFontWidget() const { return m_zoomAndFontWidget; }
    MCheckBox* leftAlignedRadio() const { return m_leftAlignedRadio; }
    MCheckBox* leftRightAlignedRadio() const { return m_leftRightAlignedRadio; }
    MCheckBox* showPreviewsRadio() const { return m_showPreviewsRadio; }
    MCheckBox* hidePreviewsRadio() const { return m_hidePreviewsRadio; }

private:
    ZoomAndFontWidget* m_zoomAndFontWidget;
    MCheckBox* m_leftAlignedRadio;
    MCheckBox* m_leftRightAlignedRadio;
    MCheckBox* m_showPreviewsRadio;
    MCheckBox* m_hidePreviewsRadio;
};

} // namespace options_dialog_impl
