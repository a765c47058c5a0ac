#include "geo_location_map_view/impl/GeoMapViewPhrases.h"

#include "internationalization/Tr.h"

#define OC_GEO_MAP_VIEW_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& GeoMapViewPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace geo_location_map_view_impl {

OC_GEO_MAP_VIEW_PHRASE(options, "Optionen...", "Options...", "Paramètres...", "Настройки...", "Tùy chọn...",
                       "选项...")
OC_GEO_MAP_VIEW_PHRASE(geoLocation, "Geolocation", "Geo-Location", "Géo-localisation", "Карта посетителей",
                       "Vị trí địa lý", "地理位置")
OC_GEO_MAP_VIEW_PHRASE(showClocks, "Uhr zeigen", "Show clocks", "Afficher les heures", "Показывать часы",
                       "Hiển thị đồng hồ", "显示时钟")
OC_GEO_MAP_VIEW_PHRASE(showGrid, "Netz zeigen", "Show grid", "Afficher la grille", "Показывать сетку", "Hiển thị lưới",
                       "显示网格")
OC_GEO_MAP_VIEW_PHRASE(showNightShadow, "Nachtschatten zeigen", "Show night shadow", "Afficher l'ombre nocturne",
                       "Показывать ночную тень", "Hiển thị vùng tối ban đêm", "显示夜影")
OC_GEO_MAP_VIEW_PHRASE(colorizeTimeZones, "Zeitzonen einfärben", "Colorize time zones",
                       "Coloriser les fuseaux horaires", "Раскрасить часовые пояса", "Tô màu các múi giờ",
                       "为时区着色")
OC_GEO_MAP_VIEW_PHRASE(showNewVisitorToolTipDuring, "\"Neuer Besucher\" Tooltip anzeigen während",
                       "Show \"New Visitor\" tool tip during", "Afficher l'info-bulle \"Nouveau visiteur\" pendant",
                       "Показывать подсказку \"Новый посетитель\" в течение",
                       "Hiển thị gợi ý \"Khách truy cập mới\" trong vòng", "显示“新访客”工具提示的持续时间")
OC_GEO_MAP_VIEW_PHRASE(seconds, "Sekunden", "seconds", "secondes", "секунд", "giây", "秒")

} // namespace geo_location_map_view_impl
