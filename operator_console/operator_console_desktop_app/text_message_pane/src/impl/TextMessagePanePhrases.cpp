/*
 * Holds the pane's user-visible texts in six languages. One macro turns each table entry into an
 * accessor, and the accessors are called without an object, as in TextMessagePanePhrases::yes().
 * An accessor builds its translations on the first call and keeps them for the rest of the
 * program, while the choice of language is left to Tr::text() on each call. To add a phrase, add
 * an entry here and a matching declaration in the class. The macro is undefined after the last
 * entry, so entries must stand before that point.
 */
#include "impl/TextMessagePanePhrases.h"

#include "internationalization/Tr.h"

namespace text_message_pane_impl {

// The translations are matched to languages by position alone: English, Russian, Chinese, German,
// French, Vietnamese. Two swapped texts would still compile and show up under the wrong language,
// while a missing one fails to compile. The function-local static is initialized on first use,
// once even with several threads, which avoids any dependence on the order in which static objects
// of different source files are set up. The accessor returns a reference, so the Tr object has to
// outlive the call, and its static lifetime provides that.
#define TEXT_MESSAGE_PANE_PHRASE(name, en, ru, zh, de, fr, vi)                                                    \
    const QString& TextMessagePanePhrases::name()                                                                  \
    {                                                                                                              \
        static const Tr tr({{Tr::English, en}, {Tr::Russian, ru}, {Tr::Chinese, zh}, {Tr::German, de},             \
                            {Tr::French, fr}, {Tr::Vietnamese, vi}});                                              \
        return tr.text();                                                                                          \
    }

// Entries with %1 leave a place for the caller to fill, for example through QString::arg(): "%1 is
// typing..." with Anna gives "Anna is typing...". Each translation of such an entry must keep the
// %1. The singular and plural typing texts are separate entries although Chinese and Vietnamese
// use the same words for both. Long texts are split into adjacent literals, which the compiler
// joins without a space, so the space belongs inside the quotes. The deletion question and its
// warning are inserted into HTML by the confirmation dialog, so they must remain valid there.
TEXT_MESSAGE_PANE_PHRASE(isTyping, "%1 is typing...", "%1 печатает...", "%1 正在输入...", "%1 schreibt...",
                         "%1 est en train d'écrire...", "%1 đang nhập...")
TEXT_MESSAGE_PANE_PHRASE(areTyping, "%1 are typing...", "%1 печатают...", "%1 正在输入...", "%1 schreiben...",
                         "%1 sont en train d'écrire...", "%1 đang nhập...")
TEXT_MESSAGE_PANE_PHRASE(openLink, "Open link", "Открыть ссылку", "打开链接", "Link öffnen", "Ouvrir le lien",
                         "Mở liên kết")
TEXT_MESSAGE_PANE_PHRASE(copyLinkAddress, "Copy link address", "Копировать адрес ссылки", "复制链接地址",
                         "Linkadresse kopieren", "Copier l'adresse du lien", "Sao chép địa chỉ liên kết")
TEXT_MESSAGE_PANE_PHRASE(copyImage, "Copy image", "Копировать изображение", "复制图片", "Bild kopieren",
                         "Copier l'image", "Sao chép hình ảnh")
TEXT_MESSAGE_PANE_PHRASE(saveImageAs, "Save image as...", "Сохранить изображение как...", "图片另存为...",
                         "Bild speichern unter...", "Enregistrer l'image sous...", "Lưu hình ảnh thành...")
TEXT_MESSAGE_PANE_PHRASE(copyMessageText, "Copy message text", "Копировать текст сообщения", "复制消息文本",
                         "Nachrichtentext kopieren", "Copier le texte du message", "Sao chép nội dung tin nhắn")
TEXT_MESSAGE_PANE_PHRASE(copyChatText, "Copy chat text", "Копировать текст чата", "复制聊天文本",
                         "Chattext kopieren", "Copier le texte de la discussion",
                         "Sao chép nội dung cuộc trò chuyện")
TEXT_MESSAGE_PANE_PHRASE(copySelection, "Copy selection", "Копировать выделенное", "复制所选内容",
                         "Auswahl kopieren", "Copier la sélection", "Sao chép phần đã chọn")
TEXT_MESSAGE_PANE_PHRASE(saveThisMessageAsCannedResponse, "Save this message as canned response",
                         "Сохранить это сообщение как шаблон ответа", "将此消息保存为快捷回复",
                         "Diese Nachricht als Textbaustein speichern",
                         "Enregistrer ce message comme réponse prédéfinie", "Lưu tin nhắn này thành câu trả lời mẫu")
TEXT_MESSAGE_PANE_PHRASE(editMessage, "Edit message", "Редактировать сообщение", "编辑消息", "Nachricht bearbeiten",
                         "Modifier le message", "Sửa tin nhắn")
TEXT_MESSAGE_PANE_PHRASE(deleteThisMessage, "Delete this message", "Удалить это сообщение", "删除此消息",
                         "Diese Nachricht löschen", "Supprimer ce message", "Xóa tin nhắn này")
TEXT_MESSAGE_PANE_PHRASE(optionDisabledByAccountAdmin,
                         "This option is currently disabled for you and can be enabled by the account admin",
                         "Эта функция сейчас для вас отключена, её может включить администратор учётной записи",
                         "此选项目前已对您禁用，可由账户管理员启用",
                         "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert "
                         "werden",
                         "Cette option est actuellement désactivée pour vous et peut être activée par "
                         "l'administrateur du compte",
                         "Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật")
TEXT_MESSAGE_PANE_PHRASE(messageDeletionConfirmation, "Message deletion confirmation",
                         "Подтверждение удаления сообщения", "确认删除消息", "Löschen der Nachricht bestätigen",
                         "Confirmation de la suppression du message", "Xác nhận xóa tin nhắn")
TEXT_MESSAGE_PANE_PHRASE(messageWillBePermanentlyDeleted,
                         "The message will be permanently deleted for all chat participants.",
                         "Сообщение будет безвозвратно удалено для всех участников чата.",
                         "该消息将为所有聊天参与者永久删除。",
                         "Die Nachricht wird für alle Chatteilnehmer endgültig gelöscht.",
                         "Le message sera définitivement supprimé pour tous les participants de la discussion.",
                         "Tin nhắn sẽ bị xóa vĩnh viễn đối với tất cả người tham gia cuộc trò chuyện.")
TEXT_MESSAGE_PANE_PHRASE(proceed, "Proceed?", "Продолжить?", "是否继续？", "Fortfahren?", "Continuer ?",
                         "Tiếp tục?")
TEXT_MESSAGE_PANE_PHRASE(yes, "Yes", "Да", "是", "Ja", "Oui", "Có")
TEXT_MESSAGE_PANE_PHRASE(no, "No", "Нет", "否", "Nein", "Non", "Không")
TEXT_MESSAGE_PANE_PHRASE(imageCouldNotBeSaved, "The image could not be saved to \"%1\".",
                         "Не удалось сохранить изображение в «%1».", "无法将图片保存到“%1”。",
                         "Das Bild konnte nicht unter „%1“ gespeichert werden.",
                         "Impossible d'enregistrer l'image dans « %1 ».", "Không thể lưu hình ảnh vào \"%1\".")
TEXT_MESSAGE_PANE_PHRASE(copyNickname, "Copy Nickname", "Копировать никнейм", "复制昵称", "Nickname kopieren",
                         "Copier le pseudo", "Sao chép biệt danh")

#undef TEXT_MESSAGE_PANE_PHRASE

} // namespace text_message_pane_impl
