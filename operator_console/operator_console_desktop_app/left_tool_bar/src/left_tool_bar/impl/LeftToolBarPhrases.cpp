/*
 * Holds the tool tips of the dark mode button; darkMode() hands on the shared phrase, so its
 * translations stay in one place.
 */
#include "left_tool_bar/impl/LeftToolBarPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

OC_PHRASE(LeftToolBarPhrases, lightMode, .de = "Lichtmodus", .en = "Light mode", .fr = "Mode clair",
          .ru = "Светлая тема", .vi = "Chế độ sáng", .zh = "浅色模式")

const QString& LeftToolBarPhrases::darkMode()
{
    return ViewCommonsPhrases::darkMode();
}
