#include "input_pane/impl/InputPanePhrases.h"

#include "internationalization/Tr.h"

namespace input_pane_impl {

#define INPUT_PANE_PHRASE(name, de, en, fr, ru, vi, zh)                                                         \
    const QString& InputPanePhrases::name()                                                                    \
    {                                                                                                          \
        static const Tr tr(                                                                                    \
            {{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, {Tr::Vietnamese, vi}, \
             {Tr::Chinese, zh}});                                                                              \
        return tr.text();                                                                                      \
    }

INPUT_PANE_PHRASE(send, "Senden", "Send", "Envoyer", "Отправить", "Gửi", "发送")
INPUT_PANE_PHRASE(sendTheMessage, "Nachricht senden", "Send the message", "Envoyer le message",
                  "Отправить сообщение", "Gửi tin nhắn", "发送消息")
INPUT_PANE_PHRASE(invite, "Einladen", "Invite", "Inviter", "Пригласить", "Mời", "邀请")
INPUT_PANE_PHRASE(waitingForServer, "Warten auf den Server", "Waiting for server", "En attente du serveur",
                  "Ожидание сервера", "Đang chờ máy chủ", "正在等待服务器")
INPUT_PANE_PHRASE(selectSmiley, "Smiley auswählen", "Select smiley", "Choisir un smiley", "Выбрать смайлик",
                  "Chọn biểu tượng cảm xúc", "选择表情")
INPUT_PANE_PHRASE(cancelEdit, "Bearbeitung abbrechen", "Cancel edit", "Annuler la modification",
                  "Отменить редактирование", "Hủy chỉnh sửa", "取消编辑")

QString InputPanePhrases::messageTooLong(int length, int limit)
{
    static const Tr tr({{Tr::German, "Die Nachricht ist zu lang: %1 Zeichen, erlaubt sind höchstens %2."},
                        {Tr::English, "The message is too long: %1 characters, at most %2 are allowed."},
                        {Tr::French, "Le message est trop long : %1 caractères, %2 au maximum sont autorisés."},
                        {Tr::Russian, "Сообщение слишком длинное: %1 симв., допускается не более %2."},
                        {Tr::Vietnamese, "Tin nhắn quá dài: %1 ký tự, tối đa cho phép %2 ký tự."},
                        {Tr::Chinese, "消息过长：%1 个字符，最多允许 %2 个字符。"}});
    return tr.text().arg(length).arg(limit);
}

} // namespace input_pane_impl
