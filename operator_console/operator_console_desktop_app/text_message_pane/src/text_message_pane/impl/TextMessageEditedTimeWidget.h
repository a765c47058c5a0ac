#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include "qtaux_widgets_base/common/MLabel.h"

namespace text_message_pane_impl {

// The small, dim "edited: <time>" line under an edited message; hidden for
// a message that was never edited.
class TextMessageEditedTimeWidget : public MLabel
{
public:
    TextMessageEditedTimeWidget(const TextMessageWidgetData& data, QWidget* parent);

    void bind(const TextMessageWidgetData& data);

private:
    TextMessageWidgetData m_data;
};

} // namespace text_message_pane_impl
