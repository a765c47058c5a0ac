#pragma once

#include "text_message_pane/impl/TextMessageWidgetData.h"

#include "qtaux_widgets_middle/mmenu/MMenu.h"

class ViewContext;

namespace text_message_pane_impl {

// The nickname line's menu: titled with the nickname as the model holds it
// now, with one entry that copies it.
class TextMessageUserNicknameWidgetContextMenu : public MMenu
{
public:
    TextMessageUserNicknameWidgetContextMenu(qint64 roomId, ViewContext* viewContext, qint64 textMessageId,
                                             QWidget* parent);

private:
    TextMessageWidgetData m_data;
};

} // namespace text_message_pane_impl
