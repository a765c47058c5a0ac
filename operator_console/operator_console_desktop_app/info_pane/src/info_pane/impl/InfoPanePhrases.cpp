#include "info_pane/impl/InfoPanePhrases.h"

#include "view_commons/ViewCommonsPhrases.h"

namespace info_pane_impl {

// The shared view names carry the same words in every language.
const QString& InfoPaneTabBarPhrases::team()
{
    return ViewCommonsPhrases::team();
}

const QString& InfoPaneTabBarPhrases::visitors()
{
    return ViewCommonsPhrases::visitors();
}

const QString& InfoPaneTabBarPhrases::location()
{
    return ViewCommonsPhrases::location();
}

const QString& InfoPaneTabBarPhrases::events()
{
    return ViewCommonsPhrases::events();
}

} // namespace info_pane_impl
