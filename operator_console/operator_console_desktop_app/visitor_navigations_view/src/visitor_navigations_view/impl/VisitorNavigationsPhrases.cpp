#include "visitor_navigations_view/impl/VisitorNavigationsPhrases.h"

#include "internationalization/Tr.h"

namespace visitor_navigations_view_impl {

OC_PHRASE(VisitorNavigationsPhrases, enteredAt, .de = "Eingetreten um ", .en = "Entered at ", .fr = "Entré à ",
          .ru = "Вход в ", .vi = "Vào lúc ", .zh = "进入时间 ")
OC_PHRASE(VisitorNavigationsPhrases, visited, .de = "Besucht", .en = "Visited", .fr = "Visité", .ru = "Просмотрено",
          .vi = "Đã xem", .zh = "访问了")
OC_PHRASE(VisitorNavigationsPhrases, pagesIn, .de = "Seiten in", .en = "pages in", .fr = "pages en", .ru = "страниц за",
          .vi = "trang trong", .zh = "个页面，用时")
OC_PHRASE(VisitorNavigationsPhrases, currentPage, .de = "Aktuelle Seite:", .en = "Current page:",
          .fr = "Page actuelle :", .ru = "Текущая страница:", .vi = "Trang hiện tại:", .zh = "当前页面：")
OC_PHRASE(VisitorNavigationsPhrases, visitedPages, .de = "Besuchte Seiten:", .en = "Visited pages:",
          .fr = "Pages visitées :", .ru = "Просмотренные страницы:", .vi = "Các trang đã xem:", .zh = "访问过的页面：")
OC_PHRASE(VisitorNavigationsPhrases, enterTime, .de = "Eintrittszeit", .en = "Enter Time", .fr = "Heure d'entrée",
          .ru = "Время входа", .vi = "Thời gian vào", .zh = "进入时间")
OC_PHRASE(VisitorNavigationsPhrases, duration, .de = "Dauer", .en = "Duration", .fr = "Durée", .ru = "Длительность",
          .vi = "Thời lượng", .zh = "时长")
OC_PHRASE(VisitorNavigationsPhrases, location, .de = "Adresse", .en = "Location", .fr = "Adresse", .ru = "Адрес",
          .vi = "Địa chỉ", .zh = "地址")

} // namespace visitor_navigations_view_impl
