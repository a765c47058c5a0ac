/*
 * Supplies the texts for the core actions, the obsolete version box and the login dialog. Texts
 * that belong to this component are defined with OC_PHRASE, one string for each of six languages,
 * while shared ones are fetched from ViewCommonsPhrases or ConfigPhrases. Some callers use a text
 * as a plain title, others build it into HTML, so a change of wording has to suit the place where
 * it ends up.
 */
#include "core_actions/impl/CoreActionsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "config/ConfigPhrases.h"
#include "view_commons/ViewCommonsPhrases.h"

// Passes on the reference it gets from ViewCommonsPhrases, so the wording has one source and must
// be changed there.
const QString& CoreActionsPhrases::online()
{
    return ViewCommonsPhrases::online();
}

const QString& CoreActionsPhrases::away()
{
    return ViewCommonsPhrases::away();
}

// C++ accepts designated initializers only in the order in which the fields are declared, so a new
// phrase should keep the order used here: de, en, fr, ru, vi, zh.
OC_PHRASE(CoreActionsPhrases, sendErrorReport, .de = "Fehlerbericht an Quorvane senden",
          .en = "Send Error Report to Quorvane", .fr = "Envoyer un rapport d'erreur à Quorvane",
          .ru = "Отправить отчёт об ошибке в Quorvane", .vi = "Gửi báo cáo lỗi đến Quorvane", .zh = "向 Quorvane 发送错误报告")
OC_PHRASE(CoreActionsPhrases, checkForNewVersion, .de = "Nach neuer Version suchen", .en = "Check for New Version",
          .fr = "Rechercher une nouvelle version", .ru = "Проверить наличие новой версии",
          .vi = "Kiểm tra phiên bản mới", .zh = "检查新版本")

const QString& CoreActionsPhrases::darkMode()
{
    // Shared like online() and away(): a separate text here could drift from the one used
    // elsewhere for the same term.
    return ViewCommonsPhrases::darkMode();
}

// ForceLogoutAction reads this once, in its constructor, as its fixed text. The phrases from
// versionIsObsolete to visitChatAppsPage are joined into one HTML message by
// LoginLogoutAction::showObsoleteVersionBox(), so a "<" or "&" in a translation would be read as
// markup there. They also depend on each other: downloadLatestVersion announces three ways, and
// the next three phrases carry their own numbers 1 to 3. Adding, dropping or reordering a way
// means changing the announced count, the numbers and the order of joining, in each language.
OC_PHRASE(CoreActionsPhrases, logoutOnAllDevices, .de = "Auf allen Geräten abmelden", .en = "Logout on all devices",
          .fr = "Se déconnecter sur tous les appareils", .ru = "Выйти на всех устройствах",
          .vi = "Đăng xuất trên tất cả thiết bị", .zh = "在所有设备上注销")
OC_PHRASE(CoreActionsPhrases, versionIsObsolete,
          .de = "Diese Version der Operator Console ist veraltet und kann nicht weiter verwendet werden.",
          .en = "This version of Operator Console is obsolete and cannot be used further.",
          .fr = "Cette version d'Operator Console est obsolète et ne peut plus être utilisée.",
          .ru = "Эта версия Operator Console устарела и больше не может использоваться.",
          .vi = "Phiên bản Operator Console này đã lỗi thời và không thể sử dụng được nữa.",
          .zh = "此版本的 Operator Console 已过时，无法继续使用。")
OC_PHRASE(CoreActionsPhrases, downloadLatestVersion,
          .de = "Bitte laden Sie die neueste Version der Operator Console auf eine der drei folgenden Arten herunter und installieren Sie sie:",
          .en = "Please download and install the latest version of Operator Console in either of three ways:",
          .fr = "Veuillez télécharger et installer la dernière version d'Operator Console de l'une des trois façons suivantes :",
          .ru = "Пожалуйста, скачайте и установите последнюю версию Operator Console одним из трёх способов:",
          .vi = "Vui lòng tải xuống và cài đặt phiên bản Operator Console mới nhất theo một trong ba cách:",
          .zh = "请通过以下三种方式之一下载并安装最新版本的 Operator Console：")
