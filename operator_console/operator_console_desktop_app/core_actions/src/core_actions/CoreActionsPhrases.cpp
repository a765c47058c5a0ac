/*
 * Supplies the translated texts for the core actions, the notice about an obsolete version and the
 * login form. Each function keeps its translations in a static Tr, which is built at the first
 * call and reused afterwards, and asks it for the text on every call. The functions share no state
 * with each other beyond what Tr itself holds. Each phrase lists the same six languages, and these
 * are the ones RegionalConfig offers for display, so a newly offered language needs an entry in
 * each function.
 */
#include "core_actions/CoreActionsPhrases.h"

#include "internationalization/Tr.h"

// German uses the same word as English but still has its own entry, which keeps the list complete
// for all six languages.
const QString& CoreActionsPhrases::online()
{
    // The object is static because the function returns a reference: a local Tr would be gone by
    // the time the caller reads the text. C++ also guarantees that a static local is initialized
    // only once, even when several threads make the first call together.
    static const Tr tr({
        {Tr::English, "Online"},
        {Tr::German, "Online"},
        {Tr::French, "En ligne"},
        {Tr::Russian, "В сети"},
        {Tr::Vietnamese, "Trực tuyến"},
        {Tr::Chinese, "在线"},
    });
    // Asked anew on each call instead of being kept in a static string, which would hold on to the
    // text of the first call.
    return tr.text();
}

const QString& CoreActionsPhrases::away()
{
    static const Tr tr({
        {Tr::English, "Away"},
        {Tr::German, "Abwesend"},
        {Tr::French, "Absent"},
        {Tr::Russian, "Отошёл"},
        {Tr::Vietnamese, "Vắng mặt"},
        {Tr::Chinese, "离开"},
    });
    return tr.text();
}

