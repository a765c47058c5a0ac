#include "canned_responses_view/CannedResponsesViewPhrases.h"

#include "internationalization/Tr.h"

const QString& CannedResponsesViewPhrases::cannedResponses()
{
    static const Tr tr({
        {Tr::German, "Textbausteine"},
        {Tr::English, "Canned responses"},
        {Tr::Spanish, "Respuestas predefinidas"},
        {Tr::French, "Réponses prédéfinies"},
        {Tr::Hungarian, "Előre megírt válaszok"},
        {Tr::Romanian, "Răspunsuri predefinite"},
        {Tr::Russian, "Шаблоны ответов"},
        {Tr::Turkish, "Hazır yanıtlar"},
        {Tr::Ukrainian, "Шаблони відповідей"},
        {Tr::Vietnamese, "Câu trả lời mẫu"},
        {Tr::Chinese, "预设回复"},
    });
    return tr.text();
}

const QString& CannedResponsesViewPhrases::companyPrefix()
{
    static const Tr tr({
        {Tr::German, "Firma/"},
        {Tr::English, "Company/"},
        {Tr::Spanish, "Empresa/"},
        {Tr::French, "Entreprise/"},
        {Tr::Hungarian, "Cég/"},
        {Tr::Romanian, "Companie/"},
        {Tr::Russian, "Компания/"},
        {Tr::Turkish, "Şirket/"},
        {Tr::Ukrainian, "Компанія/"},
        {Tr::Vietnamese, "Công ty/"},
        {Tr::Chinese, "公司/"},
    });
    return tr.text();
}

const QString& CannedResponsesViewPhrases::departmentPrefix()
{
    static const Tr tr({
        {Tr::German, "Abteilung/"},
        {Tr::English, "Department/"},
        {Tr::Spanish, "Departamento/"},
        {Tr::French, "Service/"},
        {Tr::Hungarian, "Részleg/"},
        {Tr::Romanian, "Departament/"},
        {Tr::Russian, "Отдел/"},
        {Tr::Turkish, "Departman/"},
        {Tr::Ukrainian, "Відділ/"},
        {Tr::Vietnamese, "Phòng ban/"},
        {Tr::Chinese, "部门/"},
    });
    return tr.text();
}

const QString& CannedResponsesViewPhrases::operatorPrefix()
{
    static const Tr tr({
        {Tr::German, "Operator/"},
        {Tr::English, "Operator/"},
        {Tr::Spanish, "Operador/"},
        {Tr::French, "Opérateur/"},
        {Tr::Hungarian, "Operátor/"},
        {Tr::Romanian, "Operator/"},
        {Tr::Russian, "Оператор/"},
        {Tr::Turkish, "Operatör/"},
        {Tr::Ukrainian, "Оператор/"},
        {Tr::Vietnamese, "Nhân viên/"},
        {Tr::Chinese, "客服/"},
    });
    return tr.text();
}

QString CannedResponsesViewPhrases::ownerPrefix(CannedResponseOwnerType ownerType)
{
    switch (ownerType.value()) {
    case CannedResponseOwnerType::Company:
        return companyPrefix();
    case CannedResponseOwnerType::Department:
        return departmentPrefix();
    case CannedResponseOwnerType::Operator:
        return operatorPrefix();
    default:
        return QString();
    }
}

const QString& CannedResponsesViewPhrases::deleteConfirmation()
{
    static const Tr tr({
        {Tr::German, "Möchten Sie diesen Textbaustein wirklich löschen?"},
        {Tr::English, "Do you really want to delete this canned response?"},
        {Tr::Spanish, "¿Realmente desea eliminar esta respuesta predefinida?"},
        {Tr::French, "Voulez-vous vraiment supprimer cette réponse prédéfinie ?"},
        {Tr::Hungarian, "Biztosan törölni szeretné ezt az előre megírt választ?"},
        {Tr::Romanian, "Sigur doriți să ștergeți acest răspuns predefinit?"},
        {Tr::Russian, "Вы действительно хотите удалить этот шаблон ответа?"},
        {Tr::Turkish, "Bu hazır yanıtı gerçekten silmek istiyor musunuz?"},
        {Tr::Ukrainian, "Ви справді бажаєте видалити цей шаблон відповіді?"},
        {Tr::Vietnamese, "Bạn có thực sự muốn xóa câu trả lời mẫu này không?"},
        {Tr::Chinese, "确定要删除此预设回复吗？"},
    });
    return tr.text();
}

const QString& CannedResponsesViewPhrases::deletingCannedResponse()
{
    static const Tr tr({
        {Tr::German, "Textbaustein wird gelöscht..."},
        {Tr::English, "Deleting canned response..."},
        {Tr::Spanish, "Eliminando respuesta predefinida..."},
        {Tr::French, "Suppression de la réponse prédéfinie..."},
        {Tr::Hungarian, "Előre megírt válasz törlése..."},
        {Tr::Romanian, "Se șterge răspunsul predefinit..."},
        {Tr::Russian, "Удаление шаблона ответа..."},
        {Tr::Turkish, "Hazır yanıt siliniyor..."},
        {Tr::Ukrainian, "Видалення шаблону відповіді..."},
        {Tr::Vietnamese, "Đang xóa câu trả lời mẫu..."},
        {Tr::Chinese, "正在删除预设回复..."},
    });
    return tr.text();
}
