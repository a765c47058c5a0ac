/*
 * Defines the shell's phrases, one OC_PHRASE entry for each, with the wordings given as named
 * fields for German, English, French, Russian, Vietnamese and Chinese. The only phrase written as
 * an ordinary function is close(), which borrows its text from ViewCommonsPhrases. To add a
 * phrase, declare it in the header and add an entry here under the same name. A language that is
 * left out falls back to English, so the English field is the one that must be present in every
 * entry.
 */
#include "operator_console_app/impl/AppShellPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

// The first argument is the class, the second the function, and the rest are designated
// initialisers. C++ wants those in the order in which the fields are declared, so keep de, en, fr,
// ru, vi, zh in new entries too, even when some are left out. Texts too long for one line are
// adjacent literals that the compiler joins without a gap: "in Profile " and "Manager." become "in
// Profile Manager." only because the space stands inside the quotes. An entry ends with its
// closing parenthesis, without a semicolon.
OC_PHRASE(AppShellPhrases, applicationDisplayName, .de = "Quorvane Live-Chat Operator-Konsole",
          .en = "Quorvane Live Chat Operator Console", .fr = "Console opérateur Quorvane Live Chat",
          .ru = "Консоль оператора Quorvane Live Chat", .vi = "Bảng điều khiển nhân viên Quorvane Live Chat",
          .zh = "Quorvane 在线客服操作员控制台")
OC_PHRASE(AppShellPhrases, operatorConsoleAlreadyRunning, .de = "Operator-Konsole läuft bereits",
          .en = "Operator Console Already Running", .fr = "La console opérateur est déjà lancée",
          .ru = "Консоль оператора уже запущена", .vi = "Bảng điều khiển nhân viên đang chạy", .zh = "操作员控制台已在运行")
OC_PHRASE(AppShellPhrases, cantRunMoreThanOneInstance,
          .de = "Sie können nicht mehr als eine Instanz der Operator-Konsole ausführen.",
          .en = "You can't run more than one instance of Operator Console.",
          .fr = "Vous ne pouvez pas lancer plus d'une instance de la console opérateur.",
          .ru = "Нельзя запустить более одного экземпляра консоли оператора.",
          .vi = "Bạn không thể chạy nhiều hơn một phiên bản của Bảng điều khiển nhân viên.", .zh = "不能同时运行多个操作员控制台实例。")
OC_PHRASE(AppShellPhrases, createAdditionalProfilesHint,
          .de = "Um sich gleichzeitig mit mehreren Operator-Profilen anzumelden, legen Sie im Profil-Manager "
                "weitere Profile an.",
          .en = "To login to several operator profiles concurrently create additional profiles in Profile "
                "Manager.",
          .fr = "Pour vous connecter à plusieurs profils d'opérateur en même temps, créez des profils "
                "supplémentaires dans le gestionnaire de profils.",
          .ru = "Чтобы войти одновременно в несколько профилей оператора, создайте дополнительные профили в "
                "менеджере профилей.",
          .vi = "Để đăng nhập đồng thời vào nhiều hồ sơ nhân viên, hãy tạo thêm hồ sơ trong Trình quản lý "
                "hồ sơ.",
          .zh = "如需同时登录多个操作员配置文件，请在配置文件管理器中创建更多配置文件。")
OC_PHRASE(AppShellPhrases, openProfileManager, .de = "Profil-Manager öffnen", .en = "Open Profile Manager",
          .fr = "Ouvrir le gestionnaire de profils", .ru = "Открыть менеджер профилей", .vi = "Mở Trình quản lý hồ sơ",
          .zh = "打开配置文件管理器")

const QString& AppShellPhrases::close()
{
    // Passes on the reference it gets, so the wording and its translations are changed in
    // ViewCommonsPhrases, and a change there shows here as well. No fallback or table of its own
    // is involved. exit() below keeps its own text because it is a different word in each
    // language, "Beenden" where this one would be a word for closing a window.
    return ViewCommonsPhrases::close();
}

// From here on come the texts of the application-wide actions, the restart offer and the profile
// manager's hint. Several entries are deliberately short of languages: language() has one text
// that already names itself in six languages, the three simulate phrases are in English only, and
// faq() has no German field, so a German user sees the English "F.A.Q". The phrases
// profileManager(), openProfileManager() and createAdditionalProfilesHint() use the same term for
// the profile manager, so a new term has to go into all three. The four phrases about restarting
// form one dialogue and should be reworded together.
OC_PHRASE(AppShellPhrases, exit, .de = "Beenden", .en = "Exit", .fr = "Quitter", .ru = "Выход", .vi = "Thoát",
          .zh = "退出")
OC_PHRASE(AppShellPhrases, profileManager, .de = "Profil-Manager", .en = "Profile Manager",
          .fr = "Gestionnaire de profils", .ru = "Менеджер профилей", .vi = "Trình quản lý hồ sơ", .zh = "配置文件管理器")
