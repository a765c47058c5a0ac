/*
 * Supplies the texts of the message pane, each in six languages: menu entries, the deletion
 * dialog, the typing notice and a save error. An entry pairs the class and a phrase name with its
 * translations, and the name has to match a static function declared in the header, so a new
 * phrase needs both a declaration there and an entry here. Callers get a constant reference to a
 * QString and fill in a placeholder themselves where the text has one.
 */
#include "text_message_pane/impl/TextMessagePanePhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace text_message_pane_impl {

// "%1" is a placeholder in the manner of QString::arg: with "Anna" the English text becomes "Anna
// is typing...". It has to stay in every translation of a phrase that has it, or the inserted
// value is lost in that language, but it may stand anywhere in the sentence. Singular and plural
// are phrases of their own because the verb changes in some of the languages. The languages keep
// one order throughout (de, en, fr, ru, vi, zh), as designated initializers must follow the order
// of declaration. Long texts are split into adjacent literals, which join without a space, so the
// first part ends with one.
OC_PHRASE(TextMessagePanePhrases, isTyping, .de = "%1 schreibt...", .en = "%1 is typing...",
          .fr = "%1 est en train d'écrire...", .ru = "%1 печатает...", .vi = "%1 đang nhập...", .zh = "%1 正在输入...")
OC_PHRASE(TextMessagePanePhrases, areTyping, .de = "%1 schreiben...", .en = "%1 are typing...",
          .fr = "%1 sont en train d'écrire...", .ru = "%1 печатают...", .vi = "%1 đang nhập...", .zh = "%1 正在输入...")
OC_PHRASE(TextMessagePanePhrases, openLink, .de = "Link öffnen", .en = "Open link", .fr = "Ouvrir le lien",
          .ru = "Открыть ссылку", .vi = "Mở liên kết", .zh = "打开链接")
OC_PHRASE(TextMessagePanePhrases, copyLinkAddress, .de = "Linkadresse kopieren", .en = "Copy link address",
          .fr = "Copier l'adresse du lien", .ru = "Копировать адрес ссылки", .vi = "Sao chép địa chỉ liên kết",
          .zh = "复制链接地址")
OC_PHRASE(TextMessagePanePhrases, copyImage, .de = "Bild kopieren", .en = "Copy image", .fr = "Copier l'image",
          .ru = "Копировать изображение", .vi = "Sao chép hình ảnh", .zh = "复制图片")
OC_PHRASE(TextMessagePanePhrases, saveImageAs, .de = "Bild speichern unter...", .en = "Save image as...",
          .fr = "Enregistrer l'image sous...", .ru = "Сохранить изображение как...", .vi = "Lưu hình ảnh thành...",
          .zh = "图片另存为...")
OC_PHRASE(TextMessagePanePhrases, copyMessageText, .de = "Nachrichtentext kopieren", .en = "Copy message text",
          .fr = "Copier le texte du message", .ru = "Копировать текст сообщения", .vi = "Sao chép nội dung tin nhắn",
          .zh = "复制消息文本")
OC_PHRASE(TextMessagePanePhrases, copyChatText, .de = "Chattext kopieren", .en = "Copy chat text",
          .fr = "Copier le texte de la discussion", .ru = "Копировать текст чата",
          .vi = "Sao chép nội dung cuộc trò chuyện", .zh = "复制聊天文本")
OC_PHRASE(TextMessagePanePhrases, copySelection, .de = "Auswahl kopieren", .en = "Copy selection",
          .fr = "Copier la sélection", .ru = "Копировать выделенное", .vi = "Sao chép phần đã chọn", .zh = "复制所选内容")
OC_PHRASE(TextMessagePanePhrases, saveThisMessageAsCannedResponse, .de = "Diese Nachricht als Textbaustein speichern",
          .en = "Save this message as canned response", .fr = "Enregistrer ce message comme réponse prédéfinie",
          .ru = "Сохранить это сообщение как шаблон ответа", .vi = "Lưu tin nhắn này thành câu trả lời mẫu",
          .zh = "将此消息保存为快捷回复")
