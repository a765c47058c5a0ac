#pragma once

#include <QString>

namespace visitor_navigations_view_impl {

// The navigation views' texts in the display language.
class VisitorNavigationsPhrases
{
public:
    static const QString& enteredAt();
    static const QString& visited();
    static const QString& pagesIn();
    static const QString& currentPage();
    static const QString& visitedPages();
    static const QString& enterTime();
    static const QString& duration();
    static const QString& location();
};

} // namespace visitor_navigations_view_impl
