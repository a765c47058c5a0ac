#pragma once

#include "options_gui_kit/OptionsPage.h"

class EnterKeyBehaviorWidget;
class ZoomAndFontWidget;

namespace options_dialog_impl {

// The "Input Area" page: what Enter does in the message editor, and the
// editor's zoom and font, from the profile's message editor section.
class TextMessageEditorOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit TextMessageEditorOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    EnterKeyBehaviorWidget* enterKeyBehaviorWidget() const { return m_enterKeyBehaviorWidget; }
    ZoomAndFontWidget* zoomAndFontWidget() const { return m_zoomAndFontWidget; }

private:
    EnterKeyBehaviorWidget* m_enterKeyBehaviorWidget;
    ZoomAndFontWidget* m_zoomAndFontWidget;
};

} // namespace options_dialog_impl
