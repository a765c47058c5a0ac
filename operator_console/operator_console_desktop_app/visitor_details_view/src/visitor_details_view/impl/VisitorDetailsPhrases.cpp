/*
 * Supplies the wording of the tabs, the window title and the general information page. Texts
 * particular to the visitor details are defined here in six languages, while those shared with
 * other views are fetched from ViewCommonsPhrases, so a change of wording there shows up here too.
 * A new text needs a declaration in the class as well as a definition here.
 */
#include "visitor_details_view/impl/VisitorDetailsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace visitor_details_view_impl {

// Serves as the title of both the standalone window and the view itself.
OC_PHRASE(VisitorDetailsPhrases, visitorDetails, .de = "Besucherdetails", .en = "Visitor Details",
          .fr = "Détails du visiteur", .ru = "Сведения о посетителе", .vi = "Chi tiết khách truy cập", .zh = "访客详情")
OC_PHRASE(VisitorDetailsPhrases, generalInfo, .de = "Allgemein", .en = "General Info", .fr = "Infos générales",
          .ru = "Общие сведения", .vi = "Thông tin chung", .zh = "基本信息")

const QString& VisitorDetailsPhrases::navigations()
{
    // Labels the second tab button; the text belongs to the common phrases and must be edited
    // there.
    return ViewCommonsPhrases::navigations();
}

// Labels the tab that is enabled or disabled depending on whether the visitor has a room.
OC_PHRASE(VisitorDetailsPhrases, roomDetails, .de = "Raumdetails", .en = "Room Details", .fr = "Détails du salon",
          .ru = "Сведения о комнате", .vi = "Chi tiết phòng", .zh = "房间详情")

const QString& VisitorDetailsPhrases::location()
{
    // The accessor is shorter than the common phrase it stands for. The text heads the left
    // section of the general information page.
    return ViewCommonsPhrases::visitorLocation();
}

// Field labels carry no colon, because the row builders of the HTML generator append one:
// "Country" is shown as "Country:".
OC_PHRASE(VisitorDetailsPhrases, country, .de = "Land", .en = "Country", .fr = "Pays", .ru = "Страна", .vi = "Quốc gia",
          .zh = "国家")
OC_PHRASE(VisitorDetailsPhrases, region, .de = "Region", .en = "Region", .fr = "Région", .ru = "Регион",
          .vi = "Khu vực", .zh = "地区")
OC_PHRASE(VisitorDetailsPhrases, city, .de = "Stadt", .en = "City", .fr = "Ville", .ru = "Город", .vi = "Thành phố",
          .zh = "城市")
OC_PHRASE(VisitorDetailsPhrases, zipCode, .de = "Postleitzahl", .en = "Zip Code", .fr = "Code postal",
          .ru = "Почтовый индекс", .vi = "Mã bưu chính", .zh = "邮编")

const QString& VisitorDetailsPhrases::ipAddress()
{
    return ViewCommonsPhrases::ipAddress();
}

// The generator inserts labels into the page without escaping them. An apostrophe, as in the
// French text here, is harmless between tags, but a less-than sign or an ampersand would be read
// as markup.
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

const QString& VisitorDetailsPhrases::customFields()
{
    // Heads a section that is left out when the visitor has no custom fields.
    return ViewCommonsPhrases::customFields();
}

// Heads the section whose rows may carry an icon, such as the browser and the operating system.
OC_PHRASE(VisitorDetailsPhrases, otherDetails, .de = "Weitere Details", .en = "Other Details", .fr = "Autres détails",
          .ru = "Другие сведения", .vi = "Chi tiết khác", .zh = "其他详情")

const QString& VisitorDetailsPhrases::currentPage()
{
    // This label and that of the user agent belong to rows that are built without an icon.
    return ViewCommonsPhrases::currentPage();
}

const QString& VisitorDetailsPhrases::referrer()
{
    return ViewCommonsPhrases::referrer();
}

const QString& VisitorDetailsPhrases::browser()
{
    return ViewCommonsPhrases::browser();
}

const QString& VisitorDetailsPhrases::os()
{
    return ViewCommonsPhrases::os();
}

const QString& VisitorDetailsPhrases::userAgent()
{
    return ViewCommonsPhrases::userAgent();
}

} // namespace visitor_details_view_impl