OC_PHRASE(TextMessagePanePhrases, editMessage, .de = "Nachricht bearbeiten", .en = "Edit message",
          .fr = "Modifier le message", .ru = "Редактировать сообщение", .vi = "Sửa tin nhắn", .zh = "编辑消息")
OC_PHRASE(TextMessagePanePhrases, deleteThisMessage, .de = "Diese Nachricht löschen", .en = "Delete this message",
          .fr = "Supprimer ce message", .ru = "Удалить это сообщение", .vi = "Xóa tin nhắn này", .zh = "删除此消息")
OC_PHRASE(TextMessagePanePhrases, optionDisabledByAccountAdmin,
          .de = "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert "
                "werden",
          .en = "This option is currently disabled for you and can be enabled by the account admin",
          .fr = "Cette option est actuellement désactivée pour vous et peut être activée par "
                "l'administrateur du compte",
          .ru = "Эта функция сейчас для вас отключена, её может включить администратор учётной записи",
          .vi = "Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật",
          .zh = "此选项目前已对您禁用，可由账户管理员启用")
OC_PHRASE(TextMessagePanePhrases, messageDeletionConfirmation, .de = "Löschen der Nachricht bestätigen",
          .en = "Message deletion confirmation", .fr = "Confirmation de la suppression du message",
          .ru = "Подтверждение удаления сообщения", .vi = "Xác nhận xóa tin nhắn", .zh = "确认删除消息")
OC_PHRASE(TextMessagePanePhrases, messageWillBePermanentlyDeleted,
          .de = "Die Nachricht wird für alle Chatteilnehmer endgültig gelöscht.",
          .en = "The message will be permanently deleted for all chat participants.",
          .fr = "Le message sera définitivement supprimé pour tous les participants de la discussion.",
          .ru = "Сообщение будет безвозвратно удалено для всех участников чата.",
          .vi = "Tin nhắn sẽ bị xóa vĩnh viễn đối với tất cả người tham gia cuộc trò chuyện.",
          .zh = "该消息将为所有聊天参与者永久删除。")
OC_PHRASE(TextMessagePanePhrases, proceed, .de = "Fortfahren?", .en = "Proceed?", .fr = "Continuer ?",
          .ru = "Продолжить?", .vi = "Tiếp tục?", .zh = "是否继续？")
OC_PHRASE(TextMessagePanePhrases, yes, .de = "Ja", .en = "Yes", .fr = "Oui", .ru = "Да", .vi = "Có", .zh = "是")
OC_PHRASE(TextMessagePanePhrases, no, .de = "Nein", .en = "No", .fr = "Non", .ru = "Нет", .vi = "Không", .zh = "否")
OC_PHRASE(TextMessagePanePhrases, imageCouldNotBeSaved, .de = "Das Bild konnte nicht unter „%1“ gespeichert werden.",
          .en = "The image could not be saved to \"%1\".", .fr = "Impossible d'enregistrer l'image dans « %1 ».",
          .ru = "Не удалось сохранить изображение в «%1».", .vi = "Không thể lưu hình ảnh vào \"%1\".",
          .zh = "无法将图片保存到“%1”。")
OC_PHRASE(TextMessagePanePhrases, copyNickname, .de = "Nickname kopieren", .en = "Copy Nickname",
          .fr = "Copier le pseudo", .ru = "Копировать никнейм", .vi = "Sao chép biệt danh", .zh = "复制昵称")
OC_PHRASE(TextMessagePanePhrases, showWholeMessage, .de = "Ganze Nachricht anzeigen", .en = "Show the whole message",
          .fr = "Afficher le message entier", .ru = "Показать сообщение целиком", .vi = "Hiện toàn bộ tin nhắn",
          .zh = "显示完整消息")

#undef TEXT_MESSAGE_PANE_PHRASE

} // namespace text_message_pane_impl
