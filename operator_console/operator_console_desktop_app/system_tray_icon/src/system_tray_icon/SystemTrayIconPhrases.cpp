/*
 * Defines the tray icon's five texts in six languages, with one OC_PHRASE for each; the labels
 * carry their own colon in each language's punctuation, with a space before it in French and the
 * full-width sign in Chinese, so code that joins a value must not add another.
 */
#include "system_tray_icon/SystemTrayIconPhrases.h"

#include "internationalization/Tr.h"

OC_PHRASE(SystemTrayIconPhrases, accountName, .de = "Kontoname:", .en = "Account Name:", .fr = "Nom du compte :",
          .ru = "Учетная запись:", .vi = "Tên tài khoản:", .zh = "帐户名称：")
OC_PHRASE(SystemTrayIconPhrases, operatorLogin, .de = "Operator-Login:", .en = "Operator Login:",
          .fr = "Identifiant de l'opérateur :", .ru = "Логин оператора:", .vi = "Tên đăng nhập nhân viên:",
          .zh = "客服登录名：")
OC_PHRASE(SystemTrayIconPhrases, status, .de = "Status:", .en = "Status:", .fr = "Statut :", .ru = "Статус:",
          .vi = "Trạng thái:", .zh = "状态：")
OC_PHRASE(SystemTrayIconPhrases, secured, .de = "(Gesichert)", .en = "(Secured)", .fr = "(Sécurisé)",
          .ru = "(Защищено)", .vi = "(Đã bảo mật)", .zh = "（安全）")
OC_PHRASE(SystemTrayIconPhrases, myStatus, .de = "Mein Status", .en = "My Status", .fr = "Mon statut",
          .ru = "Сетевой статус", .vi = "Trạng thái của tôi", .zh = "我的状态")