OC_PHRASE(AppShellPhrases, language, .en = "Language / 語言 / Sprache / Язык / Langue / Tiếng Việt")
OC_PHRASE(AppShellPhrases, simulateDivisionByZero, .en = "Simulate Division by Zero")
OC_PHRASE(AppShellPhrases, simulateAssertFailure, .en = "Simulate Assert Failure")
OC_PHRASE(AppShellPhrases, simulateFatalError, .en = "Simulate Fatal Error")
OC_PHRASE(AppShellPhrases, openLogViewer, .de = "Protokollanzeige öffnen", .en = "Open Log Viewer",
          .fr = "Ouvrir la visionneuse de journaux", .ru = "Открыть просмотр журнала", .vi = "Mở trình xem nhật ký",
          .zh = "打开日志查看器")
OC_PHRASE(AppShellPhrases, onlineUserManual, .de = "Online-Benutzerhandbuch", .en = "Online User Manual",
          .fr = "Manuel d'utilisation en ligne", .ru = "Онлайн-руководство пользователя",
          .vi = "Hướng dẫn sử dụng trực tuyến", .zh = "在线用户手册")
OC_PHRASE(AppShellPhrases, faq, .en = "F.A.Q", .fr = "FAQ", .ru = "Часто задаваемые вопросы",
          .vi = "Câu hỏi thường gặp", .zh = "常见问题")
OC_PHRASE(AppShellPhrases, faqShortcuts, .de = "F.A.Q - Tastenkürzel", .en = "F.A.Q - Shortcuts",
          .fr = "FAQ - Raccourcis clavier", .ru = "Вопросы и ответы - Горячие клавиши",
          .vi = "Câu hỏi thường gặp - Phím tắt", .zh = "常见问题 - 快捷键")
OC_PHRASE(AppShellPhrases, homePage, .de = "Quorvane-Startseite", .en = "Quorvane Home Page",
          .fr = "Page d'accueil de Quorvane", .ru = "Домашняя страница Quorvane", .vi = "Trang chủ Quorvane",
          .zh = "Quorvane 主页")
OC_PHRASE(AppShellPhrases, prices, .de = "Preise", .en = "Prices", .fr = "Tarifs", .ru = "Цены", .vi = "Bảng giá",
          .zh = "价格")
OC_PHRASE(AppShellPhrases, applicationRestartRequired, .de = "Neustart der Anwendung erforderlich",
          .en = "Application restart required", .fr = "Redémarrage de l'application requis",
          .ru = "Требуется перезапуск приложения", .vi = "Cần khởi động lại ứng dụng", .zh = "需要重新启动应用程序")
OC_PHRASE(AppShellPhrases, languageSettingsWillBeApplied,
          .de = "Die Spracheinstellungen werden nach einem Neustart der Operator-Konsole übernommen",
          .en = "Language settings will be applied after Operator Console restart",
          .fr = "Les paramètres de langue seront appliqués après le redémarrage de la console opérateur",
          .ru = "Настройки языка будут применены после перезапуска консоли оператора",
          .vi = "Cài đặt ngôn ngữ sẽ được áp dụng sau khi khởi động lại Bảng điều khiển nhân viên",
          .zh = "语言设置将在操作员控制台重新启动后生效")
OC_PHRASE(AppShellPhrases, yesRestartNow, .de = "Ja, jetzt neu starten", .en = "Yes, restart now ",
          .fr = "Oui, redémarrer maintenant ", .ru = "Да, перезапустить сейчас", .vi = "Có, khởi động lại ngay",
          .zh = "是，立即重新启动")
OC_PHRASE(AppShellPhrases, noRestartLater, .de = "Nein, später neu starten", .en = "No, restart later",
          .fr = "Non, redémarrer plus tard", .ru = "Нет, перезапустить позже", .vi = "Không, khởi động lại sau",
          .zh = "否，稍后重新启动")
OC_PHRASE(AppShellPhrases, newProfileHint,
          .de = "Das Fenster der neuen Operator-Konsole öffnet sich, sobald ein neues Profil angelegt ist. Dort "
                "können Sie Ihre Operator-Zugangsdaten eingeben und online gehen",
          .en = "The new operator console window will open when a new profile is created. You will be able to "
                "enter your operator credentials and go online",
          .fr = "La fenêtre de la nouvelle console opérateur s'ouvrira à la création d'un nouveau profil. Vous "
                "pourrez y saisir vos identifiants d'opérateur et passer en ligne",
          .ru = "Новое окно консоли оператора откроется после создания нового профиля. В нём вы сможете ввести "
                "свои учётные данные оператора и выйти в онлайн",
          .vi = "Cửa sổ bảng điều khiển nhân viên mới sẽ mở khi hồ sơ mới được tạo. Bạn sẽ có thể nhập "
                "thông tin đăng nhập nhân viên và trực tuyến",
          .zh = "创建新配置文件后将打开新的操作员控制台窗口。您可以在其中输入操作员凭据并上线")
