#include "visitor_details_view/impl/VisitorDetailsPhrases.h"

#include "internationalization/Tr.h"

#define OC_VISITOR_DETAILS_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& VisitorDetailsPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace visitor_details_view_impl {

OC_VISITOR_DETAILS_PHRASE(visitorDetails, "Besucherdetails", "Visitor Details", "Détails du visiteur",
                          "Сведения о посетителе", "Chi tiết khách truy cập", "访客详情")
OC_VISITOR_DETAILS_PHRASE(generalInfo, "Allgemein", "General Info", "Infos générales", "Общие сведения",
                          "Thông tin chung", "基本信息")
OC_VISITOR_DETAILS_PHRASE(navigations, "Navigation", "Navigations", "Navigations", "Переходы", "Điều hướng", "浏览记录")
OC_VISITOR_DETAILS_PHRASE(roomDetails, "Raumdetails", "Room Details", "Détails du salon", "Сведения о комнате",
                          "Chi tiết phòng", "房间详情")
OC_VISITOR_DETAILS_PHRASE(location, "Standort", "Location", "Emplacement", "Местоположение", "Vị trí", "位置")
OC_VISITOR_DETAILS_PHRASE(country, "Land", "Country", "Pays", "Страна", "Quốc gia", "国家")
OC_VISITOR_DETAILS_PHRASE(region, "Region", "Region", "Région", "Регион", "Khu vực", "地区")
OC_VISITOR_DETAILS_PHRASE(city, "Stadt", "City", "Ville", "Город", "Thành phố", "城市")
OC_VISITOR_DETAILS_PHRASE(zipCode, "Postleitzahl", "Zip Code", "Code postal", "Почтовый индекс", "Mã bưu chính", "邮编")
OC_VISITOR_DETAILS_PHRASE(ipAddress, "IP-Adresse", "IP Address", "Adresse IP", "IP-адрес", "Địa chỉ IP", "IP 地址")
OC_VISITOR_DETAILS_PHRASE(hostName, "Hostname", "Host Name", "Nom d'hôte", "Имя хоста", "Tên máy chủ", "主机名")
OC_VISITOR_DETAILS_PHRASE(countryInfo, "Länderinfo", "Country Info", "Infos sur le pays", "О стране",
                          "Thông tin quốc gia", "国家信息")
OC_VISITOR_DETAILS_PHRASE(countryFlag, "Flagge", "Country Flag", "Drapeau", "Флаг", "Quốc kỳ", "国旗")
OC_VISITOR_DETAILS_PHRASE(capital, "Hauptstadt", "Capital", "Capitale", "Столица", "Thủ đô", "首都")
OC_VISITOR_DETAILS_PHRASE(subcontinent, "Subkontinent", "Subcontinent", "Sous-continent", "Субконтинент",
                          "Tiểu lục địa", "次大陆")
OC_VISITOR_DETAILS_PHRASE(currency, "Währung", "Currency", "Devise", "Валюта", "Tiền tệ", "货币")
OC_VISITOR_DETAILS_PHRASE(population, "Einwohner", "Population", "Population", "Население", "Dân số", "人口")
OC_VISITOR_DETAILS_PHRASE(customFields, "Benutzerdefinierte Felder", "Custom Fields", "Champs personnalisés",
                          "Пользовательские поля", "Trường tùy chỉnh", "自定义字段")
OC_VISITOR_DETAILS_PHRASE(otherDetails, "Weitere Details", "Other Details", "Autres détails", "Другие сведения",
                          "Chi tiết khác", "其他详情")
OC_VISITOR_DETAILS_PHRASE(currentPage, "Aktuelle Seite", "Current Page", "Page actuelle", "Текущая страница",
                          "Trang hiện tại", "当前页面")
OC_VISITOR_DETAILS_PHRASE(referrer, "Verweis", "Referrer", "Référent", "Источник перехода", "Nguồn giới thiệu", "来源")
OC_VISITOR_DETAILS_PHRASE(browser, "Browser", "Browser", "Navigateur", "Браузер", "Trình duyệt", "浏览器")
OC_VISITOR_DETAILS_PHRASE(os, "BS", "OS", "SE", "ОС", "HĐH", "操作系统")
OC_VISITOR_DETAILS_PHRASE(userAgent, "User-Agent", "User Agent", "Agent utilisateur", "User Agent", "User Agent",
                          "用户代理")

} // namespace visitor_details_view_impl
