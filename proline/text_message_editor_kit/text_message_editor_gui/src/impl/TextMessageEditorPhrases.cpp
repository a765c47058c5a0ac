/*
 * Holds the user-visible texts of the editor's edit actions and of the Enter-key settings, each in
 * the same ten languages. A phrase is a function-local static Tr, built on the first call and kept
 * until the program ends, and the method returns what its text() gives. A new language has to be
 * added to each table here. The literals contain accented, Cyrillic and Chinese characters, so the
 * file must keep its encoding when it is edited.
 */
#include "impl/TextMessageEditorPhrases.h"

#include "internationalization/Tr.h"

namespace text_message_editor_gui_impl {

// The first six phrases, from here to selectAll, follow the order of EditActionType. The labels
// are bare words without a shortcut or an "&" mnemonic mark.
const QString& TextMessageEditorPhrases::cut()
{
    static const Tr tr({{Tr::German, "Ausschneiden"}, {Tr::English, "Cut"}, {Tr::Spanish, "Cortar"},
                        {Tr::French, "Couper"}, {Tr::Hungarian, "Kivágás"}, {Tr::Russian, "Вырезать"},
                        {Tr::Turkish, "Kes"}, {Tr::Ukrainian, "Вирізати"}, {Tr::Vietnamese, "Cắt"},
                        {Tr::Chinese, "剪切"}});
    return tr.text();
}

// The static is initialised once even if two threads make the first call together; C++ guarantees
// this for function-local statics.
const QString& TextMessageEditorPhrases::copy()
{
    static const Tr tr({{Tr::German, "Kopieren"}, {Tr::English, "Copy"}, {Tr::Spanish, "Copiar"},
                        {Tr::French, "Copier"}, {Tr::Hungarian, "Másolás"}, {Tr::Russian, "Копировать"},
                        {Tr::Turkish, "Kopyala"}, {Tr::Ukrainian, "Копіювати"}, {Tr::Vietnamese, "Sao chép"},
                        {Tr::Chinese, "复制"}});
    return tr.text();
}

// Returns a reference, as its siblings do, so text() has to give a string that outlives the call.
const QString& TextMessageEditorPhrases::paste()
{
    static const Tr tr({{Tr::German, "Einfügen"}, {Tr::English, "Paste"}, {Tr::Spanish, "Pegar"},
                        {Tr::French, "Coller"}, {Tr::Hungarian, "Beillesztés"}, {Tr::Russian, "Вставить"},
                        {Tr::Turkish, "Yapıştır"}, {Tr::Ukrainian, "Вставити"}, {Tr::Vietnamese, "Dán"},
                        {Tr::Chinese, "粘贴"}});
    return tr.text();
}

// Some translations, such as French "Annuler" and Russian "Отменить", are also the usual words for
// Cancel. The phrase fits the undo action and should not be borrowed for a button that dismisses
// something.
const QString& TextMessageEditorPhrases::undo()
{
    static const Tr tr({{Tr::German, "Rückgängig"}, {Tr::English, "Undo"}, {Tr::Spanish, "Deshacer"},
                        {Tr::French, "Annuler"}, {Tr::Hungarian, "Visszavonás"}, {Tr::Russian, "Отменить"},
                        {Tr::Turkish, "Geri al"}, {Tr::Ukrainian, "Скасувати"}, {Tr::Vietnamese, "Hoàn tác"},
                        {Tr::Chinese, "撤销"}});
    return tr.text();
}

// The counterpart of undo. German "Wiederholen" and Turkish "Yinele" can also mean repeating
// something, so the meaning is clear mainly beside the undo label.
const QString& TextMessageEditorPhrases::redo()
{
    static const Tr tr({{Tr::German, "Wiederholen"}, {Tr::English, "Redo"}, {Tr::Spanish, "Rehacer"},
                        {Tr::French, "Rétablir"}, {Tr::Hungarian, "Ismétlés"}, {Tr::Russian, "Повторить"},
                        {Tr::Turkish, "Yinele"}, {Tr::Ukrainian, "Повторити"}, {Tr::Vietnamese, "Làm lại"},
                        {Tr::Chinese, "重做"}});
    return tr.text();
}

// The English text capitalises both words, while the longer English phrases below capitalise just
// the first.
const QString& TextMessageEditorPhrases::selectAll()
{
    static const Tr tr({{Tr::German, "Alles auswählen"}, {Tr::English, "Select All"},
                        {Tr::Spanish, "Seleccionar todo"}, {Tr::French, "Tout sélectionner"},
                        {Tr::Hungarian, "Az összes kijelölése"}, {Tr::Russian, "Выделить всё"},
                        {Tr::Turkish, "Tümünü seç"}, {Tr::Ukrainian, "Виділити все"},
                        {Tr::Vietnamese, "Chọn tất cả"}, {Tr::Chinese, "全选"}});
    return tr.text();
}

// The text has no placeholder for the word concerned, so the label stays the same whichever word
// is to be added. It is the longest of the phrases, which matters for the width of whatever shows
// it.
const QString& TextMessageEditorPhrases::addWordToUserDictionary()
{
    static const Tr tr({{Tr::German, "Wort zum Benutzerwörterbuch hinzufügen"},
                        {Tr::English, "Add word to user dictionary"},
                        {Tr::Spanish, "Añadir la palabra al diccionario del usuario"},
                        {Tr::French, "Ajouter le mot au dictionnaire personnel"},
                        {Tr::Hungarian, "Szó hozzáadása a felhasználói szótárhoz"},
                        {Tr::Russian, "Добавить слово в пользовательский словарь"},
                        {Tr::Turkish, "Sözcüğü kullanıcı sözlüğüne ekle"},
                        {Tr::Ukrainian, "Додати слово до словника користувача"},
                        {Tr::Vietnamese, "Thêm từ vào từ điển người dùng"}, {Tr::Chinese, "将单词添加到用户词典"}});
    return tr.text();
}

// Label of the first radio button in EnterKeyBehaviorWidget. The key is named as users know it
// from their keyboards: "Intro" in Spanish and "Entrée" in French, "Enter" in the other languages.
const QString& TextMessageEditorPhrases::sendByEnter()
{
    static const Tr tr({{Tr::German, "Senden mit Enter"}, {Tr::English, "Send by Enter"},
                        {Tr::Spanish, "Enviar con Intro"}, {Tr::French, "Envoyer avec Entrée"},
                        {Tr::Hungarian, "Küldés Enterrel"}, {Tr::Russian, "Отправлять по Enter"},
                        {Tr::Turkish, "Enter ile gönder"}, {Tr::Ukrainian, "Надсилати за Enter"},
                        {Tr::Vietnamese, "Gửi bằng Enter"}, {Tr::Chinese, "按 Enter 发送"}});
    return tr.text();
}

// Shown as a check box while send by Enter is chosen. German names the modifier key "Strg"; the
// other languages keep "Ctrl".
const QString& TextMessageEditorPhrases::newLineByCtrlEnter()
{
    static const Tr tr({{Tr::German, "Neue Zeile mit Strg+Enter"}, {Tr::English, "New line by Ctrl+Enter"},
                        {Tr::Spanish, "Nueva línea con Ctrl+Intro"}, {Tr::French, "Nouvelle ligne avec Ctrl+Entrée"},
                        {Tr::Hungarian, "Új sor Ctrl+Enterrel"}, {Tr::Russian, "Новая строка по Ctrl+Enter"},
                        {Tr::Turkish, "Ctrl+Enter ile yeni satır"}, {Tr::Ukrainian, "Новий рядок за Ctrl+Enter"},
                        {Tr::Vietnamese, "Xuống dòng bằng Ctrl+Enter"}, {Tr::Chinese, "按 Ctrl+Enter 换行"}});
    return tr.text();
}

// Here three languages have their own name for the modifier key: "Umschalt" in German, "Mayús" in
// Spanish and "Maj" in French. The others keep "Shift".
const QString& TextMessageEditorPhrases::newLineByShiftEnter()
{
    static const Tr tr({{Tr::German, "Neue Zeile mit Umschalt+Enter"}, {Tr::English, "New line by Shift+Enter"},
                        {Tr::Spanish, "Nueva línea con Mayús+Intro"}, {Tr::French, "Nouvelle ligne avec Maj+Entrée"},
                        {Tr::Hungarian, "Új sor Shift+Enterrel"}, {Tr::Russian, "Новая строка по Shift+Enter"},
                        {Tr::Turkish, "Shift+Enter ile yeni satır"}, {Tr::Ukrainian, "Новий рядок за Shift+Enter"},
                        {Tr::Vietnamese, "Xuống dòng bằng Shift+Enter"}, {Tr::Chinese, "按 Shift+Enter 换行"}});
    return tr.text();
}

// Label of the second radio button, the alternative to sendByEnter. Its wording matches the two
// new-line phrases above with the modifier key left out, so a change to one of the three should be
// made in all.
const QString& TextMessageEditorPhrases::newLineByEnter()
{
    static const Tr tr({{Tr::German, "Neue Zeile mit Enter"}, {Tr::English, "New line by Enter"},
                        {Tr::Spanish, "Nueva línea con Intro"}, {Tr::French, "Nouvelle ligne avec Entrée"},
                        {Tr::Hungarian, "Új sor Enterrel"}, {Tr::Russian, "Новая строка по Enter"},
                        {Tr::Turkish, "Enter ile yeni satır"}, {Tr::Ukrainian, "Новий рядок за Enter"},
                        {Tr::Vietnamese, "Xuống dòng bằng Enter"}, {Tr::Chinese, "按 Enter 换行"}});
    return tr.text();
}

// Takes the place of newLineByCtrlEnter when new line by Enter is chosen. The key names must agree
// with that phrase, since the user sees one after the other when switching between the radio
// buttons.
const QString& TextMessageEditorPhrases::sendByCtrlEnter()
{
    static const Tr tr({{Tr::German, "Senden mit Strg+Enter"}, {Tr::English, "Send by Ctrl+Enter"},
                        {Tr::Spanish, "Enviar con Ctrl+Intro"}, {Tr::French, "Envoyer avec Ctrl+Entrée"},
                        {Tr::Hungarian, "Küldés Ctrl+Enterrel"}, {Tr::Russian, "Отправлять по Ctrl+Enter"},
                        {Tr::Turkish, "Ctrl+Enter ile gönder"}, {Tr::Ukrainian, "Надсилати за Ctrl+Enter"},
                        {Tr::Vietnamese, "Gửi bằng Ctrl+Enter"}, {Tr::Chinese, "按 Ctrl+Enter 发送"}});
    return tr.text();
}

// The counterpart of newLineByShiftEnter, with the same key names. Hungarian joins its case ending
// to the key name ("Enterrel"), so the texts cannot be put together from a separate verb and key.
const QString& TextMessageEditorPhrases::sendByShiftEnter()
{
    static const Tr tr({{Tr::German, "Senden mit Umschalt+Enter"}, {Tr::English, "Send by Shift+Enter"},
                        {Tr::Spanish, "Enviar con Mayús+Intro"}, {Tr::French, "Envoyer avec Maj+Entrée"},
                        {Tr::Hungarian, "Küldés Shift+Enterrel"}, {Tr::Russian, "Отправлять по Shift+Enter"},
                        {Tr::Turkish, "Shift+Enter ile gönder"}, {Tr::Ukrainian, "Надсилати за Shift+Enter"},
                        {Tr::Vietnamese, "Gửi bằng Shift+Enter"}, {Tr::Chinese, "按 Shift+Enter 发送"}});
    return tr.text();
}

} // namespace text_message_editor_gui_impl
