/*
 * Holds the texts of the options pages in six languages. Most are defined by OC_PHRASE, which
 * takes the class, the accessor's name and one text per language; pages then call the accessor as
 * a static function, such as OptionsDialogPhrases::directConnection(). A few accessors hand on a
 * phrase owned by another phrase class, so that the shared wording exists once. Some texts are
 * templates or fragments which the caller completes, and their placeholders, spaces and letter
 * case are part of the contract with that caller.
 */
#include "options_dialog/impl/OptionsDialogPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "config/ConfigPhrases.h"

namespace options_dialog_impl {

// Each phrase gives the same six languages in the same order: de, en, fr, ru, vi, zh. Keep that
// order in a new phrase, since C++ requires designated initializers to follow the order in which
// the fields are declared. The accessor's name is what callers use, so the wording can change
// freely but renaming needs the callers changed too. The texts hold characters outside ASCII
// directly, so the file's encoding must be kept when it is edited.
OC_PHRASE(OptionsDialogPhrases, commonSettingsForAllProfiles, .de = "Gemeinsame Einstellungen für alle Profile",
          .en = "Common Settings for All Profiles", .fr = "Paramètres communs à tous les profils",
          .ru = "Общие настройки для всех профилей", .vi = "Cài đặt chung cho mọi hồ sơ", .zh = "所有配置文件的通用设置")

const QString& OptionsDialogPhrases::showPassword()
{
    // Takes the wording from the configuration phrases, so a change there also changes this page's
    // text. The reference is passed on without a copy, so it must refer to a string that outlives
    // this call.
    return ConfigPhrases::showPassword();
}

// Shares its wording with the view phrases. To word this page differently, give it a phrase of its
// own here and leave the shared one alone.
const QString& OptionsDialogPhrases::general()
{
    // A caller that wants to extend a phrase must copy it first, as the reference is const. The
    // proxy page does so when it appends the system's answer to its own text.
    return ViewCommonsPhrases::general();
}

// Where a text holds %1, the caller fills it in, and each translation must keep it: for a profile
// named Sales the English text becomes Open profile "Sales" when Operator Console starts. The
// place of %1 differs by language, so don't join pieces in code. The German "in %1" sentences need
// the tray's name with its article, "den Infobereich" from systemTrayInText, while "im %1-Symbol"
// fits the bare "Infobereich" of systemTrayTitle. The minutes text begins with a space so that it
// can follow a number directly: 5 gives "5 minutes".
OC_PHRASE(OptionsDialogPhrases, zoomAndFont, .de = "Zoom & Schrift", .en = "Zoom & Font", .fr = "Zoom et police",
          .ru = "Масштаб и шрифт", .vi = "Thu phóng & Phông chữ", .zh = "缩放和字体")

OC_PHRASE(OptionsDialogPhrases, launchWhenOsStarts, .de = "Operator Console beim Start von %1 starten",
          .en = "Launch Operator Console when %1 starts", .fr = "Lancer Operator Console au démarrage de %1",
          .ru = "Запускать Operator Console при запуске %1", .vi = "Chạy Operator Console khi %1 khởi động",
          .zh = "在 %1 启动时运行 Operator Console")
OC_PHRASE(OptionsDialogPhrases, openProfileWhenConsoleStarts,
          .de = "Profil \"%1\" beim Start von Operator Console öffnen",
          .en = "Open profile \"%1\" when Operator Console starts",
          .fr = "Ouvrir le profil « %1 » au démarrage d'Operator Console",
          .ru = "Открывать профиль «%1» при запуске Operator Console",
          .vi = "Mở hồ sơ \"%1\" khi Operator Console khởi động", .zh = "Operator Console 启动时打开配置文件“%1”")
OC_PHRASE(OptionsDialogPhrases, autologinWhenMainWindowOpens,
          .de = "Beim Öffnen des Hauptfensters automatisch anmelden",
          .en = "Automatically login when Main Window is opening",
          .fr = "Se connecter automatiquement à l'ouverture de la fenêtre principale",
          .ru = "Автоматически входить при открытии главного окна", .vi = "Tự động đăng nhập khi mở cửa sổ chính",
          .zh = "打开主窗口时自动登录")
OC_PHRASE(OptionsDialogPhrases, hideMainWindowIntoTrayAtStart,
          .de = "Hauptfenster beim Start von Operator Console in %1 ausblenden",
          .en = "Hide Main Window into %1 when Operator Console starts",
          .fr = "Masquer la fenêtre principale dans %1 au démarrage d'Operator Console",
          .ru = "Скрывать главное окно в %1 при запуске Operator Console",
          .vi = "Ẩn cửa sổ chính vào %1 khi Operator Console khởi động", .zh = "Operator Console 启动时将主窗口隐藏到%1")
OC_PHRASE(OptionsDialogPhrases, showAwayWhenInactiveFor, .de = "Mich als Abwesend zeigen, wenn ich inaktiv bin seit",
          .en = "Show me as Away when I'm inactive for", .fr = "M'afficher Absent après une inactivité de",
          .ru = "Показывать меня как «Отошёл» при бездействии в течение",
          .vi = "Hiện tôi là Vắng mặt khi không hoạt động trong", .zh = "无操作达到以下时长时显示为离开")
OC_PHRASE(OptionsDialogPhrases, minutes, .de = " Minuten", .en = " minutes", .fr = " minutes", .ru = " минут",
          .vi = " phút", .zh = " 分钟")
OC_PHRASE(OptionsDialogPhrases, showAwayWhenLogin, .de = "Mich beim Anmelden als Abwesend zeigen",
          .en = "Show me as Away when I login", .fr = "M'afficher Absent à la connexion",
          .ru = "Показывать меня как «Отошёл» при входе", .vi = "Hiện tôi là Vắng mặt khi đăng nhập", .zh = "登录时显示为离开")
OC_PHRASE(OptionsDialogPhrases, showNumberOfVisitorsInTrayIcon,
          .de = "Anzahl der Besucher im %1-Symbol zeigen, wenn die Besucherüberwachung aktiv ist",
          .en = "Show number of visitors in %1 Icon when the visitor monitoring is enabled",
          .fr = "Afficher le nombre de visiteurs dans l'icône %1 quand le suivi des visiteurs est actif",
          .ru = "Показывать число посетителей в значке %1, когда наблюдение за посетителями включено",
          .vi = "Hiện số khách trong biểu tượng %1 khi bật theo dõi khách", .zh = "启用访客监控时在%1图标中显示访客数")
OC_PHRASE(OptionsDialogPhrases, showAwayWhenScreenSaverIsActive,
          .de = "Mich als Abwesend zeigen, wenn der Bildschirmschoner läuft",
          .en = "Show me as Away when screensaver is active",
          .fr = "M'afficher Absent quand l'économiseur d'écran est actif",
          .ru = "Показывать меня как «Отошёл», когда активна заставка",
          .vi = "Hiện tôi là Vắng mặt khi trình bảo vệ màn hình bật", .zh = "屏幕保护程序运行时显示为离开")
OC_PHRASE(OptionsDialogPhrases, hideToTrayWhenMinimized, .de = "Operator Console beim Minimieren in %1 ausblenden",
          .en = "Hide Operator Console to %1 when I minimize it",
          .fr = "Masquer Operator Console dans %1 quand je la réduis",
          .ru = "Скрывать Operator Console в %1 при сворачивании", .vi = "Ẩn Operator Console vào %1 khi thu nhỏ",
          .zh = "最小化时将 Operator Console 隐藏到%1")
OC_PHRASE(OptionsDialogPhrases, hideToTrayWhenClosed, .de = "Operator Console beim Schließen in %1 ausblenden",
          .en = "Hide Operator Console to %1 when I try to close it",
          .fr = "Masquer Operator Console dans %1 quand je tente de la fermer",
          .ru = "Скрывать Operator Console в %1 при попытке закрыть",
          .vi = "Ẩn Operator Console vào %1 khi tôi đóng nó", .zh = "关闭时将 Operator Console 隐藏到%1")
OC_PHRASE(OptionsDialogPhrases, showAwayWhenSystemIsLocked,
          .de = "Mich als Abwesend zeigen, wenn mein Computer gesperrt ist",
          .en = "Show me as Away when my computer is locked",
          .fr = "M'afficher Absent quand mon ordinateur est verrouillé",
          .ru = "Показывать меня как «Отошёл», когда компьютер заблокирован",
          .vi = "Hiện tôi là Vắng mặt khi máy tính bị khóa", .zh = "计算机锁定时显示为离开")
OC_PHRASE(OptionsDialogPhrases, startup, .de = "Start", .en = "Startup", .fr = "Démarrage", .ru = "Запуск",
          .vi = "Khởi động", .zh = "启动")
OC_PHRASE(OptionsDialogPhrases, myStatus, .de = "Mein Status", .en = "My Status", .fr = "Mon statut",
          .ru = "Мой статус", .vi = "Trạng thái của tôi", .zh = "我的状态")
OC_PHRASE(OptionsDialogPhrases, systemTrayInText, .de = "den Infobereich", .en = "System Tray",
          .fr = "la zone de notification", .ru = "область уведомлений", .vi = "khay hệ thống", .zh = "系统托盘")
OC_PHRASE(OptionsDialogPhrases, systemTrayTitle, .de = "Infobereich", .en = "System Tray", .fr = "Zone de notification",
          .ru = "Область уведомлений", .vi = "Khay hệ thống", .zh = "系统托盘")

OC_PHRASE(OptionsDialogPhrases, regional, .de = "Regional", .en = "Regional", .fr = "Régional", .ru = "Региональные",
          .vi = "Khu vực", .zh = "区域")
OC_PHRASE(OptionsDialogPhrases, consoleLanguage, .de = "Sprache der Konsole", .en = "Console Language",
          .fr = "Langue de la console", .ru = "Язык консоли", .vi = "Ngôn ngữ bảng điều khiển", .zh = "控制台语言")
OC_PHRASE(OptionsDialogPhrases, textLayout, .de = "Textrichtung", .en = "Text Layout", .fr = "Sens du texte",
          .ru = "Направление текста", .vi = "Bố cục văn bản", .zh = "文本布局")
OC_PHRASE(OptionsDialogPhrases, leftToRightLayout, .de = "Von links nach rechts (europäische Sprachen)",
          .en = "Left-to-Right layout (European languages)", .fr = "De gauche à droite (langues européennes)",
          .ru = "Слева направо (европейские языки)", .vi = "Trái sang phải (ngôn ngữ châu Âu)", .zh = "从左到右布局（欧洲语言）")
OC_PHRASE(OptionsDialogPhrases, rightToLeftLayout, .de = "Von rechts nach links (nahöstliche Sprachen)",
          .en = "Right-to-Left layout (Middle Eastern languages)", .fr = "De droite à gauche (langues du Moyen-Orient)",
          .ru = "Справа налево (ближневосточные языки)", .vi = "Phải sang trái (ngôn ngữ Trung Đông)",
          .zh = "从右到左布局（中东语言）")

OC_PHRASE(OptionsDialogPhrases, notifications, .de = "Benachrichtigungen", .en = "Notifications", .fr = "Notifications",
          .ru = "Уведомления", .vi = "Thông báo", .zh = "通知")
OC_PHRASE(OptionsDialogPhrases, commonOptions, .de = "Gemeinsame Optionen", .en = "Common options",
          .fr = "Options communes", .ru = "Общие параметры", .vi = "Tùy chọn chung", .zh = "通用选项")
OC_PHRASE(OptionsDialogPhrases, perEventOptions, .de = "Optionen je Ereignis", .en = "Per event options",
          .fr = "Options par événement", .ru = "Параметры событий", .vi = "Tùy chọn theo sự kiện", .zh = "按事件的选项")
OC_PHRASE(OptionsDialogPhrases, notificationsCorner, .de = "Ecke der Benachrichtigungen:",
          .en = "Notifications corner:", .fr = "Coin des notifications :", .ru = "Угол уведомлений:",
          .vi = "Góc thông báo:", .zh = "通知位置：")
OC_PHRASE(OptionsDialogPhrases, topLeft, .de = "Oben links", .en = "Top left", .fr = "En haut à gauche",
          .ru = "Слева вверху", .vi = "Trên cùng bên trái", .zh = "左上")
OC_PHRASE(OptionsDialogPhrases, topRight, .de = "Oben rechts", .en = "Top right", .fr = "En haut à droite",
          .ru = "Справа вверху", .vi = "Trên cùng bên phải", .zh = "右上")
OC_PHRASE(OptionsDialogPhrases, bottomLeft, .de = "Unten links", .en = "Bottom left", .fr = "En bas à gauche",
          .ru = "Слева внизу", .vi = "Dưới cùng bên trái", .zh = "左下")
OC_PHRASE(OptionsDialogPhrases, bottomRight, .de = "Unten rechts", .en = "Bottom right", .fr = "En bas à droite",
          .ru = "Справа внизу", .vi = "Dưới cùng bên phải", .zh = "右下")
OC_PHRASE(OptionsDialogPhrases, onEvent, .de = "Bei %1", .en = "On %1", .fr = "Sur %1", .ru = "При событии «%1»",
          .vi = "Khi %1", .zh = "%1时")
OC_PHRASE(OptionsDialogPhrases, playSoundAlert, .de = "Tonsignal abspielen", .en = "Play a sound alert",
          .fr = "Jouer une alerte sonore", .ru = "Воспроизводить звуковой сигнал", .vi = "Phát âm báo", .zh = "播放提示音")
OC_PHRASE(OptionsDialogPhrases, volumeZero, .de = "Lautstärke 00% ", .en = "Volume 00% ", .fr = "Volume 00% ",
          .ru = "Громкость 00% ", .vi = "Âm lượng 00% ", .zh = "音量 00% ")
OC_PHRASE(OptionsDialogPhrases, volume, .de = "Lautstärke", .en = "Volume", .fr = "Volume", .ru = "Громкость",
          .vi = "Âm lượng", .zh = "音量")
OC_PHRASE(OptionsDialogPhrases, test, .de = "Testen", .en = "Test", .fr = "Tester", .ru = "Проверить", .vi = "Thử",
          .zh = "测试")
OC_PHRASE(OptionsDialogPhrases, customSound, .de = "Eigener Ton", .en = "Custom sound", .fr = "Son personnalisé",
          .ru = "Свой звук", .vi = "Âm thanh tùy chỉnh", .zh = "自定义声音")
OC_PHRASE(OptionsDialogPhrases, chooseSoundFile, .de = "Tondatei wählen", .en = "Choose sound file",
          .fr = "Choisir un fichier son", .ru = "Выберите звуковой файл", .vi = "Chọn tệp âm thanh", .zh = "选择声音文件")
OC_PHRASE(OptionsDialogPhrases, fileNotFound, .de = "Datei nicht gefunden", .en = "File not found",
          .fr = "Fichier introuvable", .ru = "Файл не найден", .vi = "Không tìm thấy tệp", .zh = "找不到文件")
OC_PHRASE(OptionsDialogPhrases, soundFileFilter, .de = "Tondateien (*.wav *.wave);;Alle Dateien (*.*)",
          .en = "Sound Files (*.wav *.wave);;Any Files (*.*)",
          .fr = "Fichiers son (*.wav *.wave);;Tous les fichiers (*.*)",
          .ru = "Звуковые файлы (*.wav *.wave);;Все файлы (*.*)", .vi = "Tệp âm thanh (*.wav *.wave);;Mọi tệp (*.*)",
          .zh = "声音文件 (*.wav *.wave);;所有文件 (*.*)")
OC_PHRASE(OptionsDialogPhrases, raiseMainWindow, .de = "Hauptfenster von Operator Console nach vorn holen",
          .en = "Raise Operator Console's main window",
          .fr = "Mettre au premier plan la fenêtre principale d'Operator Console",
          .ru = "Выводить главное окно Operator Console на передний план",
          .vi = "Đưa cửa sổ chính của Operator Console lên trước", .zh = "将 Operator Console 主窗口置于前台")
OC_PHRASE(OptionsDialogPhrases, flashInTaskBar, .de = "In der Taskleiste blinken", .en = "Flash in the task bar",
          .fr = "Clignoter dans la barre des tâches", .ru = "Мигать на панели задач",
          .vi = "Nhấp nháy trên thanh tác vụ", .zh = "在任务栏中闪烁")
OC_PHRASE(OptionsDialogPhrases, exceptIfMainWindowIsActive, .de = "außer wenn das Hauptfenster aktiv ist",
          .en = "except if main window is active", .fr = "sauf si la fenêtre principale est active",
          .ru = "кроме случаев, когда главное окно активно", .vi = "trừ khi cửa sổ chính đang hoạt động",
          .zh = "主窗口处于活动状态时除外")
OC_PHRASE(OptionsDialogPhrases, displayNotification, .de = "Eine Benachrichtigung im Infobereich anzeigen",
          .en = "Display a notification in the system tray",
          .fr = "Afficher une notification dans la zone de notification",
          .ru = "Показывать уведомление в области уведомлений", .vi = "Hiện thông báo trong khay hệ thống",
          .zh = "在系统托盘中显示通知")
OC_PHRASE(OptionsDialogPhrases, during, .de = "für", .en = "during", .fr = "pendant", .ru = "в течение", .vi = "trong",
          .zh = "持续")

const QString& OptionsDialogPhrases::seconds()
{
    // The unit comes from the common phrases, unlike minutes, which is defined above with its own
    // leading space. Check the spacing at the place of use before replacing one by the other.
    return CommonPhrases::seconds();
}

// The failed test's message repeats the whole text of noSoundServer after a prefix, with its first
// letter in lower case where the script has one, so reword both together. The colon of a field
// caption belongs to the translation because its form varies: French sets a space before it and
// Chinese uses a full-width one. Code that shows such a caption must not add another. Texts
// without a colon, such as outputDevices and loginFields, are worded as headings, so they can't
// stand in for a caption unchanged.
OC_PHRASE(OptionsDialogPhrases, audioOutputDevice, .de = "Audio-Ausgabegerät:", .en = "Audio output device:",
          .fr = "Périphérique de sortie audio :", .ru = "Устройство вывода звука:", .vi = "Thiết bị phát âm thanh:",
          .zh = "音频输出设备：")
OC_PHRASE(OptionsDialogPhrases, outputDevices, .de = "Ausgabegeräte", .en = "Output devices",
          .fr = "Périphériques de sortie", .ru = "Устройства вывода", .vi = "Thiết bị phát", .zh = "输出设备")
OC_PHRASE(OptionsDialogPhrases, noSoundServer, .de = "Kein Soundserver erreichbar",
          .en = "No sound server is reachable", .fr = "Aucun serveur de son n'est joignable",
          .ru = "Звуковой сервер недоступен", .vi = "Không kết nối được máy chủ âm thanh", .zh = "无法连接声音服务器")
OC_PHRASE(OptionsDialogPhrases, testFailedNoSoundServer, .de = "Test fehlgeschlagen: kein Soundserver erreichbar",
          .en = "Test failed: no sound server is reachable",
          .fr = "Échec du test : aucun serveur de son n'est joignable",
          .ru = "Тест не удался: звуковой сервер недоступен", .vi = "Thử thất bại: không kết nối được máy chủ âm thanh",
          .zh = "测试失败：无法连接声音服务器")

OC_PHRASE(OptionsDialogPhrases, login, .de = "Anmeldung", .en = "Login", .fr = "Connexion", .ru = "Вход",
          .vi = "Đăng nhập", .zh = "登录")
OC_PHRASE(OptionsDialogPhrases, loginFields, .de = "Anmeldedaten", .en = "Login Fields", .fr = "Champs de connexion",
          .ru = "Данные для входа", .vi = "Thông tin đăng nhập", .zh = "登录字段")
OC_PHRASE(OptionsDialogPhrases, accountName, .de = "Kontoname:", .en = "Account name:", .fr = "Nom du compte :",
          .ru = "Имя учётной записи:", .vi = "Tên tài khoản:", .zh = "账户名称：")
OC_PHRASE(OptionsDialogPhrases, operatorLogin, .de = "Operator-Anmeldename:", .en = "Operator login:",
          .fr = "Identifiant de l'opérateur :", .ru = "Логин оператора:", .vi = "Tên đăng nhập nhân viên:",
          .zh = "客服登录名：")
OC_PHRASE(OptionsDialogPhrases, operatorPassword, .de = "Operator-Passwort:", .en = "Operator password:",
          .fr = "Mot de passe de l'opérateur :", .ru = "Пароль оператора:", .vi = "Mật khẩu nhân viên:", .zh = "客服密码：")

const QString& OptionsDialogPhrases::rememberPassword()
{
    // Like showPassword, this is worded by the configuration phrases, so both password options
    // keep the terms used there.
    return ConfigPhrases::rememberPassword();
}

// The proxy page uses proxySettings as its title, proxySettingsCommonToAllProfiles as the heading
// over its three choices, and useSystemProxySettings as the start of a longer label, so that last
// text must read well with " - " and more after it. Further down, the command line text contains
// code tags and has to be shown as rich text, or the tags appear literally; the argument's name
// stays the same in each language. Straight quotes inside a text are escaped, while French,
// Russian and Chinese use their own quotation marks and need no escape.
OC_PHRASE(OptionsDialogPhrases, proxySettings, .de = "Proxy-Einstellungen", .en = "Proxy Settings",
          .fr = "Paramètres du proxy", .ru = "Настройки прокси", .vi = "Cài đặt proxy", .zh = "代理设置")
OC_PHRASE(OptionsDialogPhrases, proxySettingsCommonToAllProfiles,
          .de = "Diese Proxy-Einstellungen gelten für alle Profile",
          .en = "These network proxy settings are common to all profiles",
          .fr = "Ces paramètres de proxy sont communs à tous les profils",
          .ru = "Эти настройки прокси общие для всех профилей", .vi = "Các cài đặt proxy này dùng chung cho mọi hồ sơ",
          .zh = "这些网络代理设置适用于所有配置文件")
OC_PHRASE(OptionsDialogPhrases, useSystemProxySettings, .de = "Proxy-Einstellungen des Systems verwenden",
          .en = "Use system proxy settings", .fr = "Utiliser les paramètres de proxy du système",
          .ru = "Использовать системные настройки прокси", .vi = "Dùng cài đặt proxy của hệ thống", .zh = "使用系统代理设置")
OC_PHRASE(OptionsDialogPhrases, directConnection, .de = "Direkte Verbindung zum Internet",
          .en = "Direct connection to Internet", .fr = "Connexion directe à Internet",
          .ru = "Прямое подключение к Интернету", .vi = "Kết nối trực tiếp Internet", .zh = "直接连接到互联网")
OC_PHRASE(OptionsDialogPhrases, useCustomProxyServer, .de = "Eigenen Proxy-Server verwenden",
          .en = "Use custom proxy server", .fr = "Utiliser un serveur proxy personnalisé",
          .ru = "Использовать свой прокси-сервер", .vi = "Dùng máy chủ proxy tùy chỉnh", .zh = "使用自定义代理服务器")
OC_PHRASE(OptionsDialogPhrases, customProxyServerSettings, .de = "Einstellungen des eigenen Proxy-Servers",
          .en = "Custom Proxy Server Settings", .fr = "Paramètres du serveur proxy personnalisé",
          .ru = "Настройки своего прокси-сервера", .vi = "Cài đặt máy chủ proxy tùy chỉnh", .zh = "自定义代理服务器设置")
OC_PHRASE(OptionsDialogPhrases, proxyAddress, .de = "Proxy-Adresse:", .en = "Proxy address:",
          .fr = "Adresse du proxy :", .ru = "Адрес прокси:", .vi = "Địa chỉ proxy:", .zh = "代理地址：")
OC_PHRASE(OptionsDialogPhrases, proxyPort, .de = "Proxy-Port:", .en = "Proxy port:", .fr = "Port du proxy :",
          .ru = "Порт прокси:", .vi = "Cổng proxy:", .zh = "代理端口：")
OC_PHRASE(OptionsDialogPhrases, proxyUserName, .de = "Proxy-Benutzername:", .en = "Proxy username:",
          .fr = "Utilisateur du proxy :", .ru = "Имя пользователя прокси:", .vi = "Tên người dùng proxy:",
          .zh = "代理用户名：")
OC_PHRASE(OptionsDialogPhrases, proxyPassword, .de = "Proxy-Passwort:", .en = "Proxy password:",
          .fr = "Mot de passe du proxy :", .ru = "Пароль прокси:", .vi = "Mật khẩu proxy:", .zh = "代理密码：")
OC_PHRASE(OptionsDialogPhrases, noProxy, .de = "Kein Proxy", .en = "No Proxy", .fr = "Aucun proxy", .ru = "Без прокси",
          .vi = "Không có proxy", .zh = "无代理")
OC_PHRASE(OptionsDialogPhrases, sameForHttpAndHttps, .de = "gleich für HTTP und HTTPS", .en = "same for HTTP and HTTPS",
          .fr = "identique pour HTTP et HTTPS", .ru = "одинаково для HTTP и HTTPS",
          .vi = "giống nhau cho HTTP và HTTPS", .zh = "HTTP 和 HTTPS 相同")

OC_PHRASE(OptionsDialogPhrases, diagnostics, .de = "Diagnose", .en = "Diagnostics", .fr = "Diagnostic",
          .ru = "Диагностика", .vi = "Chẩn đoán", .zh = "诊断")
OC_PHRASE(OptionsDialogPhrases, settingsOfThisPageAreCommon,
          .de = "Die Einstellungen dieser Seite gelten für alle Profile.",
          .en = "The settings on this options page are common to all profiles.",
          .fr = "Les paramètres de cette page sont communs à tous les profils.",
          .ru = "Настройки на этой странице общие для всех профилей.",
          .vi = "Các cài đặt trên trang này dùng chung cho mọi hồ sơ.", .zh = "此选项页上的设置适用于所有配置文件。")
OC_PHRASE(OptionsDialogPhrases, enableDiagnosticTools,
          .de = "Diagnosewerkzeuge aktivieren (im Hauptmenü und in der Symbolleiste)",
          .en = "Enable diagnostic tools (in main menu and toolbar)",
          .fr = "Activer les outils de diagnostic (menu principal et barre d'outils)",
          .ru = "Включить средства диагностики (в главном меню и на панели инструментов)",
          .vi = "Bật công cụ chẩn đoán (trong menu chính và thanh công cụ)", .zh = "启用诊断工具（在主菜单和工具栏中）")
OC_PHRASE(OptionsDialogPhrases, diagnosticToolsEnabledByCommandLine,
          .de = "Diagnosewerkzeuge durch das Befehlszeilenargument <code>--diagnostics</code> aktiviert",
          .en = "Diagnostic tools enabled by the <code>--diagnostics</code> command line arg",
          .fr = "Outils de diagnostic activés par l'argument <code>--diagnostics</code> de la ligne de commande",
          .ru = "Средства диагностики включены аргументом командной строки <code>--diagnostics</code>",
          .vi = "Công cụ chẩn đoán được bật bởi tham số dòng lệnh <code>--diagnostics</code>",
          .zh = "诊断工具已由命令行参数 <code>--diagnostics</code> 启用")

OC_PHRASE(OptionsDialogPhrases, chatRooms, .de = "Chaträume", .en = "Chat Rooms", .fr = "Salons de chat", .ru = "Чаты",
          .vi = "Phòng trò chuyện", .zh = "聊天室")
OC_PHRASE(OptionsDialogPhrases, acceptVisitorCallsAutomatically, .de = "Besucheranrufe automatisch annehmen",
          .en = "Accept visitor calls automatically", .fr = "Accepter automatiquement les appels des visiteurs",
          .ru = "Автоматически принимать вызовы посетителей", .vi = "Tự động nhận cuộc gọi của khách", .zh = "自动接受访客呼叫")
OC_PHRASE(OptionsDialogPhrases, askBeforeClosingRoom, .de = "Vor dem Schließen eines Raums fragen",
          .en = "Ask before closing a room", .fr = "Demander avant de fermer un salon",
          .ru = "Спрашивать перед закрытием чата", .vi = "Hỏi trước khi đóng phòng", .zh = "关闭聊天室前询问")
OC_PHRASE(OptionsDialogPhrases, showRoomsWithNewMessagesAtTheTop,
          .de = "Chaträume mit neuen eingehenden Nachrichten oben anzeigen",
          .en = "Show chat rooms with new incoming messages at the top",
          .fr = "Afficher en haut les salons avec de nouveaux messages",
          .ru = "Показывать чаты с новыми входящими сообщениями вверху", .vi = "Hiện phòng có tin nhắn mới ở trên cùng",
          .zh = "将有新消息的聊天室显示在顶部")
OC_PHRASE(OptionsDialogPhrases, showHasNewMessageIcon, .de = "Symbol \"Neue Nachricht\" anzeigen",
          .en = "Show \"Has New Message\" icon", .fr = "Afficher l'icône « Nouveau message »",
          .ru = "Показывать значок «Новое сообщение»", .vi = "Hiện biểu tượng \"Có tin nhắn mới\"", .zh = "显示“有新消息”图标")
OC_PHRASE(OptionsDialogPhrases, showPartyIsTypingIcon, .de = "Symbol \"Gegenüber schreibt\" anzeigen",
          .en = "Show \"Party is Typing\" icon", .fr = "Afficher l'icône « Le correspondant écrit »",
          .ru = "Показывать значок «Собеседник печатает»", .vi = "Hiện biểu tượng \"Đối phương đang gõ\"",
          .zh = "显示“对方正在输入”图标")
OC_PHRASE(OptionsDialogPhrases, roomTabNotifications, .de = "Hinweise auf den Raum-Reitern",
          .en = "Room Tab Notifications", .fr = "Notifications des onglets de salon",
          .ru = "Уведомления на вкладках чатов", .vi = "Thông báo trên thẻ phòng", .zh = "聊天室标签通知")
OC_PHRASE(OptionsDialogPhrases, optionDisabledByAccountAdmin,
          .de = "Diese Option ist für Sie derzeit deaktiviert und kann vom Konto-Administrator aktiviert werden",
          .en = "This option is currently disabled for you and can be enabled by the account admin",
          .fr = "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte",
          .ru = "Этот параметр сейчас отключён для вас; его может включить администратор учётной записи",
          .vi = "Tùy chọn này hiện bị tắt với bạn và có thể được quản trị viên tài khoản bật",
          .zh = "此选项当前对您不可用，可由账户管理员启用")

OC_PHRASE(OptionsDialogPhrases, inputArea, .de = "Eingabebereich", .en = "Input Area", .fr = "Zone de saisie",
          .ru = "Поле ввода", .vi = "Vùng nhập", .zh = "输入区域")
OC_PHRASE(OptionsDialogPhrases, enterKeyBehavior, .de = "Verhalten der Eingabetaste", .en = "The Enter Key Behavior",
          .fr = "Comportement de la touche Entrée", .ru = "Поведение клавиши Enter", .vi = "Hành vi phím Enter",
          .zh = "回车键行为")

OC_PHRASE(OptionsDialogPhrases, messagePane, .de = "Nachrichtenbereich", .en = "Message Pane",
          .fr = "Volet des messages", .ru = "Панель сообщений", .vi = "Khung tin nhắn", .zh = "消息窗格")
OC_PHRASE(OptionsDialogPhrases, chatLayout, .de = "Chat-Anordnung", .en = "Chat Layout", .fr = "Disposition du chat",
          .ru = "Расположение чата", .vi = "Bố cục trò chuyện", .zh = "聊天布局")
OC_PHRASE(OptionsDialogPhrases, leftAlignedChatLayout, .de = "Linksbündige Chat-Anordnung",
          .en = "Left-aligned chat layout", .fr = "Disposition alignée à gauche",
          .ru = "Выравнивание чата по левому краю", .vi = "Bố cục trò chuyện căn trái", .zh = "左对齐聊天布局")
OC_PHRASE(OptionsDialogPhrases, leftRightAlignedChatLayout, .de = "Links und rechts ausgerichtete Chat-Anordnung",
          .en = "Left-right aligned chat layout", .fr = "Disposition alignée à gauche et à droite",
          .ru = "Выравнивание чата по левому и правому краю", .vi = "Bố cục trò chuyện căn trái-phải", .zh = "左右对齐聊天布局")
OC_PHRASE(OptionsDialogPhrases, imagePreviews, .de = "Bildvorschauen", .en = "Image Previews", .fr = "Aperçus d'images",
          .ru = "Предпросмотр изображений", .vi = "Xem trước hình ảnh", .zh = "图片预览")
OC_PHRASE(OptionsDialogPhrases, showImagePreviewsByDefault, .de = "Bildvorschauen standardmäßig anzeigen",
          .en = "Show image previews by default", .fr = "Afficher les aperçus d'images par défaut",
          .ru = "Показывать предпросмотр изображений по умолчанию", .vi = "Mặc định hiện xem trước hình ảnh",
          .zh = "默认显示图片预览")
OC_PHRASE(OptionsDialogPhrases, hideImagePreviewsByDefault, .de = "Bildvorschauen standardmäßig ausblenden",
          .en = "Hide image previews by default", .fr = "Masquer les aperçus d'images par défaut",
          .ru = "Скрывать предпросмотр изображений по умолчанию", .vi = "Mặc định ẩn xem trước hình ảnh",
          .zh = "默认隐藏图片预览")
OC_PHRASE(OptionsDialogPhrases, imagePreviewsPerRoom, .de = "Sie können Bildvorschauen je Chatraum ein- und ausblenden",
          .en = "You will be able to hide/show image previews per chat room",
          .fr = "Vous pourrez masquer ou afficher les aperçus d'images dans chaque salon",
          .ru = "Вы сможете скрывать и показывать предпросмотр изображений в каждом чате",
          .vi = "Bạn có thể ẩn/hiện xem trước hình ảnh cho từng phòng trò chuyện", .zh = "您可以按聊天室隐藏/显示图片预览")

OC_PHRASE(OptionsDialogPhrases, view, .de = "Ansicht", .en = "View", .fr = "Affichage", .ru = "Вид", .vi = "Hiển thị",
          .zh = "视图")
OC_PHRASE(OptionsDialogPhrases, showMenuBar, .de = "Menüleiste anzeigen", .en = "Show menu bar",
          .fr = "Afficher la barre de menus", .ru = "Показывать строку меню", .vi = "Hiện thanh menu", .zh = "显示菜单栏")
OC_PHRASE(OptionsDialogPhrases, showStatusBar, .de = "Statusleiste anzeigen", .en = "Show status bar",
          .fr = "Afficher la barre d'état", .ru = "Показывать строку состояния", .vi = "Hiện thanh trạng thái",
          .zh = "显示状态栏")
OC_PHRASE(OptionsDialogPhrases, showSideBar, .de = "Seitenleiste anzeigen", .en = "Show side bar",
          .fr = "Afficher la barre latérale", .ru = "Показывать боковую панель", .vi = "Hiện thanh bên", .zh = "显示侧边栏")
OC_PHRASE(OptionsDialogPhrases, splitMode, .de = "Geteilte Ansicht", .en = "Split mode", .fr = "Mode partagé",
          .ru = "Режим разделения", .vi = "Chế độ chia đôi", .zh = "分屏模式")

} // namespace options_dialog_impl
