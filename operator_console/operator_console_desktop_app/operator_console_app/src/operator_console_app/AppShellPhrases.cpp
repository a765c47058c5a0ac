/*
 * Holds the shell's texts as one table per phrase, each pairing a language with its wording. A
 * call builds its table the first time, keeps it for the rest of the program and asks it for the
 * text to return. The functions share no state with each other, so they can be called in any
 * order. Phrases that appear together, such as a title, its explanation and its buttons, are
 * separate functions and have to be kept consistent by hand.
 */
#include "operator_console_app/AppShellPhrases.h"

#include "internationalization/Tr.h"

// GraphicalSession::missingMessage() puts this text at the front of its sentence, so it has to
// read well as a subject: "Quorvane Live Chat Operator Console needs a graphical session".
const QString& AppShellPhrases::applicationDisplayName()
{
    // Being static, the table is built once, on the first call, and outlives it. With a plain
    // local, a reference into the table would dangle as soon as the function returned. The same
    // pattern is used by the phrases below.
    static const Tr tr({{Tr::English, "Quorvane Live Chat Operator Console"},
                        {Tr::German, "Quorvane Live-Chat Operator-Konsole"},
                        {Tr::French, "Console opérateur Quorvane Live Chat"},
                        {Tr::Russian, "Консоль оператора Quorvane Live Chat"},
                        {Tr::Vietnamese, "Bảng điều khiển nhân viên Quorvane Live Chat"},
                        {Tr::Chinese, "Quorvane 在线客服操作员控制台"}});
    // The table is asked on each call, not only on the first, so the choice of language is left to
    // Tr and is not frozen by the static.
    return tr.text();
}

// A heading without a full stop. The full sentence that goes with it is
// cantRunMoreThanOneInstance().
const QString& AppShellPhrases::operatorConsoleAlreadyRunning()
{
    static const Tr tr({{Tr::English, "Operator Console Already Running"},
                        {Tr::German, "Operator-Konsole läuft bereits"},
                        {Tr::French, "La console opérateur est déjà lancée"},
                        {Tr::Russian, "Консоль оператора уже запущена"},
                        {Tr::Vietnamese, "Bảng điều khiển nhân viên đang chạy"},
                        {Tr::Chinese, "操作员控制台已在运行"}});
    return tr.text();
}

// States the limit only; the way around it, several profiles in one instance, is told by
// createAdditionalProfilesHint(). Change the two together if the limit ever changes.
const QString& AppShellPhrases::cantRunMoreThanOneInstance()
{
    static const Tr tr({{Tr::English, "You can't run more than one instance of Operator Console."},
                        {Tr::German, "Sie können nicht mehr als eine Instanz der Operator-Konsole ausführen."},
                        {Tr::French, "Vous ne pouvez pas lancer plus d'une instance de la console opérateur."},
                        {Tr::Russian, "Нельзя запустить более одного экземпляра консоли оператора."},
                        {Tr::Vietnamese, "Bạn không thể chạy nhiều hơn một phiên bản của Bảng điều khiển nhân viên."},
                        {Tr::Chinese, "不能同时运行多个操作员控制台实例。"}});
    return tr.text();
}

const QString& AppShellPhrases::createAdditionalProfilesHint()
{
    // Long texts are split into adjacent literals, which the compiler joins with nothing in
    // between. The space before the closing quote is therefore part of the text: "in Profile " and
    // "Manager." give "in Profile Manager.", and without it the words would run together.
    static const Tr tr(
        {{Tr::English, "To login to several operator profiles concurrently create additional profiles in Profile "
                       "Manager."},
         {Tr::German, "Um sich gleichzeitig mit mehreren Operator-Profilen anzumelden, legen Sie im Profil-Manager "
                      "weitere Profile an."},
         {Tr::French, "Pour vous connecter à plusieurs profils d'opérateur en même temps, créez des profils "
                      "supplémentaires dans le gestionnaire de profils."},
         {Tr::Russian, "Чтобы войти одновременно в несколько профилей оператора, создайте дополнительные профили в "
                       "менеджере профилей."},
         {Tr::Vietnamese, "Để đăng nhập đồng thời vào nhiều hồ sơ nhân viên, hãy tạo thêm hồ sơ trong Trình quản lý "
                          "hồ sơ."},
         {Tr::Chinese, "如需同时登录多个操作员配置文件，请在配置文件管理器中创建更多配置文件。"}});
    return tr.text();
}

// Names the profile manager with the same term as profileManager() and
// createAdditionalProfilesHint() in all six languages, so that a user told to look for it
// recognises the label. A new term has to go into all three; Russian inflects it inside the hint.
const QString& AppShellPhrases::openProfileManager()
{
    static const Tr tr({{Tr::English, "Open Profile Manager"},
                        {Tr::German, "Profil-Manager öffnen"},
                        {Tr::French, "Ouvrir le gestionnaire de profils"},
                        {Tr::Russian, "Открыть менеджер профилей"},
                        {Tr::Vietnamese, "Mở Trình quản lý hồ sơ"},
                        {Tr::Chinese, "打开配置文件管理器"}});
    return tr.text();
}

