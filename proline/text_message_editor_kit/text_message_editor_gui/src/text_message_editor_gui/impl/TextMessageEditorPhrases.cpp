/*
 * Supplies the texts behind the static methods of TextMessageEditorPhrases, with one OC_PHRASE
 * entry for each method the class declares. An entry names the class, the method and the wording
 * in ten languages: German, English, Spanish, French, Hungarian, Russian, Turkish, Ukrainian,
 * Vietnamese and Chinese. The first seven phrases name editing actions, the last six say what
 * Enter does alone or with Ctrl or Shift. A new phrase needs an entry here and a declaration of
 * the same name in the class.
 */
#include "text_message_editor_gui/impl/TextMessageEditorPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace text_message_editor_gui_impl {

// The language arguments have the form of designated initializers, which C++20 requires in the
// order the members are declared, so a new entry should keep the order used here, from .de to .zh.
// The letters stand in the literals directly rather than as escapes, so the file must keep its
// encoding when it is saved. Key names follow the keyboards of a language where they differ: Ctrl
// is Strg in German, Shift is Umschalt, Mayús or Maj in German, Spanish and French, and Enter is
// Intro in Spanish and Entrée in French; the other languages keep the English names.
OC_PHRASE(TextMessageEditorPhrases, cut, .de = "Ausschneiden", .en = "Cut", .es = "Cortar", .fr = "Couper",
          .hu = "Kivágás", .ru = "Вырезать", .tr = "Kes", .uk = "Вирізати", .vi = "Cắt", .zh = "剪切")
OC_PHRASE(TextMessageEditorPhrases, copy, .de = "Kopieren", .en = "Copy", .es = "Copiar", .fr = "Copier",
          .hu = "Másolás", .ru = "Копировать", .tr = "Kopyala", .uk = "Копіювати", .vi = "Sao chép", .zh = "复制")
OC_PHRASE(TextMessageEditorPhrases, paste, .de = "Einfügen", .en = "Paste", .es = "Pegar", .fr = "Coller",
          .hu = "Beillesztés", .ru = "Вставить", .tr = "Yapıştır", .uk = "Вставити", .vi = "Dán", .zh = "粘贴")
OC_PHRASE(TextMessageEditorPhrases, undo, .de = "Rückgängig", .en = "Undo", .es = "Deshacer", .fr = "Annuler",
          .hu = "Visszavonás", .ru = "Отменить", .tr = "Geri al", .uk = "Скасувати", .vi = "Hoàn tác", .zh = "撤销")
OC_PHRASE(TextMessageEditorPhrases, redo, .de = "Wiederholen", .en = "Redo", .es = "Rehacer", .fr = "Rétablir",
          .hu = "Ismétlés", .ru = "Повторить", .tr = "Yinele", .uk = "Повторити", .vi = "Làm lại", .zh = "重做")
OC_PHRASE(TextMessageEditorPhrases, selectAll, .de = "Alles auswählen", .en = "Select All", .es = "Seleccionar todo",
          .fr = "Tout sélectionner", .hu = "Az összes kijelölése", .ru = "Выделить всё", .tr = "Tümünü seç",
          .uk = "Виділити все", .vi = "Chọn tất cả", .zh = "全选")
OC_PHRASE(TextMessageEditorPhrases, addWordToUserDictionary, .de = "Wort zum Benutzerwörterbuch hinzufügen",
          .en = "Add word to user dictionary", .es = "Añadir la palabra al diccionario del usuario",
          .fr = "Ajouter le mot au dictionnaire personnel", .hu = "Szó hozzáadása a felhasználói szótárhoz",
          .ru = "Добавить слово в пользовательский словарь", .tr = "Sözcüğü kullanıcı sözlüğüne ekle",
          .uk = "Додати слово до словника користувача", .vi = "Thêm từ vào từ điển người dùng", .zh = "将单词添加到用户词典")
OC_PHRASE(TextMessageEditorPhrases, sendByEnter, .de = "Senden mit Enter", .en = "Send by Enter",
          .es = "Enviar con Intro", .fr = "Envoyer avec Entrée", .hu = "Küldés Enterrel", .ru = "Отправлять по Enter",
          .tr = "Enter ile gönder", .uk = "Надсилати за Enter", .vi = "Gửi bằng Enter", .zh = "按 Enter 发送")
OC_PHRASE(TextMessageEditorPhrases, newLineByCtrlEnter, .de = "Neue Zeile mit Strg+Enter",
          .en = "New line by Ctrl+Enter", .es = "Nueva línea con Ctrl+Intro", .fr = "Nouvelle ligne avec Ctrl+Entrée",
          .hu = "Új sor Ctrl+Enterrel", .ru = "Новая строка по Ctrl+Enter", .tr = "Ctrl+Enter ile yeni satır",
          .uk = "Новий рядок за Ctrl+Enter", .vi = "Xuống dòng bằng Ctrl+Enter", .zh = "按 Ctrl+Enter 换行")
OC_PHRASE(TextMessageEditorPhrases, newLineByShiftEnter, .de = "Neue Zeile mit Umschalt+Enter",
          .en = "New line by Shift+Enter", .es = "Nueva línea con Mayús+Intro", .fr = "Nouvelle ligne avec Maj+Entrée",
          .hu = "Új sor Shift+Enterrel", .ru = "Новая строка по Shift+Enter", .tr = "Shift+Enter ile yeni satır",
          .uk = "Новий рядок за Shift+Enter", .vi = "Xuống dòng bằng Shift+Enter", .zh = "按 Shift+Enter 换行")
OC_PHRASE(TextMessageEditorPhrases, newLineByEnter, .de = "Neue Zeile mit Enter", .en = "New line by Enter",
          .es = "Nueva línea con Intro", .fr = "Nouvelle ligne avec Entrée", .hu = "Új sor Enterrel",
          .ru = "Новая строка по Enter", .tr = "Enter ile yeni satır", .uk = "Новий рядок за Enter",
          .vi = "Xuống dòng bằng Enter", .zh = "按 Enter 换行")
OC_PHRASE(TextMessageEditorPhrases, sendByCtrlEnter, .de = "Senden mit Strg+Enter", .en = "Send by Ctrl+Enter",
          .es = "Enviar con Ctrl+Intro", .fr = "Envoyer avec Ctrl+Entrée", .hu = "Küldés Ctrl+Enterrel",
          .ru = "Отправлять по Ctrl+Enter", .tr = "Ctrl+Enter ile gönder", .uk = "Надсилати за Ctrl+Enter",
          .vi = "Gửi bằng Ctrl+Enter", .zh = "按 Ctrl+Enter 发送")
OC_PHRASE(TextMessageEditorPhrases, sendByShiftEnter, .de = "Senden mit Umschalt+Enter", .en = "Send by Shift+Enter",
          .es = "Enviar con Mayús+Intro", .fr = "Envoyer avec Maj+Entrée", .hu = "Küldés Shift+Enterrel",
          .ru = "Отправлять по Shift+Enter", .tr = "Shift+Enter ile gönder", .uk = "Надсилати за Shift+Enter",
          .vi = "Gửi bằng Shift+Enter", .zh = "按 Shift+Enter 发送")

} // namespace text_message_editor_gui_impl
