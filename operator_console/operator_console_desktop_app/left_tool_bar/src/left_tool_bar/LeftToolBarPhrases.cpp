/*
 * Defines the light and dark mode phrases in German, English, French, Russian, Vietnamese and
 * Chinese.
 */
#include "left_tool_bar/LeftToolBarPhrases.h"

#include "internationalization/Tr.h"

OC_PHRASE(LeftToolBarPhrases, lightMode, .de = "Lichtmodus", .en = "Light mode", .fr = "Mode clair",
          .ru = "Светлая тема", .vi = "Chế độ sáng", .zh = "浅色模式")
OC_PHRASE(LeftToolBarPhrases, darkMode, .de = "Dunkelmodus", .en = "Dark Mode", .fr = "Mode sombre",
          .ru = "Тёмная тема", .vi = "Chế độ tối", .zh = "深色模式")