// The recipient's name is part of each translation because its place differs: last in English,
// before the verb in German, near the start in Chinese. A change of the name has to be made in all
// six entries.
const QString& CoreActionsPhrases::sendErrorReport()
{
    static const Tr tr({
        {Tr::English, "Send Error Report to Quorvane"},
        {Tr::German, "Fehlerbericht an Quorvane senden"},
        {Tr::French, "Envoyer un rapport d'erreur à Quorvane"},
        {Tr::Russian, "Отправить отчёт об ошибке в Quorvane"},
        {Tr::Vietnamese, "Gửi báo cáo lỗi đến Quorvane"},
        {Tr::Chinese, "向 Quorvane 发送错误报告"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::checkForNewVersion()
{
    static const Tr tr({
        {Tr::English, "Check for New Version"},
        {Tr::German, "Nach neuer Version suchen"},
        {Tr::French, "Rechercher une nouvelle version"},
        {Tr::Russian, "Проверить наличие новой версии"},
        {Tr::Vietnamese, "Kiểm tra phiên bản mới"},
        {Tr::Chinese, "检查新版本"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::darkMode()
{
    static const Tr tr({
        {Tr::English, "Dark Mode"},
        {Tr::German, "Dunkelmodus"},
        {Tr::French, "Mode sombre"},
        {Tr::Russian, "Тёмная тема"},
        {Tr::Vietnamese, "Chế độ tối"},
        {Tr::Chinese, "深色模式"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::logoutOnAllDevices()
{
    static const Tr tr({
        {Tr::English, "Logout on all devices"},
        {Tr::German, "Auf allen Geräten abmelden"},
        {Tr::French, "Se déconnecter sur tous les appareils"},
        {Tr::Russian, "Выйти на всех устройствах"},
        {Tr::Vietnamese, "Đăng xuất trên tất cả thiết bị"},
        {Tr::Chinese, "在所有设备上注销"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::versionIsObsolete()
{
    static const Tr tr({
        {Tr::English, "This version of Operator Console is obsolete and cannot be used further."},
        {Tr::German, "Diese Version der Operator Console ist veraltet und kann nicht weiter verwendet werden."},
        {Tr::French, "Cette version d'Operator Console est obsolète et ne peut plus être utilisée."},
        {Tr::Russian, "Эта версия Operator Console устарела и больше не может использоваться."},
        {Tr::Vietnamese, "Phiên bản Operator Console này đã lỗi thời và không thể sử dụng được nữa."},
        {Tr::Chinese, "此版本的 Operator Console 已过时，无法继续使用。"},
    });
    return tr.text();
}

// The text announces three ways and ends in a colon. The ways are useHelpMenu(),
// useMainToolBarButton() and visitChatAppsPage(), so adding or dropping one means changing the
// number here in every language.
const QString& CoreActionsPhrases::downloadLatestVersion()
{
    static const Tr tr({
        {Tr::English, "Please download and install the latest version of Operator Console in either of three ways:"},
        {Tr::German, "Bitte laden Sie die neueste Version der Operator Console auf eine der drei folgenden Arten herunter und installieren Sie sie:"},
        {Tr::French, "Veuillez télécharger et installer la dernière version d'Operator Console de l'une des trois façons suivantes :"},
        {Tr::Russian, "Пожалуйста, скачайте и установите последнюю версию Operator Console одним из трёх способов:"},
        {Tr::Vietnamese, "Vui lòng tải xuống và cài đặt phiên bản Operator Console mới nhất theo một trong ba cách:"},
        {Tr::Chinese, "请通过以下三种方式之一下载并安装最新版本的 Operator Console："},
    });
    return tr.text();
}

// The number "1." is part of the text, so the phrases have to be shown in the order 1, 2, 3 and
// without numbering added by the caller. The translations quote the label from
// checkForNewVersion(), for instance "Nach neuer Version suchen" in German; a new wording there
// has to be repeated here.
const QString& CoreActionsPhrases::useHelpMenu()
{
    static const Tr tr({
        {Tr::English, "1. Use \"Help/Check for a New Version\" menu."},
        {Tr::German, "1. Verwenden Sie das Menü \"Hilfe/Nach neuer Version suchen\"."},
        {Tr::French, "1. Utilisez le menu « Aide/Rechercher une nouvelle version »."},
        {Tr::Russian, "1. Воспользуйтесь меню «Справка/Проверить наличие новой версии»."},
        {Tr::Vietnamese, "1. Dùng menu \"Trợ giúp/Kiểm tra phiên bản mới\"."},
        {Tr::Chinese, "1. 使用“帮助/检查新版本”菜单。"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::useMainToolBarButton()
{
    // The quotation marks follow each language: escaped straight ones in English, German and
    // Vietnamese, guillemets in French and Russian, curly ones in Chinese. They belong to the
    // translation, as does the label they enclose, which repeats checkForNewVersion() in the
    // translated entries.
    static const Tr tr({
        {Tr::English, "2. Use \"Check for a New Version\" button on the Main Tool Bar."},
        {Tr::German, "2. Verwenden Sie die Schaltfläche \"Nach neuer Version suchen\" in der Hauptsymbolleiste."},
        {Tr::French, "2. Utilisez le bouton « Rechercher une nouvelle version » de la barre d'outils principale."},
        {Tr::Russian, "2. Нажмите кнопку «Проверить наличие новой версии» на главной панели инструментов."},
        {Tr::Vietnamese, "2. Dùng nút \"Kiểm tra phiên bản mới\" trên thanh công cụ chính."},
        {Tr::Chinese, "2. 使用主工具栏上的“检查新版本”按钮。"},
    });
    return tr.text();
}

// Ends in a colon and contains no address, so the text is complete only with the address placed
// after it.
const QString& CoreActionsPhrases::visitChatAppsPage()
{
    static const Tr tr({
        {Tr::English, "3. Visit chat apps page on our website:"},
        {Tr::German, "3. Besuchen Sie die Seite mit den Chat-Apps auf unserer Website:"},
        {Tr::French, "3. Consultez la page des applications de chat sur notre site web :"},
        {Tr::Russian, "3. Посетите страницу чат-приложений на нашем сайте:"},
        {Tr::Vietnamese, "3. Truy cập trang ứng dụng trò chuyện trên trang web của chúng tôi:"},
        {Tr::Chinese, "3. 访问我们网站上的聊天应用页面："},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::loginToTheChatServer()
{
    static const Tr tr({
        {Tr::English, "Login to the Chat Server"},
        {Tr::German, "Am Chat-Server anmelden"},
        {Tr::French, "Connexion au serveur de chat"},
        {Tr::Russian, "Вход на чат-сервер"},
        {Tr::Vietnamese, "Đăng nhập vào máy chủ trò chuyện"},
        {Tr::Chinese, "登录聊天服务器"},
    });
    return tr.text();
}

// The colon belongs to the translation, here and in the operator login and password labels: French
// puts a space before it and Chinese uses the full-width form. A caller that added its own colon
// would show two.
const QString& CoreActionsPhrases::accountName()
{
    static const Tr tr({
        {Tr::English, "Account Name:"},
        {Tr::German, "Kontoname:"},
        {Tr::French, "Nom du compte :"},
        {Tr::Russian, "Имя учётной записи:"},
        {Tr::Vietnamese, "Tên tài khoản:"},
        {Tr::Chinese, "帐户名："},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::operatorLogin()
{
    static const Tr tr({
        {Tr::English, "Operator Login:"},
        {Tr::German, "Operator-Login:"},
        {Tr::French, "Identifiant de l'opérateur :"},
        {Tr::Russian, "Логин оператора:"},
        {Tr::Vietnamese, "Tên đăng nhập nhân viên:"},
        {Tr::Chinese, "客服登录名："},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::operatorPassword()
{
    static const Tr tr({
        {Tr::English, "Operator Password:"},
        {Tr::German, "Operator-Passwort:"},
        {Tr::French, "Mot de passe de l'opérateur :"},
        {Tr::Russian, "Пароль оператора:"},
        {Tr::Vietnamese, "Mật khẩu nhân viên:"},
        {Tr::Chinese, "客服密码："},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::showPassword()
{
    static const Tr tr({
        {Tr::English, "Show password"},
        {Tr::German, "Passwort anzeigen"},
        {Tr::French, "Afficher le mot de passe"},
        {Tr::Russian, "Показать пароль"},
        {Tr::Vietnamese, "Hiện mật khẩu"},
        {Tr::Chinese, "显示密码"},
    });
    return tr.text();
}

// Uses the same term for the password as operatorPassword(), such as "Operator-Passwort" in
// German, so a new term should be brought into both.
const QString& CoreActionsPhrases::rememberPassword()
{
    static const Tr tr({
        {Tr::English, "Remember my operator password on this computer"},
        {Tr::German, "Mein Operator-Passwort auf diesem Computer speichern"},
        {Tr::French, "Mémoriser mon mot de passe d'opérateur sur cet ordinateur"},
        {Tr::Russian, "Запомнить мой пароль оператора на этом компьютере"},
        {Tr::Vietnamese, "Ghi nhớ mật khẩu nhân viên của tôi trên máy tính này"},
        {Tr::Chinese, "在此计算机上记住我的客服密码"},
    });
    return tr.text();
}

// The question mark is also part of each translation, with a space before it in French and the
// full-width form in Chinese; forgotPassword() follows the same pattern.
const QString& CoreActionsPhrases::noAccountYet()
{
    static const Tr tr({
        {Tr::English, "Don't have an account yet?"},
        {Tr::German, "Noch kein Konto?"},
        {Tr::French, "Vous n'avez pas encore de compte ?"},
        {Tr::Russian, "Ещё нет учётной записи?"},
        {Tr::Vietnamese, "Chưa có tài khoản?"},
        {Tr::Chinese, "还没有帐户？"},
    });
    return tr.text();
}

const QString& CoreActionsPhrases::forgotPassword()
{
    static const Tr tr({
        {Tr::English, "Forgot your password?"},
        {Tr::German, "Passwort vergessen?"},
        {Tr::French, "Mot de passe oublié ?"},
        {Tr::Russian, "Забыли пароль?"},
        {Tr::Vietnamese, "Quên mật khẩu?"},
        {Tr::Chinese, "忘记密码？"},
    });
    return tr.text();
}
