#pragma once

#include "qtaux_widgets_middle/mmenu/MMenu.h"

namespace options_widget_impl {

// A notice over the options widget after a save: a text and "Got it",
// which closes it.
class OptionsNoticeBox : public MMenu
{
public:
    OptionsNoticeBox(const QString& text, QWidget* parent);
};

} // namespace options_widget_impl
