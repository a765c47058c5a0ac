#pragma once

#include "options_gui_kit/impl/OptionsNoticeBox.h"

namespace options_widget_impl {

// The notice that a save did not reach the settings store: the changes stay
// in effect until the program ends, and a later save writes them again.
// "Got it" closes it.
class SaveFailedBox : public OptionsNoticeBox
{
public:
    explicit SaveFailedBox(QWidget* parent);

    static QString noticeText();
};

} // namespace options_widget_impl
