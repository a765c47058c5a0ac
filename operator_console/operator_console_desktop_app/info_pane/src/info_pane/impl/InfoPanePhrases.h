#pragma once

#include <QString>

namespace info_pane_impl {

// The tab titles of the info pane.
class InfoPaneTabBarPhrases
{
public:
    static const QString& team();
    static const QString& visitors();
    static const QString& location();
    static const QString& events();
};

} // namespace info_pane_impl
