/*
 * Defines the view's texts in eleven languages and maps an owner type to its folder prefix. A
 * phrase is one OC_PHRASE entry with a text per language, and ownerPrefix picks among three of
 * them. The prefixes carry their trailing "/" in every language, so a group path can be appended
 * directly: "Operator/" and "Sales" give "Operator/Sales".
 */
#include "canned_responses_view/CannedResponsesViewPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The languages are named by designated initializers, which C++ requires in the order of the
// fields' declaration; a new text has to keep this order.
OC_PHRASE(CannedResponsesViewPhrases, cannedResponses, .de = "Textbausteine", .en = "Canned responses",
          .es = "Respuestas predefinidas", .fr = "Réponses prédéfinies", .hu = "Előre megírt válaszok",
          .ro = "Răspunsuri predefinite", .ru = "Шаблоны ответов", .tr = "Hazır yanıtlar", .uk = "Шаблони відповідей",
          .vi = "Câu trả lời mẫu", .zh = "预设回复")
OC_PHRASE(CannedResponsesViewPhrases, companyPrefix, .de = "Firma/", .en = "Company/", .es = "Empresa/",
          .fr = "Entreprise/", .hu = "Cég/", .ro = "Companie/", .ru = "Компания/", .tr = "Şirket/", .uk = "Компанія/",
          .vi = "Công ty/", .zh = "公司/")
OC_PHRASE(CannedResponsesViewPhrases, departmentPrefix, .de = "Abteilung/", .en = "Department/", .es = "Departamento/",
          .fr = "Service/", .hu = "Részleg/", .ro = "Departament/", .ru = "Отдел/", .tr = "Departman/", .uk = "Відділ/",
          .vi = "Phòng ban/", .zh = "部门/")
OC_PHRASE(CannedResponsesViewPhrases, operatorPrefix, .de = "Operator/", .en = "Operator/", .es = "Operador/",
          .fr = "Opérateur/", .hu = "Operátor/", .ro = "Operator/", .ru = "Оператор/", .tr = "Operatör/",
          .uk = "Оператор/", .vi = "Nhân viên/", .zh = "客服/")

QString CannedResponsesViewPhrases::ownerPrefix(CannedResponseOwnerType ownerType)
{
    // Returns by value, unlike the phrases, because the fallback is a temporary that a reference
    // could not outlive.
    switch (ownerType.value()) {
    case CannedResponseOwnerType::Company:
        return companyPrefix();
    case CannedResponseOwnerType::Department:
        return departmentPrefix();
    case CannedResponseOwnerType::Operator:
        return operatorPrefix();
    // An owner type without a case ends here with an empty prefix. Because of the default,
    // compilers usually give no warning when a new type is added, so its case must be remembered.
    default:
        return QString();
    }
}

OC_PHRASE(CannedResponsesViewPhrases, deleteConfirmation, .de = "Möchten Sie diesen Textbaustein wirklich löschen?",
          .en = "Do you really want to delete this canned response?",
          .es = "¿Realmente desea eliminar esta respuesta predefinida?",
          .fr = "Voulez-vous vraiment supprimer cette réponse prédéfinie ?",
          .hu = "Biztosan törölni szeretné ezt az előre megírt választ?",
          .ro = "Sigur doriți să ștergeți acest răspuns predefinit?",
          .ru = "Вы действительно хотите удалить этот шаблон ответа?",
          .tr = "Bu hazır yanıtı gerçekten silmek istiyor musunuz?",
          .uk = "Ви справді бажаєте видалити цей шаблон відповіді?",
          .vi = "Bạn có thực sự muốn xóa câu trả lời mẫu này không?", .zh = "确定要删除此预设回复吗？")
OC_PHRASE(CannedResponsesViewPhrases, deletingCannedResponse, .de = "Textbaustein wird gelöscht...",
          .en = "Deleting canned response...", .es = "Eliminando respuesta predefinida...",
          .fr = "Suppression de la réponse prédéfinie...", .hu = "Előre megírt válasz törlése...",
          .ro = "Se șterge răspunsul predefinit...", .ru = "Удаление шаблона ответа...",
          .tr = "Hazır yanıt siliniyor...", .uk = "Видалення шаблону відповіді...", .vi = "Đang xóa câu trả lời mẫu...",
          .zh = "正在删除预设回复...")
