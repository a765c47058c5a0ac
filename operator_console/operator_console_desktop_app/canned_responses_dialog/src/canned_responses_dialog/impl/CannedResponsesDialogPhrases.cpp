/*
 * Holds the texts of the canned responses dialog in German, English, French, Russian, Vietnamese
 * and Chinese. An OC_PHRASE entry belongs to one static accessor of CannedResponsesDialogPhrases,
 * and the forms, progress boxes and dialog controls fetch their wording through those accessors. A
 * new text therefore needs a declaration in the class as well as an entry here.
 */
#include "canned_responses_dialog/impl/CannedResponsesDialogPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The second argument must match the accessor's name in the class. Where a phrase has a %1, every
// translation has to keep it, since the create form fills it with QString::arg(): "Create new
// canned response in %1 group" with the group "EU" becomes "Create new canned response in EU
// group". Its place may differ by language; the Chinese texts have it near the start. A
// translation without the marker would lose the name. The language fields stand in the same order
// in each entry, de, en, fr, ru, vi, zh; keep it, as C++ designated initializers must follow
// declaration order.
OC_PHRASE(CannedResponsesDialogPhrases, titlePlaceholder, .de = "Titel des Textbausteins",
          .en = "Canned Response title", .fr = "Titre de la réponse prédéfinie", .ru = "Название шаблона ответа",
          .vi = "Tiêu đề câu trả lời mẫu", .zh = "预设回复标题")
OC_PHRASE(CannedResponsesDialogPhrases, textPlaceholder, .de = "Text des Textbausteins", .en = "Canned Response text",
          .fr = "Texte de la réponse prédéfinie", .ru = "Текст шаблона ответа", .vi = "Nội dung câu trả lời mẫu",
          .zh = "预设回复内容")
OC_PHRASE(CannedResponsesDialogPhrases, title, .de = "Titel", .en = "Title", .fr = "Titre", .ru = "Название",
          .vi = "Tiêu đề", .zh = "标题")
OC_PHRASE(CannedResponsesDialogPhrases, text, .de = "Text", .en = "Text", .fr = "Texte", .ru = "Текст",
          .vi = "Nội dung", .zh = "内容")
OC_PHRASE(CannedResponsesDialogPhrases, createNewCannedResponseFor, .de = "Neuen Textbaustein für %1 erstellen",
          .en = "Create new canned response for %1", .fr = "Créer une nouvelle réponse prédéfinie pour %1",
          .ru = "Создать новый шаблон ответа для %1", .vi = "Tạo câu trả lời mẫu mới cho %1", .zh = "为 %1 创建新的预设回复")
OC_PHRASE(CannedResponsesDialogPhrases, createNewCannedResponseInGroup,
          .de = "Neuen Textbaustein in der Gruppe %1 erstellen", .en = "Create new canned response in %1 group",
          .fr = "Créer une nouvelle réponse prédéfinie dans le groupe %1",
          .ru = "Создать новый шаблон ответа в группе %1", .vi = "Tạo câu trả lời mẫu mới trong nhóm %1",
          .zh = "在 %1 组中创建新的预设回复")
OC_PHRASE(CannedResponsesDialogPhrases, unknown, .de = "unbekannt", .en = "unknown", .fr = "inconnu",
          .ru = "неизвестно", .vi = "không rõ", .zh = "未知")
OC_PHRASE(CannedResponsesDialogPhrases, showEditingPanel, .de = "Bearbeitungsbereich für Textbausteine anzeigen",
          .en = "Show canned responses editing panel", .fr = "Afficher le panneau d'édition des réponses prédéfinies",
          .ru = "Показать панель редактирования шаблонов ответов", .vi = "Hiện bảng chỉnh sửa câu trả lời mẫu",
          .zh = "显示预设回复编辑面板")
OC_PHRASE(CannedResponsesDialogPhrases, hideEditingPanel, .de = "Bearbeitungsbereich für Textbausteine ausblenden",
          .en = "Hide canned responses editing panel", .fr = "Masquer le panneau d'édition des réponses prédéfinies",
          .ru = "Скрыть панель редактирования шаблонов ответов", .vi = "Ẩn bảng chỉnh sửa câu trả lời mẫu",
          .zh = "隐藏预设回复编辑面板")
OC_PHRASE(CannedResponsesDialogPhrases, creatingNewCannedResponse, .de = "Neuer Textbaustein wird erstellt...",
          .en = "Creating new canned response...", .fr = "Création d'une nouvelle réponse prédéfinie...",
          .ru = "Создание нового шаблона ответа...", .vi = "Đang tạo câu trả lời mẫu mới...", .zh = "正在创建新的预设回复...")
OC_PHRASE(CannedResponsesDialogPhrases, updatingCannedResponse, .de = "Textbaustein wird aktualisiert...",
          .en = "Updating canned response...", .fr = "Mise à jour de la réponse prédéfinie...",
          .ru = "Обновление шаблона ответа...", .vi = "Đang cập nhật câu trả lời mẫu...", .zh = "正在更新预设回复...")
