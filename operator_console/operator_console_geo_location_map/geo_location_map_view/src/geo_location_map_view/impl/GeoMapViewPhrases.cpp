/*
 * Supplies the map view's texts. Seven of them are OC_PHRASE lines that carry the wording in
 * German, English, French, Russian, Vietnamese and Chinese side by side; the eighth, seconds(), is
 * written by hand and passes on a phrase of CommonPhrases. A new text needs a declaration in the
 * class as well as its entry here.
 */
#include "geo_location_map_view/impl/GeoMapViewPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_core/internationalization/CommonPhrases.h"

namespace geo_location_map_view_impl {

// The languages are written as designated initialisers, which C++ accepts only in the order the
// fields are declared, so a new entry keeps de, en, fr, ru, vi, zh.
OC_PHRASE(GeoMapViewPhrases, options, .de = "Optionen...", .en = "Options...", .fr = "Paramètres...",
          .ru = "Настройки...", .vi = "Tùy chọn...", .zh = "选项...")
OC_PHRASE(GeoMapViewPhrases, geoLocation, .de = "Geolocation", .en = "Geo-Location", .fr = "Géo-localisation",
          .ru = "Карта посетителей", .vi = "Vị trí địa lý", .zh = "地理位置")
OC_PHRASE(GeoMapViewPhrases, showClocks, .de = "Uhr zeigen", .en = "Show clocks", .fr = "Afficher les heures",
          .ru = "Показывать часы", .vi = "Hiển thị đồng hồ", .zh = "显示时钟")
OC_PHRASE(GeoMapViewPhrases, showGrid, .de = "Netz zeigen", .en = "Show grid", .fr = "Afficher la grille",
          .ru = "Показывать сетку", .vi = "Hiển thị lưới", .zh = "显示网格")
OC_PHRASE(GeoMapViewPhrases, showNightShadow, .de = "Nachtschatten zeigen", .en = "Show night shadow",
          .fr = "Afficher l'ombre nocturne", .ru = "Показывать ночную тень", .vi = "Hiển thị vùng tối ban đêm",
          .zh = "显示夜影")
OC_PHRASE(GeoMapViewPhrases, colorizeTimeZones, .de = "Zeitzonen einfärben", .en = "Colorize time zones",
          .fr = "Coloriser les fuseaux horaires", .ru = "Раскрасить часовые пояса", .vi = "Tô màu các múi giờ",
          .zh = "为时区着色")
OC_PHRASE(GeoMapViewPhrases, showNewVisitorToolTipDuring, .de = "\"Neuer Besucher\" Tooltip anzeigen während",
          .en = "Show \"New Visitor\" tool tip during", .fr = "Afficher l'info-bulle \"Nouveau visiteur\" pendant",
          .ru = "Показывать подсказку \"Новый посетитель\" в течение",
          .vi = "Hiển thị gợi ý \"Khách truy cập mới\" trong vòng", .zh = "显示“新访客”工具提示的持续时间")

const QString& GeoMapViewPhrases::seconds()
{
    // Passes the shared string on by reference; a change to its wording belongs in CommonPhrases.
    return CommonPhrases::seconds();
}

} // namespace geo_location_map_view_impl
