#include "visitor_details_view/impl/VisitorDetailsPhrases.h"

#include "internationalization/Tr.h"

namespace visitor_details_view_impl {

OC_PHRASE(VisitorDetailsPhrases, visitorDetails, .de = "Besucherdetails", .en = "Visitor Details",
          .fr = "Détails du visiteur", .ru = "Сведения о посетителе", .vi = "Chi tiết khách truy cập", .zh = "访客详情")
OC_PHRASE(VisitorDetailsPhrases, generalInfo, .de = "Allgemein", .en = "General Info", .fr = "Infos générales",
          .ru = "Общие сведения", .vi = "Thông tin chung", .zh = "基本信息")
OC_PHRASE(VisitorDetailsPhrases, navigations, .de = "Navigation", .en = "Navigations", .fr = "Navigations",
          .ru = "Переходы", .vi = "Điều hướng", .zh = "浏览记录")
OC_PHRASE(VisitorDetailsPhrases, roomDetails, .de = "Raumdetails", .en = "Room Details", .fr = "Détails du salon",
          .ru = "Сведения о комнате", .vi = "Chi tiết phòng", .zh = "房间详情")
OC_PHRASE(VisitorDetailsPhrases, location, .de = "Standort", .en = "Location", .fr = "Emplacement",
          .ru = "Местоположение", .vi = "Vị trí", .zh = "位置")
OC_PHRASE(VisitorDetailsPhrases, country, .de = "Land", .en = "Country", .fr = "Pays", .ru = "Страна", .vi = "Quốc gia",
          .zh = "国家")
OC_PHRASE(VisitorDetailsPhrases, region, .de = "Region", .en = "Region", .fr = "Région", .ru = "Регион",
          .vi = "Khu vực", .zh = "地区")
OC_PHRASE(VisitorDetailsPhrases, city, .de = "Stadt", .en = "City", .fr = "Ville", .ru = "Город", .vi = "Thành phố",
          .zh = "城市")
OC_PHRASE(VisitorDetailsPhrases, zipCode, .de = "Postleitzahl", .en = "Zip Code", .fr = "Code postal",
          .ru = "Почтовый индекс", .vi = "Mã bưu chính", .zh = "邮编")
OC_PHRASE(VisitorDetailsPhrases, ipAddress, .de = "IP-Adresse", .en = "IP Address", .fr = "Adresse IP",
          .ru = "IP-адрес", .vi = "Địa chỉ IP", .zh = "IP 地址")
OC_PHRASE(VisitorDetailsPhrases, hostName, .de = "Hostname", .en = "Host Name", .fr = "Nom d'hôte", .ru = "Имя хоста",
          .vi = "Tên máy chủ", .zh = "主机名")
OC_PHRASE(VisitorDetailsPhrases, countryInfo, .de = "Länderinfo", .en = "Country Info", .fr = "Infos sur le pays",
          .ru = "О стране", .vi = "Thông tin quốc gia", .zh = "国家信息")
OC_PHRASE(VisitorDetailsPhrases, countryFlag, .de = "Flagge", .en = "Country Flag", .fr = "Drapeau", .ru = "Флаг",
          .vi = "Quốc kỳ", .zh = "国旗")
OC_PHRASE(VisitorDetailsPhrases, capital, .de = "Hauptstadt", .en = "Capital", .fr = "Capitale", .ru = "Столица",
          .vi = "Thủ đô", .zh = "首都")
OC_PHRASE(VisitorDetailsPhrases, subcontinent, .de = "Subkontinent", .en = "Subcontinent", .fr = "Sous-continent",
          .ru = "Субконтинент", .vi = "Tiểu lục địa", .zh = "次大陆")
OC_PHRASE(VisitorDetailsPhrases, currency, .de = "Währung", .en = "Currency", .fr = "Devise", .ru = "Валюта",
          .vi = "Tiền tệ", .zh = "货币")
OC_PHRASE(VisitorDetailsPhrases, population, .de = "Einwohner", .en = "Population", .fr = "Population",
          .ru = "Население", .vi = "Dân số", .zh = "人口")
OC_PHRASE(VisitorDetailsPhrases, customFields, .de = "Benutzerdefinierte Felder", .en = "Custom Fields",
          .fr = "Champs personnalisés", .ru = "Пользовательские поля", .vi = "Trường tùy chỉnh", .zh = "自定义字段")
OC_PHRASE(VisitorDetailsPhrases, otherDetails, .de = "Weitere Details", .en = "Other Details", .fr = "Autres détails",
          .ru = "Другие сведения", .vi = "Chi tiết khác", .zh = "其他详情")
OC_PHRASE(VisitorDetailsPhrases, currentPage, .de = "Aktuelle Seite", .en = "Current Page", .fr = "Page actuelle",
          .ru = "Текущая страница", .vi = "Trang hiện tại", .zh = "当前页面")
OC_PHRASE(VisitorDetailsPhrases, referrer, .de = "Verweis", .en = "Referrer", .fr = "Référent",
          .ru = "Источник перехода", .vi = "Nguồn giới thiệu", .zh = "来源")
OC_PHRASE(VisitorDetailsPhrases, browser, .de = "Browser", .en = "Browser", .fr = "Navigateur", .ru = "Браузер",
          .vi = "Trình duyệt", .zh = "浏览器")
OC_PHRASE(VisitorDetailsPhrases, os, .de = "BS", .en = "OS", .fr = "SE", .ru = "ОС", .vi = "HĐH", .zh = "操作系统")
OC_PHRASE(VisitorDetailsPhrases, userAgent, .de = "User-Agent", .en = "User Agent", .fr = "Agent utilisateur",
          .ru = "User Agent", .vi = "User Agent", .zh = "用户代理")

} // namespace visitor_details_view_impl