// Not interchangeable with exit(): the two words differ in all six languages, for example
// "Schließen" against "Beenden" in German.
const QString& AppShellPhrases::close()
{
    static const Tr tr({{Tr::English, "Close"},
                        {Tr::German, "Schließen"},
                        {Tr::French, "Fermer"},
                        {Tr::Russian, "Закрыть"},
                        {Tr::Vietnamese, "Đóng"},
                        {Tr::Chinese, "关闭"}});
    return tr.text();
}

// The word for leaving the program, as opposed to close(), which is the word for shutting a
// window.
const QString& AppShellPhrases::exit()
{
    static const Tr tr({{Tr::English, "Exit"},
                        {Tr::German, "Beenden"},
                        {Tr::French, "Quitter"},
                        {Tr::Russian, "Выход"},
                        {Tr::Vietnamese, "Thoát"},
                        {Tr::Chinese, "退出"}});
    return tr.text();
}

// The bare name, without the verb that openProfileManager() adds. German and Chinese place that
// verb differently, after the name and before it, so the longer label is not composed from this
// one.
const QString& AppShellPhrases::profileManager()
{
    static const Tr tr({{Tr::English, "Profile Manager"},
                        {Tr::German, "Profil-Manager"},
                        {Tr::French, "Gestionnaire de profils"},
                        {Tr::Russian, "Менеджер профилей"},
                        {Tr::Vietnamese, "Trình quản lý hồ sơ"},
                        {Tr::Chinese, "配置文件管理器"}});
    return tr.text();
}

const QString& AppShellPhrases::language()
{
    // One entry is enough, because the text itself carries the word in six languages. A user who
    // cannot read the current display language still finds the place to change it.
    static const Tr tr({{Tr::English, "Language / 語言 / Sprache / Язык / Langue / Tiếng Việt"}});
    return tr.text();
}

// This label and the next two, for the diagnostic actions, have an English entry only; a table
// need not name every language.
const QString& AppShellPhrases::simulateDivisionByZero()
{
    static const Tr tr({{Tr::English, "Simulate Division by Zero"}});
    return tr.text();
}

const QString& AppShellPhrases::simulateAssertFailure()
{
    static const Tr tr({{Tr::English, "Simulate Assert Failure"}});
    return tr.text();
}

const QString& AppShellPhrases::simulateFatalError()
{
    static const Tr tr({{Tr::English, "Simulate Fatal Error"}});
    return tr.text();
}

// Verb and object are written out for each language, since the word order changes: German puts the
// verb last, "Protokollanzeige öffnen", where English puts it first.
const QString& AppShellPhrases::openLogViewer()
{
    static const Tr tr({{Tr::English, "Open Log Viewer"},
                        {Tr::German, "Protokollanzeige öffnen"},
                        {Tr::French, "Ouvrir la visionneuse de journaux"},
                        {Tr::Russian, "Открыть просмотр журнала"},
                        {Tr::Vietnamese, "Mở trình xem nhật ký"},
                        {Tr::Chinese, "打开日志查看器"}});
    return tr.text();
}

const QString& AppShellPhrases::onlineUserManual()
{
    static const Tr tr({{Tr::English, "Online User Manual"},
                        {Tr::German, "Online-Benutzerhandbuch"},
                        {Tr::French, "Manuel d'utilisation en ligne"},
                        {Tr::Russian, "Онлайн-руководство пользователя"},
                        {Tr::Vietnamese, "Hướng dẫn sử dụng trực tuyến"},
                        {Tr::Chinese, "在线用户手册"}});
    return tr.text();
}

const QString& AppShellPhrases::faq()
{
    // The table has five entries and none for German. The German text of faqShortcuts() uses the
    // abbreviation "F.A.Q" just as the English one does.
    static const Tr tr({{Tr::English, "F.A.Q"},
                        {Tr::French, "FAQ"},
                        {Tr::Russian, "Часто задаваемые вопросы"},
                        {Tr::Vietnamese, "Câu hỏi thường gặp"},
                        {Tr::Chinese, "常见问题"}});
    return tr.text();
}

// Written out in full and not built from faq() plus a suffix, because that would not give the same
// text in Russian: faq() says "Часто задаваемые вопросы" while this one begins with "Вопросы и
// ответы".
const QString& AppShellPhrases::faqShortcuts()
{
    static const Tr tr({{Tr::English, "F.A.Q - Shortcuts"},
                        {Tr::German, "F.A.Q - Tastenkürzel"},
                        {Tr::French, "FAQ - Raccourcis clavier"},
                        {Tr::Russian, "Вопросы и ответы - Горячие клавиши"},
                        {Tr::Vietnamese, "Câu hỏi thường gặp - Phím tắt"},
                        {Tr::Chinese, "常见问题 - 快捷键"}});
    return tr.text();
}

