#pragma once

#include "options_gui_kit/impl/OptionsNoticeBox.h"

namespace options_widget_impl {

// The notice that a saved change takes effect only after a restart; "Got it"
// closes it, and its end clears the settings store's restart flag.
class AppRestartRequiredBox : public OptionsNoticeBox
{
public:
    explicit AppRestartRequiredBox(QWidget* parent);
    ~AppRestartRequiredBox() override;

    static QString noticeText();
};

} // namespace options_widget_impl
