/*
 * Defines the menu titles in six languages, one OC_PHRASE for each accessor declared in the
 * header. The exception is myStatus(), which is forwarded to another phrase class.
 */
#include "main_menu/MainMenuPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

OC_PHRASE(MainMenuPhrases, file, .de = "File", .en = "File", .fr = "Fichier", .ru = "Файл", .vi = "Tập tin", .zh = "文件")
OC_PHRASE(MainMenuPhrases, view, .de = "Aussicht", .en = "View", .fr = "Affichage", .ru = "Вид", .vi = "Hiển thị",
          .zh = "查看")
OC_PHRASE(MainMenuPhrases, room, .de = "Raum", .en = "Room", .fr = "Salon de chat", .ru = "Чат", .vi = "Phòng",
          .zh = "房间")
OC_PHRASE(MainMenuPhrases, tools, .de = "Tools", .en = "Tools", .fr = "Outils", .ru = "Инструменты", .vi = "Công cụ",
          .zh = "工具")
OC_PHRASE(MainMenuPhrases, help, .de = "Hilfe", .en = "Help", .fr = "Aide", .ru = "Помощь", .vi = "Trợ giúp",
          .zh = "帮助")
OC_PHRASE(MainMenuPhrases, diagnostics, .de = "Diagnostiek", .en = "Diagnostics", .fr = "Diagnostique",
          .ru = "Диагностика", .vi = "Chẩn đoán", .zh = "诊断程序")

const QString& MainMenuPhrases::myStatus()
{
    // Returns a phrase shared with other views, so a change of its wording there also renames the
    // status submenu in the File menu.
    return ViewCommonsPhrases::myStatus();
}
