/*
 * Supplies the translated texts of the canned responses window, one accessor per phrase. Each
 * accessor keeps its own table of six languages in a function-local static, which C++ builds once,
 * on the first call, and then asks it for the text on every call. The accessors share no state and
 * can be called in any order. A new language needs an entry in every table here.
 */
#include "canned_responses_dialog/CannedResponsesDialogPhrases.h"

#include "internationalization/Tr.h"

// Longer wording than title(), since a placeholder has to explain an empty field without a label
// beside it.
const QString& CannedResponsesDialogPhrases::titlePlaceholder()
{
    static const Tr tr({
        {Tr::German, "Titel des Textbausteins"},
        {Tr::English, "Canned Response title"},
        {Tr::French, "Titre de la réponse prédéfinie"},
        {Tr::Russian, "Название шаблона ответа"},
        {Tr::Vietnamese, "Tiêu đề câu trả lời mẫu"},
        {Tr::Chinese, "预设回复标题"},
    });
    return tr.text();
}

const QString& CannedResponsesDialogPhrases::textPlaceholder()
{
    // The literals hold characters outside ASCII, so the encoding of this source file must be kept
    // when it is edited.
    static const Tr tr({
        {Tr::German, "Text des Textbausteins"},
        {Tr::English, "Canned Response text"},
        {Tr::French, "Texte de la réponse prédéfinie"},
        {Tr::Russian, "Текст шаблона ответа"},
        {Tr::Vietnamese, "Nội dung câu trả lời mẫu"},
        {Tr::Chinese, "预设回复内容"},
    });
    return tr.text();
}

// The bare word, without naming the canned response as titlePlaceholder() does.
const QString& CannedResponsesDialogPhrases::title()
{
    static const Tr tr({
        {Tr::German, "Titel"},
        {Tr::English, "Title"},
        {Tr::French, "Titre"},
        {Tr::Russian, "Название"},
        {Tr::Vietnamese, "Tiêu đề"},
        {Tr::Chinese, "标题"},
    });
    return tr.text();
}

const QString& CannedResponsesDialogPhrases::text()
{
    // German and English happen to share the same word; both entries stay so that the table covers
    // the same languages as the others.
    static const Tr tr({
        {Tr::German, "Text"},
        {Tr::English, "Text"},
        {Tr::French, "Texte"},
        {Tr::Russian, "Текст"},
        {Tr::Vietnamese, "Nội dung"},
        {Tr::Chinese, "内容"},
    });
    return tr.text();
}

// Returns a pattern, not a finished text: the caller has to replace %1, for instance with
// QString::arg(). With "Sales" the English entry becomes "Create new canned response for Sales".
const QString& CannedResponsesDialogPhrases::createNewCannedResponseFor()
{
    // The place of %1 differs by language: it ends the English sentence but stands near the start
    // of the Chinese one. A name must therefore be substituted, never appended, and every
    // translation must keep the marker.
    static const Tr tr({
        {Tr::German, "Neuen Textbaustein für %1 erstellen"},
        {Tr::English, "Create new canned response for %1"},
        {Tr::French, "Créer une nouvelle réponse prédéfinie pour %1"},
        {Tr::Russian, "Создать новый шаблон ответа для %1"},
        {Tr::Vietnamese, "Tạo câu trả lời mẫu mới cho %1"},
        {Tr::Chinese, "为 %1 创建新的预设回复"},
    });
    return tr.text();
}

// Also a pattern with one %1, here the group's name: "Sales" gives "Create new canned response in
// Sales group" in English.
const QString& CannedResponsesDialogPhrases::createNewCannedResponseInGroup()
{
    static const Tr tr({
        {Tr::German, "Neuen Textbaustein in der Gruppe %1 erstellen"},
        {Tr::English, "Create new canned response in %1 group"},
        {Tr::French, "Créer une nouvelle réponse prédéfinie dans le groupe %1"},
        {Tr::Russian, "Создать новый шаблон ответа в группе %1"},
        {Tr::Vietnamese, "Tạo câu trả lời mẫu mới trong nhóm %1"},
        {Tr::Chinese, "在 %1 组中创建新的预设回复"},
    });
    return tr.text();
}

const QString& CannedResponsesDialogPhrases::unknown()
{
    // Written in lower case where the script has it, unlike the labels above, so it reads as a
    // value and not as a heading.
    static const Tr tr({
        {Tr::German, "unbekannt"},
        {Tr::English, "unknown"},
        {Tr::French, "inconnu"},
        {Tr::Russian, "неизвестно"},
        {Tr::Vietnamese, "không rõ"},
        {Tr::Chinese, "未知"},
    });
    return tr.text();
}

// Counterpart of hideEditingPanel(); the two differ only in the verb, so a change to the panel's
// name has to be made in both.
const QString& CannedResponsesDialogPhrases::showEditingPanel()
{
    static const Tr tr({
        {Tr::German, "Bearbeitungsbereich für Textbausteine anzeigen"},
        {Tr::English, "Show canned responses editing panel"},
        {Tr::French, "Afficher le panneau d'édition des réponses prédéfinies"},
        {Tr::Russian, "Показать панель редактирования шаблонов ответов"},
        {Tr::Vietnamese, "Hiện bảng chỉnh sửa câu trả lời mẫu"},
        {Tr::Chinese, "显示预设回复编辑面板"},
    });
    return tr.text();
}

const QString& CannedResponsesDialogPhrases::hideEditingPanel()
{
    static const Tr tr({
        {Tr::German, "Bearbeitungsbereich für Textbausteine ausblenden"},
        {Tr::English, "Hide canned responses editing panel"},
        {Tr::French, "Masquer le panneau d'édition des réponses prédéfinies"},
        {Tr::Russian, "Скрыть панель редактирования шаблонов ответов"},
        {Tr::Vietnamese, "Ẩn bảng chỉnh sửa câu trả lời mẫu"},
        {Tr::Chinese, "隐藏预设回复编辑面板"},
    });
    return tr.text();
}

// Progress text for a creation still under way, with the dots as part of each translation, so
// callers need not add them.
const QString& CannedResponsesDialogPhrases::creatingNewCannedResponse()
{
    static const Tr tr({
        {Tr::German, "Neuer Textbaustein wird erstellt..."},
        {Tr::English, "Creating new canned response..."},
        {Tr::French, "Création d'une nouvelle réponse prédéfinie..."},
        {Tr::Russian, "Создание нового шаблона ответа..."},
        {Tr::Vietnamese, "Đang tạo câu trả lời mẫu mới..."},
        {Tr::Chinese, "正在创建新的预设回复..."},
    });
    return tr.text();
}

// The same form as creatingNewCannedResponse(), but for changing an existing response; it takes no
// argument either, so the text does not say which response is meant.
const QString& CannedResponsesDialogPhrases::updatingCannedResponse()
{
    static const Tr tr({
        {Tr::German, "Textbaustein wird aktualisiert..."},
        {Tr::English, "Updating canned response..."},
        {Tr::French, "Mise à jour de la réponse prédéfinie..."},
        {Tr::Russian, "Обновление шаблона ответа..."},
        {Tr::Vietnamese, "Đang cập nhật câu trả lời mẫu..."},
        {Tr::Chinese, "正在更新预设回复..."},
    });
    return tr.text();
}
