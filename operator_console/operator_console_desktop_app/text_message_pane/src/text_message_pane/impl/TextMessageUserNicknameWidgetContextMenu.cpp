/*
 * Looks the message up by its id when the menu is made, then uses the nickname found for both the
 * title and the copy action.
 */
#include "text_message_pane/impl/TextMessageUserNicknameWidgetContextMenu.h"

#include "text_message_pane/impl/TextMessagePanePhrases.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

#include <QApplication>
#include <QClipboard>

namespace text_message_pane_impl {

TextMessageUserNicknameWidgetContextMenu::TextMessageUserNicknameWidgetContextMenu(qint64 roomId,
                                                                                   ViewContext* viewContext,
                                                                                   qint64 textMessageId,
                                                                                   QWidget* parent)
    : MMenu(parent)
    , m_data(TextMessageWidgetData::create(viewContext, roomId, textMessageId))
{
    addTitle(m_data.m_originatorNickName);
    auto* action = new MAction(Glyphs::copyText(), TextMessagePanePhrases::copyNickname(), this);
    // The lambda holds its own copy of the name and has qApp as its context, so it never reaches
    // into the menu. What is copied is the nickname alone, without the time shown beside it.
    const QString nickName = m_data.m_originatorNickName;
    connect(action, &QAction::triggered, qApp,
            [nickName] { QApplication::clipboard()->setText(nickName, QClipboard::Clipboard); });
    addAction(action);
}

} // namespace text_message_pane_impl
