/*
 * Supplies the input pane's texts, each in six languages. The fixed phrases come back as
 * references to strings that live on, while the length notice is put together anew for each call
 * because it carries two numbers. The send phrase is taken from the phrases shared with other
 * views.
 */
#include "input_pane/impl/InputPanePhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace input_pane_impl {

// Forwards to the shared phrase, so a change of wording there shows up here as well.
const QString& InputPanePhrases::send()
{
    return ViewCommonsPhrases::send();
}

// The first argument names the struct and the second the member declared in the header. The
// language fields are designated initializers, which C++ accepts only in the order of their
// declaration, so a new text must keep the order de, en, fr, ru, vi, zh.
OC_PHRASE(InputPanePhrases, sendTheMessage, .de = "Nachricht senden", .en = "Send the message",
          .fr = "Envoyer le message", .ru = "Отправить сообщение", .vi = "Gửi tin nhắn", .zh = "发送消息")
OC_PHRASE(InputPanePhrases, invite, .de = "Einladen", .en = "Invite", .fr = "Inviter", .ru = "Пригласить", .vi = "Mời",
          .zh = "邀请")
OC_PHRASE(InputPanePhrases, waitingForServer, .de = "Warten auf den Server", .en = "Waiting for server",
          .fr = "En attente du serveur", .ru = "Ожидание сервера", .vi = "Đang chờ máy chủ", .zh = "正在等待服务器")
OC_PHRASE(InputPanePhrases, selectSmiley, .de = "Smiley auswählen", .en = "Select smiley", .fr = "Choisir un smiley",
          .ru = "Выбрать смайлик", .vi = "Chọn biểu tượng cảm xúc", .zh = "选择表情")
OC_PHRASE(InputPanePhrases, cancelEdit, .de = "Bearbeitung abbrechen", .en = "Cancel edit",
          .fr = "Annuler la modification", .ru = "Отменить редактирование", .vi = "Hủy chỉnh sửa", .zh = "取消编辑")

const QString& InputPanePhrases::messageNotSent()
{
    // Static because the caller gets a reference to the text: a local object would be gone when
    // the method returns.
    static const Tr tr(Tr::Texts{.de = "Ihre Nachricht wurde nicht gesendet. Sie steht wieder im Editor.",
                                 .en = "Your message was not sent. It is back in the editor.",
                                 .fr = "Votre message n'a pas été envoyé. Il est de retour dans l'éditeur.",
                                 .ru = "Ваше сообщение не отправлено. Оно снова в редакторе.",
                                 .vi = "Tin nhắn của bạn chưa được gửi. Nó đã trở lại trình soạn thảo.",
                                 .zh = "您的消息未发送，已放回编辑框。"});
    return tr.text();
}

// Both numbers are counts of characters, the actual length first and the permitted one second.
QString InputPanePhrases::messageTooLong(int length, int limit)
{
    static const Tr tr(Tr::Texts{.de = "Die Nachricht ist zu lang: %1 Zeichen, erlaubt sind höchstens %2.",
                                 .en = "The message is too long: %1 characters, at most %2 are allowed.",
                                 .fr = "Le message est trop long : %1 caractères, %2 au maximum sont autorisés.",
                                 .ru = "Сообщение слишком длинное: %1 симв., допускается не более %2.",
                                 .vi = "Tin nhắn quá dài: %1 ký tự, tối đa cho phép %2 ký tự.",
                                 .zh = "消息过长：%1 个字符，最多允许 %2 个字符。"});
    // Each arg() fills the lowest marker still left, so the length must come first: 5200 and 5000
    // give "5200 characters, at most 5000 are allowed".
    return tr.text().arg(length).arg(limit);
}

} // namespace input_pane_impl