// The brand name moves within the phrase, first in English and last in French ("Page d'accueil de
// Quorvane"), so each language needs its whole text and not a shared pattern around the name.
const QString& AppShellPhrases::homePage()
{
    static const Tr tr({{Tr::English, "Quorvane Home Page"},
                        {Tr::German, "Quorvane-Startseite"},
                        {Tr::French, "Page d'accueil de Quorvane"},
                        {Tr::Russian, "Домашняя страница Quorvane"},
                        {Tr::Vietnamese, "Trang chủ Quorvane"},
                        {Tr::Chinese, "Quorvane 主页"}});
    return tr.text();
}

const QString& AppShellPhrases::prices()
{
    static const Tr tr({{Tr::English, "Prices"},
                        {Tr::German, "Preise"},
                        {Tr::French, "Tarifs"},
                        {Tr::Russian, "Цены"},
                        {Tr::Vietnamese, "Bảng giá"},
                        {Tr::Chinese, "价格"}});
    return tr.text();
}

// Heading of a group of four: languageSettingsWillBeApplied() explains it, and yesRestartNow() and
// noRestartLater() are the two answers. Reword them as a set.
const QString& AppShellPhrases::applicationRestartRequired()
{
    static const Tr tr({{Tr::English, "Application restart required"},
                        {Tr::German, "Neustart der Anwendung erforderlich"},
                        {Tr::French, "Redémarrage de l'application requis"},
                        {Tr::Russian, "Требуется перезапуск приложения"},
                        {Tr::Vietnamese, "Cần khởi động lại ứng dụng"},
                        {Tr::Chinese, "需要重新启动应用程序"}});
    return tr.text();
}

// Gives the reason for the restart that applicationRestartRequired() asks for, so it names the
// language settings and the moment they take effect.
const QString& AppShellPhrases::languageSettingsWillBeApplied()
{
    static const Tr tr(
        {{Tr::English, "Language settings will be applied after Operator Console restart"},
         {Tr::German, "Die Spracheinstellungen werden nach einem Neustart der Operator-Konsole übernommen"},
         {Tr::French, "Les paramètres de langue seront appliqués après le redémarrage de la console opérateur"},
         {Tr::Russian, "Настройки языка будут применены после перезапуска консоли оператора"},
         {Tr::Vietnamese, "Cài đặt ngôn ngữ sẽ được áp dụng sau khi khởi động lại Bảng điều khiển nhân viên"},
         {Tr::Chinese, "语言设置将在操作员控制台重新启动后生效"}});
    return tr.text();
}

// Repeats the verb after the "yes", so the choice is clear from the label alone; noRestartLater()
// does the same for the opposite answer.
const QString& AppShellPhrases::yesRestartNow()
{
    static const Tr tr({{Tr::English, "Yes, restart now "},
                        {Tr::German, "Ja, jetzt neu starten"},
                        {Tr::French, "Oui, redémarrer maintenant "},
                        {Tr::Russian, "Да, перезапустить сейчас"},
                        {Tr::Vietnamese, "Có, khởi động lại ngay"},
                        {Tr::Chinese, "是，立即重新启动"}});
    return tr.text();
}

// Says "later" and not just "no", in line with languageSettingsWillBeApplied(): the settings wait
// for the next restart and are not dropped.
const QString& AppShellPhrases::noRestartLater()
{
    static const Tr tr({{Tr::English, "No, restart later"},
                        {Tr::German, "Nein, später neu starten"},
                        {Tr::French, "Non, redémarrer plus tard"},
                        {Tr::Russian, "Нет, перезапустить позже"},
                        {Tr::Vietnamese, "Không, khởi động lại sau"},
                        {Tr::Chinese, "否，稍后重新启动"}});
    return tr.text();
}

const QString& AppShellPhrases::newProfileHint()
{
    // Two sentences in each language, again joined from adjacent literals with the space kept at
    // the end of the first piece: "able to " and "enter" give "able to enter". The Chinese text
    // fits in one literal and needs no such space.
    static const Tr tr(
        {{Tr::English, "The new operator console window will open when a new profile is created. You will be able to "
                       "enter your operator credentials and go online"},
         {Tr::German, "Das Fenster der neuen Operator-Konsole öffnet sich, sobald ein neues Profil angelegt ist. Dort "
                      "können Sie Ihre Operator-Zugangsdaten eingeben und online gehen"},
         {Tr::French, "La fenêtre de la nouvelle console opérateur s'ouvrira à la création d'un nouveau profil. Vous "
                      "pourrez y saisir vos identifiants d'opérateur et passer en ligne"},
         {Tr::Russian, "Новое окно консоли оператора откроется после создания нового профиля. В нём вы сможете ввести "
                       "свои учётные данные оператора и выйти в онлайн"},
         {Tr::Vietnamese, "Cửa sổ bảng điều khiển nhân viên mới sẽ mở khi hồ sơ mới được tạo. Bạn sẽ có thể nhập "
                          "thông tin đăng nhập nhân viên và trực tuyến"},
         {Tr::Chinese, "创建新配置文件后将打开新的操作员控制台窗口。您可以在其中输入操作员凭据并上线"}});
    return tr.text();
}
