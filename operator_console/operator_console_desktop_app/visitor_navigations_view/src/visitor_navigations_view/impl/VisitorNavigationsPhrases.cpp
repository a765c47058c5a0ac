/*
 * Supplies the texts declared in the header, most of them spelled out here in six languages. The
 * labels for the current page and the duration are passed on from ViewCommonsPhrases, so a change
 * of wording there shows here too.
 */
#include "visitor_navigations_view/impl/VisitorNavigationsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace visitor_navigations_view_impl {

// The trailing space belongs to the text in all six languages, as the time follows it directly in
// the list's summary. The next two phrases have none, so the spaces around them come from the code
// that joins them.
OC_PHRASE(VisitorNavigationsPhrases, enteredAt, .de = "Eingetreten um ", .en = "Entered at ", .fr = "Entré à ",
          .ru = "Вход в ", .vi = "Vào lúc ", .zh = "进入时间 ")
OC_PHRASE(VisitorNavigationsPhrases, visited, .de = "Besucht", .en = "Visited", .fr = "Visité", .ru = "Просмотрено",
          .vi = "Đã xem", .zh = "访问了")
OC_PHRASE(VisitorNavigationsPhrases, pagesIn, .de = "Seiten in", .en = "pages in", .fr = "pages en", .ru = "страниц за",
          .vi = "trang trong", .zh = "个页面，用时")

const QString& VisitorNavigationsPhrases::currentPage()
{
    return ViewCommonsPhrases::currentPageLabel();
}

OC_PHRASE(VisitorNavigationsPhrases, visitedPages, .de = "Besuchte Seiten:", .en = "Visited pages:",
          .fr = "Pages visitées :", .ru = "Просмотренные страницы:", .vi = "Các trang đã xem:", .zh = "访问过的页面：")
OC_PHRASE(VisitorNavigationsPhrases, enterTime, .de = "Eintrittszeit", .en = "Enter Time", .fr = "Heure d'entrée",
          .ru = "Время входа", .vi = "Thời gian vào", .zh = "进入时间")

const QString& VisitorNavigationsPhrases::duration()
{
    return ViewCommonsPhrases::duration();
}

OC_PHRASE(VisitorNavigationsPhrases, location, .de = "Adresse", .en = "Location", .fr = "Adresse", .ru = "Адрес",
          .vi = "Địa chỉ", .zh = "地址")

} // namespace visitor_navigations_view_impl
