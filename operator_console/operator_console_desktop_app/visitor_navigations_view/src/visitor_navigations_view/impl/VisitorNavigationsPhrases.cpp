#include "visitor_navigations_view/impl/VisitorNavigationsPhrases.h"

#include "internationalization/Tr.h"

#define OC_VISITOR_NAVIGATIONS_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& VisitorNavigationsPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace visitor_navigations_view_impl {

OC_VISITOR_NAVIGATIONS_PHRASE(enteredAt, "Eingetreten um ", "Entered at ", "Entré à ", "Вход в ", "Vào lúc ", "进入时间 ")
OC_VISITOR_NAVIGATIONS_PHRASE(visited, "Besucht", "Visited", "Visité", "Просмотрено", "Đã xem", "访问了")
OC_VISITOR_NAVIGATIONS_PHRASE(pagesIn, "Seiten in", "pages in", "pages en", "страниц за", "trang trong", "个页面，用时")
OC_VISITOR_NAVIGATIONS_PHRASE(currentPage, "Aktuelle Seite:", "Current page:", "Page actuelle :", "Текущая страница:",
                              "Trang hiện tại:", "当前页面：")
OC_VISITOR_NAVIGATIONS_PHRASE(visitedPages, "Besuchte Seiten:", "Visited pages:", "Pages visitées :",
                              "Просмотренные страницы:", "Các trang đã xem:", "访问过的页面：")
OC_VISITOR_NAVIGATIONS_PHRASE(enterTime, "Eintrittszeit", "Enter Time", "Heure d'entrée", "Время входа",
                              "Thời gian vào", "进入时间")
OC_VISITOR_NAVIGATIONS_PHRASE(duration, "Dauer", "Duration", "Durée", "Длительность", "Thời lượng", "时长")
OC_VISITOR_NAVIGATIONS_PHRASE(location, "Adresse", "Location", "Adresse", "Адрес", "Địa chỉ", "地址")

} // namespace visitor_navigations_view_impl
