/*
 * Supplies the tray icon's texts: the account label and the secured suffix are defined here in six
 * languages, while the operator login, status and own status texts are passed on by reference from
 * ViewCommonsPhrases, so a change there shows in the tray too.
 */
#include "system_tray_icon/impl/SystemTrayIconPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

OC_PHRASE(SystemTrayIconPhrases, accountName, .de = "Kontoname:", .en = "Account Name:", .fr = "Nom du compte :",
          .ru = "Учетная запись:", .vi = "Tên tài khoản:", .zh = "帐户名称：")

const QString& SystemTrayIconPhrases::operatorLogin()
{
    return ViewCommonsPhrases::operatorLogin();
}

const QString& SystemTrayIconPhrases::status()
{
    return ViewCommonsPhrases::statusLabel();
}

OC_PHRASE(SystemTrayIconPhrases, secured, .de = "(Gesichert)", .en = "(Secured)", .fr = "(Sécurisé)",
          .ru = "(Защищено)", .vi = "(Đã bảo mật)", .zh = "（安全）")

const QString& SystemTrayIconPhrases::myStatus()
{
    return ViewCommonsPhrases::myStatus();
}