OC_PHRASE(CoreActionsPhrases, useHelpMenu, .de = "1. Verwenden Sie das Menü \"Hilfe/Nach neuer Version suchen\".",
          .en = "1. Use \"Help/Check for a New Version\" menu.",
          .fr = "1. Utilisez le menu « Aide/Rechercher une nouvelle version ».",
          .ru = "1. Воспользуйтесь меню «Справка/Проверить наличие новой версии».",
          .vi = "1. Dùng menu \"Trợ giúp/Kiểm tra phiên bản mới\".", .zh = "1. 使用“帮助/检查新版本”菜单。")
OC_PHRASE(CoreActionsPhrases, useMainToolBarButton,
          .de = "2. Verwenden Sie die Schaltfläche \"Nach neuer Version suchen\" in der Hauptsymbolleiste.",
          .en = "2. Use \"Check for a New Version\" button on the Main Tool Bar.",
          .fr = "2. Utilisez le bouton « Rechercher une nouvelle version » de la barre d'outils principale.",
          .ru = "2. Нажмите кнопку «Проверить наличие новой версии» на главной панели инструментов.",
          .vi = "2. Dùng nút \"Kiểm tra phiên bản mới\" trên thanh công cụ chính.", .zh = "2. 使用主工具栏上的“检查新版本”按钮。")
OC_PHRASE(CoreActionsPhrases, visitChatAppsPage,
          .de = "3. Besuchen Sie die Seite mit den Chat-Apps auf unserer Website:",
          .en = "3. Visit chat apps page on our website:",
          .fr = "3. Consultez la page des applications de chat sur notre site web :",
          .ru = "3. Посетите страницу чат-приложений на нашем сайте:",
          .vi = "3. Truy cập trang ứng dụng trò chuyện trên trang web của chúng tôi:", .zh = "3. 访问我们网站上的聊天应用页面：")
OC_PHRASE(CoreActionsPhrases, loginToTheChatServer, .de = "Am Chat-Server anmelden", .en = "Login to the Chat Server",
          .fr = "Connexion au serveur de chat", .ru = "Вход на чат-сервер", .vi = "Đăng nhập vào máy chủ trò chuyện",
          .zh = "登录聊天服务器")
OC_PHRASE(CoreActionsPhrases, accountName, .de = "Kontoname:", .en = "Account Name:", .fr = "Nom du compte :",
          .ru = "Имя учётной записи:", .vi = "Tên tài khoản:", .zh = "帐户名：")

const QString& CoreActionsPhrases::operatorLogin()
{
    // Serves as the title of the login field in OperatorLoginDialog, between two titles defined in
    // this component.
    return ViewCommonsPhrases::operatorLogin();
}

// The colon is part of the translated text, as in accountName, because its form differs by
// language: French puts a space before it and Chinese uses a full-width one. The dialog sets the
// title as it comes and adds no colon.
OC_PHRASE(CoreActionsPhrases, operatorPassword, .de = "Operator-Passwort:", .en = "Operator Password:",
          .fr = "Mot de passe de l'opérateur :", .ru = "Пароль оператора:", .vi = "Mật khẩu nhân viên:", .zh = "客服密码：")

const QString& CoreActionsPhrases::showPassword()
{
    // This label and the one for remembering the password come from the configuration phrases, so
    // the login dialog words them as ConfigPhrases does.
    return ConfigPhrases::showPassword();
}

const QString& CoreActionsPhrases::rememberPassword()
{
    return ConfigPhrases::rememberPassword();
}

// This question and the next are the visible text of links in OperatorLoginDialog. They are
// inserted between HTML tags without escaping, so they must stay free of markup characters.
OC_PHRASE(CoreActionsPhrases, noAccountYet, .de = "Noch kein Konto?", .en = "Don't have an account yet?",
          .fr = "Vous n'avez pas encore de compte ?", .ru = "Ещё нет учётной записи?", .vi = "Chưa có tài khoản?",
          .zh = "还没有帐户？")
OC_PHRASE(CoreActionsPhrases, forgotPassword, .de = "Passwort vergessen?", .en = "Forgot your password?",
          .fr = "Mot de passe oublié ?", .ru = "Забыли пароль?", .vi = "Quên mật khẩu?", .zh = "忘记密码？")
