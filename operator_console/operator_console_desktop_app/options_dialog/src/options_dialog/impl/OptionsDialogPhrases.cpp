#include "options_dialog/impl/OptionsDialogPhrases.h"

#include "internationalization/Tr.h"

#define OC_OPTIONS_DIALOG_PHRASE(name, de, en, fr, ru, vi, zh) \
    const QString& OptionsDialogPhrases::name() \
    { \
        static const Tr tr({{Tr::German, de}, {Tr::English, en}, {Tr::French, fr}, {Tr::Russian, ru}, \
                            {Tr::Vietnamese, vi}, {Tr::Chinese, zh}}); \
        return tr.text(); \
    }

namespace options_dialog_impl {

OC_OPTIONS_DIALOG_PHRASE(commonSettingsForAllProfiles, "Gemeinsame Einstellungen für alle Profile",
                         "Common Settings for All Profiles", "Paramètres communs à tous les profils",
                         "Общие настройки для всех профилей", "Cài đặt chung cho mọi hồ sơ", "所有配置文件的通用设置")
OC_OPTIONS_DIALOG_PHRASE(showPassword, "Passwort anzeigen", "Show password", "Afficher le mot de passe",
                         "Показать пароль", "Hiện mật khẩu", "显示密码")
OC_OPTIONS_DIALOG_PHRASE(general, "Allgemein", "General", "Général", "Общие", "Chung", "常规")
OC_OPTIONS_DIALOG_PHRASE(zoomAndFont, "Zoom & Schrift", "Zoom & Font", "Zoom et police", "Масштаб и шрифт",
                         "Thu phóng & Phông chữ", "缩放和字体")

OC_OPTIONS_DIALOG_PHRASE(launchWhenOsStarts, "Operator Console beim Start von %1 starten",
                         "Launch Operator Console when %1 starts", "Lancer Operator Console au démarrage de %1",
                         "Запускать Operator Console при запуске %1", "Chạy Operator Console khi %1 khởi động",
                         "在 %1 启动时运行 Operator Console")
OC_OPTIONS_DIALOG_PHRASE(openProfileWhenConsoleStarts, "Profil \"%1\" beim Start von Operator Console öffnen",
                         "Open profile \"%1\" when Operator Console starts",
                         "Ouvrir le profil « %1 » au démarrage d'Operator Console",
                         "Открывать профиль «%1» при запуске Operator Console",
                         "Mở hồ sơ \"%1\" khi Operator Console khởi động", "Operator Console 启动时打开配置文件“%1”")
OC_OPTIONS_DIALOG_PHRASE(autologinWhenMainWindowOpens, "Beim Öffnen des Hauptfensters automatisch anmelden",
                         "Automatically login when Main Window is opening",
                         "Se connecter automatiquement à l'ouverture de la fenêtre principale",
                         "Автоматически входить при открытии главного окна",
                         "Tự động đăng nhập khi mở cửa sổ chính", "打开主窗口时自动登录")
OC_OPTIONS_DIALOG_PHRASE(hideMainWindowIntoTrayAtStart, "Hauptfenster beim Start von Operator Console in %1 ausblenden",
                         "Hide Main Window into %1 when Operator Console starts",
                         "Masquer la fenêtre principale dans %1 au démarrage d'Operator Console",
                         "Скрывать главное окно в %1 при запуске Operator Console",
                         "Ẩn cửa sổ chính vào %1 khi Operator Console khởi động",
                         "Operator Console 启动时将主窗口隐藏到%1")
OC_OPTIONS_DIALOG_PHRASE(showAwayWhenInactiveFor, "Mich als Abwesend zeigen, wenn ich inaktiv bin seit",
                         "Show me as Away when I'm inactive for", "M'afficher Absent après une inactivité de",
                         "Показывать меня как «Отошёл» при бездействии в течение", "Hiện tôi là Vắng mặt khi không hoạt động trong",
                         "无操作达到以下时长时显示为离开")
OC_OPTIONS_DIALOG_PHRASE(minutes, " Minuten", " minutes", " minutes", " минут", " phút", " 分钟")
OC_OPTIONS_DIALOG_PHRASE(showAwayWhenLogin, "Mich beim Anmelden als Abwesend zeigen", "Show me as Away when I login",
                         "M'afficher Absent à la connexion", "Показывать меня как «Отошёл» при входе",
                         "Hiện tôi là Vắng mặt khi đăng nhập", "登录时显示为离开")
OC_OPTIONS_DIALOG_PHRASE(showNumberOfVisitorsInTrayIcon,
                         "Anzahl der Besucher im %1-Symbol zeigen, wenn die Besucherüberwachung aktiv ist",
                         "Show number of visitors in %1 Icon when the visitor monitoring is enabled",
                         "Afficher le nombre de visiteurs dans l'icône %1 quand le suivi des visiteurs est actif",
                         "Показывать число посетителей в значке %1, когда наблюдение за посетителями включено",
                         "Hiện số khách trong biểu tượng %1 khi bật theo dõi khách", "启用访客监控时在%1图标中显示访客数")
OC_OPTIONS_DIALOG_PHRASE(showAwayWhenScreenSaverIsActive, "Mich als Abwesend zeigen, wenn der Bildschirmschoner läuft",
                         "Show me as Away when screensaver is active",
                         "M'afficher Absent quand l'économiseur d'écran est actif",
                         "Показывать меня как «Отошёл», когда активна заставка",
                         "Hiện tôi là Vắng mặt khi trình bảo vệ màn hình bật", "屏幕保护程序运行时显示为离开")
OC_OPTIONS_DIALOG_PHRASE(hideToTrayWhenMinimized, "Operator Console beim Minimieren in %1 ausblenden",
                         "Hide Operator Console to %1 when I minimize it",
                         "Masquer Operator Console dans %1 quand je la réduis",
                         "Скрывать Operator Console в %1 при сворачивании",
                         "Ẩn Operator Console vào %1 khi thu nhỏ", "最小化时将 Operator Console 隐藏到%1")
OC_OPTIONS_DIALOG_PHRASE(hideToTrayWhenClosed, "Operator Console beim Schließen in %1 ausblenden",
                         "Hide Operator Console to %1 when I try to close it",
                         "Masquer Operator Console dans %1 quand je tente de la fermer",
                         "Скрывать Operator Console в %1 при попытке закрыть",
                         "Ẩn Operator Console vào %1 khi tôi đóng nó", "关闭时将 Operator Console 隐藏到%1")
OC_OPTIONS_DIALOG_PHRASE(showAwayWhenSystemIsLocked, "Mich als Abwesend zeigen, wenn mein Computer gesperrt ist",
                         "Show me as Away when my computer is locked",
                         "M'afficher Absent quand mon ordinateur est verrouillé",
                         "Показывать меня как «Отошёл», когда компьютер заблокирован",
                         "Hiện tôi là Vắng mặt khi máy tính bị khóa", "计算机锁定时显示为离开")
OC_OPTIONS_DIALOG_PHRASE(startup, "Start", "Startup", "Démarrage", "Запуск", "Khởi động", "启动")
OC_OPTIONS_DIALOG_PHRASE(myStatus, "Mein Status", "My Status", "Mon statut", "Мой статус", "Trạng thái của tôi",
                         "我的状态")
OC_OPTIONS_DIALOG_PHRASE(systemTrayInText, "den Infobereich", "System Tray", "la zone de notification",
                         "область уведомлений", "khay hệ thống", "系统托盘")
OC_OPTIONS_DIALOG_PHRASE(systemTrayTitle, "Infobereich", "System Tray", "Zone de notification",
                         "Область уведомлений", "Khay hệ thống", "系统托盘")

OC_OPTIONS_DIALOG_PHRASE(regional, "Regional", "Regional", "Régional", "Региональные", "Khu vực", "区域")
OC_OPTIONS_DIALOG_PHRASE(consoleLanguage, "Sprache der Konsole", "Console Language", "Langue de la console",
                         "Язык консоли", "Ngôn ngữ bảng điều khiển", "控制台语言")
OC_OPTIONS_DIALOG_PHRASE(textLayout, "Textrichtung", "Text Layout", "Sens du texte", "Направление текста",
                         "Bố cục văn bản", "文本布局")
OC_OPTIONS_DIALOG_PHRASE(leftToRightLayout, "Von links nach rechts (europäische Sprachen)",
                         "Left-to-Right layout (European languages)", "De gauche à droite (langues européennes)",
                         "Слева направо (европейские языки)", "Trái sang phải (ngôn ngữ châu Âu)",
                         "从左到右布局（欧洲语言）")
OC_OPTIONS_DIALOG_PHRASE(rightToLeftLayout, "Von rechts nach links (nahöstliche Sprachen)",
                         "Right-to-Left layout (Middle Eastern languages)",
                         "De droite à gauche (langues du Moyen-Orient)", "Справа налево (ближневосточные языки)",
                         "Phải sang trái (ngôn ngữ Trung Đông)", "从右到左布局（中东语言）")

OC_OPTIONS_DIALOG_PHRASE(notifications, "Benachrichtigungen", "Notifications", "Notifications", "Уведомления",
                         "Thông báo", "通知")
OC_OPTIONS_DIALOG_PHRASE(commonOptions, "Gemeinsame Optionen", "Common options", "Options communes", "Общие параметры",
                         "Tùy chọn chung", "通用选项")
OC_OPTIONS_DIALOG_PHRASE(perEventOptions, "Optionen je Ereignis", "Per event options", "Options par événement",
                         "Параметры событий", "Tùy chọn theo sự kiện", "按事件的选项")
OC_OPTIONS_DIALOG_PHRASE(notificationsCorner, "Ecke der Benachrichtigungen:", "Notifications corner:",
                         "Coin des notifications :", "Угол уведомлений:", "Góc thông báo:", "通知位置：")
OC_OPTIONS_DIALOG_PHRASE(topLeft, "Oben links", "Top left", "En haut à gauche", "Слева вверху", "Trên cùng bên trái",
                         "左上")
OC_OPTIONS_DIALOG_PHRASE(topRight, "Oben rechts", "Top right", "En haut à droite", "Справа вверху",
                         "Trên cùng bên phải", "右上")
OC_OPTIONS_DIALOG_PHRASE(bottomLeft, "Unten links", "Bottom left", "En bas à gauche", "Слева внизу",
                         "Dưới cùng bên trái", "左下")
OC_OPTIONS_DIALOG_PHRASE(bottomRight, "Unten rechts", "Bottom right", "En bas à droite", "Справа внизу",
                         "Dưới cùng bên phải", "右下")
OC_OPTIONS_DIALOG_PHRASE(onEvent, "Bei %1", "On %1", "Sur %1", "При событии «%1»", "Khi %1", "%1时")
OC_OPTIONS_DIALOG_PHRASE(playSoundAlert, "Tonsignal abspielen", "Play a sound alert", "Jouer une alerte sonore",
                         "Воспроизводить звуковой сигнал", "Phát âm báo", "播放提示音")
OC_OPTIONS_DIALOG_PHRASE(volumeZero, "Lautstärke 00% ", "Volume 00% ", "Volume 00% ", "Громкость 00% ", "Âm lượng 00% ",
                         "音量 00% ")
OC_OPTIONS_DIALOG_PHRASE(volume, "Lautstärke", "Volume", "Volume", "Громкость", "Âm lượng", "音量")
OC_OPTIONS_DIALOG_PHRASE(test, "Testen", "Test", "Tester", "Проверить", "Thử", "测试")
OC_OPTIONS_DIALOG_PHRASE(customSound, "Eigener Ton", "Custom sound", "Son personnalisé", "Свой звук",
                         "Âm thanh tùy chỉnh", "自定义声音")
OC_OPTIONS_DIALOG_PHRASE(chooseSoundFile, "Tondatei wählen", "Choose sound file", "Choisir un fichier son",
                         "Выберите звуковой файл", "Chọn tệp âm thanh", "选择声音文件")
OC_OPTIONS_DIALOG_PHRASE(fileNotFound, "Datei nicht gefunden", "File not found", "Fichier introuvable", "Файл не найден",
                         "Không tìm thấy tệp", "找不到文件")
OC_OPTIONS_DIALOG_PHRASE(soundFileFilter, "Tondateien (*.wav *.wave);;Alle Dateien (*.*)",
                         "Sound Files (*.wav *.wave);;Any Files (*.*)",
                         "Fichiers son (*.wav *.wave);;Tous les fichiers (*.*)",
                         "Звуковые файлы (*.wav *.wave);;Все файлы (*.*)",
                         "Tệp âm thanh (*.wav *.wave);;Mọi tệp (*.*)", "声音文件 (*.wav *.wave);;所有文件 (*.*)")
OC_OPTIONS_DIALOG_PHRASE(raiseMainWindow, "Hauptfenster von Operator Console nach vorn holen",
                         "Raise Operator Console's main window",
                         "Mettre au premier plan la fenêtre principale d'Operator Console",
                         "Выводить главное окно Operator Console на передний план",
                         "Đưa cửa sổ chính của Operator Console lên trước", "将 Operator Console 主窗口置于前台")
OC_OPTIONS_DIALOG_PHRASE(flashInTaskBar, "In der Taskleiste blinken", "Flash in the task bar",
                         "Clignoter dans la barre des tâches", "Мигать на панели задач", "Nhấp nháy trên thanh tác vụ",
                         "在任务栏中闪烁")
OC_OPTIONS_DIALOG_PHRASE(exceptIfMainWindowIsActive, "außer wenn das Hauptfenster aktiv ist",
                         "except if main window is active", "sauf si la fenêtre principale est active",
                         "кроме случаев, когда главное окно активно", "trừ khi cửa sổ chính đang hoạt động",
                         "主窗口处于活动状态时除外")
OC_OPTIONS_DIALOG_PHRASE(displayNotification, "Eine Benachrichtigung im Infobereich anzeigen",
                         "Display a notification in the system tray",
                         "Afficher une notification dans la zone de notification",
                         "Показывать уведомление в области уведомлений", "Hiện thông báo trong khay hệ thống",
                         "在系统托盘中显示通知")
OC_OPTIONS_DIALOG_PHRASE(during, "für", "during", "pendant", "в течение", "trong", "持续")
OC_OPTIONS_DIALOG_PHRASE(seconds, "Sekunden", "seconds", "secondes", "секунд", "giây", "秒")
OC_OPTIONS_DIALOG_PHRASE(audioOutputDevice, "Audio-Ausgabegerät:", "Audio output device:",
                         "Périphérique de sortie audio :", "Устройство вывода звука:", "Thiết bị phát âm thanh:",
                         "音频输出设备：")
OC_OPTIONS_DIALOG_PHRASE(outputDevices, "Ausgabegeräte", "Output devices", "Périphériques de sortie",
                         "Устройства вывода", "Thiết bị phát", "输出设备")
OC_OPTIONS_DIALOG_PHRASE(noSoundServer, "Kein Soundserver erreichbar", "No sound server is reachable",
                         "Aucun serveur de son n'est joignable", "Звуковой сервер недоступен",
                         "Không kết nối được máy chủ âm thanh", "无法连接声音服务器")
OC_OPTIONS_DIALOG_PHRASE(testFailedNoSoundServer, "Test fehlgeschlagen: kein Soundserver erreichbar",
                         "Test failed: no sound server is reachable",
                         "Échec du test : aucun serveur de son n'est joignable",
                         "Тест не удался: звуковой сервер недоступен",
                         "Thử thất bại: không kết nối được máy chủ âm thanh", "测试失败：无法连接声音服务器")

OC_OPTIONS_DIALOG_PHRASE(login, "Anmeldung", "Login", "Connexion", "Вход", "Đăng nhập", "登录")
OC_OPTIONS_DIALOG_PHRASE(loginFields, "Anmeldedaten", "Login Fields", "Champs de connexion", "Данные для входа",
                         "Thông tin đăng nhập", "登录字段")
OC_OPTIONS_DIALOG_PHRASE(accountName, "Kontoname:", "Account name:", "Nom du compte :", "Имя учётной записи:",
                         "Tên tài khoản:", "账户名称：")
OC_OPTIONS_DIALOG_PHRASE(operatorLogin, "Operator-Anmeldename:", "Operator login:", "Identifiant de l'opérateur :",
                         "Логин оператора:", "Tên đăng nhập nhân viên:", "客服登录名：")
OC_OPTIONS_DIALOG_PHRASE(operatorPassword, "Operator-Passwort:", "Operator password:", "Mot de passe de l'opérateur :",
                         "Пароль оператора:", "Mật khẩu nhân viên:", "客服密码：")
OC_OPTIONS_DIALOG_PHRASE(rememberPassword, "Mein Operator-Passwort auf diesem Computer speichern",
                         "Remember my operator password on this computer",
                         "Mémoriser mon mot de passe d'opérateur sur cet ordinateur",
                         "Запомнить мой пароль оператора на этом компьютере",
                         "Ghi nhớ mật khẩu nhân viên của tôi trên máy tính này", "在此计算机上记住我的客服密码")

OC_OPTIONS_DIALOG_PHRASE(proxySettings, "Proxy-Einstellungen", "Proxy Settings", "Paramètres du proxy",
                         "Настройки прокси", "Cài đặt proxy", "代理设置")
OC_OPTIONS_DIALOG_PHRASE(proxySettingsCommonToAllProfiles, "Diese Proxy-Einstellungen gelten für alle Profile",
                         "These network proxy settings are common to all profiles",
                         "Ces paramètres de proxy sont communs à tous les profils",
                         "Эти настройки прокси общие для всех профилей",
                         "Các cài đặt proxy này dùng chung cho mọi hồ sơ", "这些网络代理设置适用于所有配置文件")
OC_OPTIONS_DIALOG_PHRASE(useSystemProxySettings, "Proxy-Einstellungen des Systems verwenden",
                         "Use system proxy settings", "Utiliser les paramètres de proxy du système",
                         "Использовать системные настройки прокси", "Dùng cài đặt proxy của hệ thống",
                         "使用系统代理设置")
OC_OPTIONS_DIALOG_PHRASE(directConnection, "Direkte Verbindung zum Internet", "Direct connection to Internet",
                         "Connexion directe à Internet", "Прямое подключение к Интернету", "Kết nối trực tiếp Internet",
                         "直接连接到互联网")
OC_OPTIONS_DIALOG_PHRASE(useCustomProxyServer, "Eigenen Proxy-Server verwenden", "Use custom proxy server",
                         "Utiliser un serveur proxy personnalisé", "Использовать свой прокси-сервер",
                         "Dùng máy chủ proxy tùy chỉnh", "使用自定义代理服务器")
OC_OPTIONS_DIALOG_PHRASE(customProxyServerSettings, "Einstellungen des eigenen Proxy-Servers",
                         "Custom Proxy Server Settings", "Paramètres du serveur proxy personnalisé",
                         "Настройки своего прокси-сервера", "Cài đặt máy chủ proxy tùy chỉnh", "自定义代理服务器设置")
OC_OPTIONS_DIALOG_PHRASE(proxyAddress, "Proxy-Adresse:", "Proxy address:", "Adresse du proxy :", "Адрес прокси:",
                         "Địa chỉ proxy:", "代理地址：")
OC_OPTIONS_DIALOG_PHRASE(proxyPort, "Proxy-Port:", "Proxy port:", "Port du proxy :", "Порт прокси:", "Cổng proxy:",
                         "代理端口：")
OC_OPTIONS_DIALOG_PHRASE(proxyUserName, "Proxy-Benutzername:", "Proxy username:", "Utilisateur du proxy :",
                         "Имя пользователя прокси:", "Tên người dùng proxy:", "代理用户名：")
OC_OPTIONS_DIALOG_PHRASE(proxyPassword, "Proxy-Passwort:", "Proxy password:", "Mot de passe du proxy :",
                         "Пароль прокси:", "Mật khẩu proxy:", "代理密码：")
OC_OPTIONS_DIALOG_PHRASE(noProxy, "Kein Proxy", "No Proxy", "Aucun proxy", "Без прокси", "Không có proxy", "无代理")
OC_OPTIONS_DIALOG_PHRASE(sameForHttpAndHttps, "gleich für HTTP und HTTPS", "same for HTTP and HTTPS",
                         "identique pour HTTP et HTTPS", "одинаково для HTTP и HTTPS", "giống nhau cho HTTP và HTTPS",
                         "HTTP 和 HTTPS 相同")

OC_OPTIONS_DIALOG_PHRASE(diagnostics, "Diagnose", "Diagnostics", "Diagnostic", "Диагностика", "Chẩn đoán", "诊断")
OC_OPTIONS_DIALOG_PHRASE(settingsOfThisPageAreCommon, "Die Einstellungen dieser Seite gelten für alle Profile.",
                         "The settings on this options page are common to all profiles.",
                         "Les paramètres de cette page sont communs à tous les profils.",
                         "Настройки на этой странице общие для всех профилей.",
                         "Các cài đặt trên trang này dùng chung cho mọi hồ sơ.", "此选项页上的设置适用于所有配置文件。")
OC_OPTIONS_DIALOG_PHRASE(enableDiagnosticTools, "Diagnosewerkzeuge aktivieren (im Hauptmenü und in der Symbolleiste)",
                         "Enable diagnostic tools (in main menu and toolbar)",
                         "Activer les outils de diagnostic (menu principal et barre d'outils)",
                         "Включить средства диагностики (в главном меню и на панели инструментов)",
                         "Bật công cụ chẩn đoán (trong menu chính và thanh công cụ)", "启用诊断工具（在主菜单和工具栏中）")
OC_OPTIONS_DIALOG_PHRASE(diagnosticToolsEnabledByCommandLine,
                         "Diagnosewerkzeuge durch das Befehlszeilenargument <code>--diagnostics</code> aktiviert",
                         "Diagnostic tools enabled by the <code>--diagnostics</code> command line arg",
                         "Outils de diagnostic activés par l'argument <code>--diagnostics</code> de la ligne de commande",
                         "Средства диагностики включены аргументом командной строки <code>--diagnostics</code>",
                         "Công cụ chẩn đoán được bật bởi tham số dòng lệnh <code>--diagnostics</code>",
                         "诊断工具已由命令行参数 <code>--diagnostics</code> 启用")

OC_OPTIONS_DIALOG_PHRASE(chatRooms, "Chaträume", "Chat Rooms", "Salons de chat", "Чаты", "Phòng trò chuyện", "聊天室")
OC_OPTIONS_DIALOG_PHRASE(acceptVisitorCallsAutomatically, "Besucheranrufe automatisch annehmen",
                         "Accept visitor calls automatically", "Accepter automatiquement les appels des visiteurs",
                         "Автоматически принимать вызовы посетителей", "Tự động nhận cuộc gọi của khách",
                         "自动接受访客呼叫")
OC_OPTIONS_DIALOG_PHRASE(askBeforeClosingRoom, "Vor dem Schließen eines Raums fragen", "Ask before closing a room",
                         "Demander avant de fermer un salon", "Спрашивать перед закрытием чата",
                         "Hỏi trước khi đóng phòng", "关闭聊天室前询问")
OC_OPTIONS_DIALOG_PHRASE(showRoomsWithNewMessagesAtTheTop, "Chaträume mit neuen eingehenden Nachrichten oben anzeigen",
                         "Show chat rooms with new incoming messages at the top",
                         "Afficher en haut les salons avec de nouveaux messages",
                         "Показывать чаты с новыми входящими сообщениями вверху",
                         "Hiện phòng có tin nhắn mới ở trên cùng", "将有新消息的聊天室显示在顶部")
OC_OPTIONS_DIALOG_PHRASE(showHasNewMessageIcon, "Symbol \"Neue Nachricht\" anzeigen", "Show \"Has New Message\" icon",
                         "Afficher l'icône « Nouveau message »", "Показывать значок «Новое сообщение»",
                         "Hiện biểu tượng \"Có tin nhắn mới\"", "显示“有新消息”图标")
OC_OPTIONS_DIALOG_PHRASE(showPartyIsTypingIcon, "Symbol \"Gegenüber schreibt\" anzeigen",
                         "Show \"Party is Typing\" icon", "Afficher l'icône « Le correspondant écrit »",
                         "Показывать значок «Собеседник печатает»", "Hiện biểu tượng \"Đối phương đang gõ\"",
                         "显示“对方正在输入”图标")
OC_OPTIONS_DIALOG_PHRASE(roomTabNotifications, "Hinweise auf den Raum-Reitern", "Room Tab Notifications",
                         "Notifications des onglets de salon", "Уведомления на вкладках чатов",
                         "Thông báo trên thẻ phòng", "聊天室标签通知")
OC_OPTIONS_DIALOG_PHRASE(optionDisabledByAccountAdmin,
                         "Diese Option ist für Sie derzeit deaktiviert und kann vom Konto-Administrator aktiviert werden",
                         "This option is currently disabled for you and can be enabled by the account admin",
                         "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte",
                         "Этот параметр сейчас отключён для вас; его может включить администратор учётной записи",
                         "Tùy chọn này hiện bị tắt với bạn và có thể được quản trị viên tài khoản bật",
                         "此选项当前对您不可用，可由账户管理员启用")

OC_OPTIONS_DIALOG_PHRASE(inputArea, "Eingabebereich", "Input Area", "Zone de saisie", "Поле ввода", "Vùng nhập",
                         "输入区域")
OC_OPTIONS_DIALOG_PHRASE(enterKeyBehavior, "Verhalten der Eingabetaste", "The Enter Key Behavior",
                         "Comportement de la touche Entrée", "Поведение клавиши Enter", "Hành vi phím Enter",
                         "回车键行为")

OC_OPTIONS_DIALOG_PHRASE(messagePane, "Nachrichtenbereich", "Message Pane", "Volet des messages", "Панель сообщений",
                         "Khung tin nhắn", "消息窗格")
OC_OPTIONS_DIALOG_PHRASE(chatLayout, "Chat-Anordnung", "Chat Layout", "Disposition du chat", "Расположение чата",
                         "Bố cục trò chuyện", "聊天布局")
OC_OPTIONS_DIALOG_PHRASE(leftAlignedChatLayout, "Linksbündige Chat-Anordnung", "Left-aligned chat layout",
                         "Disposition alignée à gauche", "Выравнивание чата по левому краю",
                         "Bố cục trò chuyện căn trái", "左对齐聊天布局")
OC_OPTIONS_DIALOG_PHRASE(leftRightAlignedChatLayout, "Links und rechts ausgerichtete Chat-Anordnung",
                         "Left-right aligned chat layout", "Disposition alignée à gauche et à droite",
                         "Выравнивание чата по левому и правому краю", "Bố cục trò chuyện căn trái-phải",
                         "左右对齐聊天布局")
OC_OPTIONS_DIALOG_PHRASE(imagePreviews, "Bildvorschauen", "Image Previews", "Aperçus d'images",
                         "Предпросмотр изображений", "Xem trước hình ảnh", "图片预览")
OC_OPTIONS_DIALOG_PHRASE(showImagePreviewsByDefault, "Bildvorschauen standardmäßig anzeigen",
                         "Show image previews by default", "Afficher les aperçus d'images par défaut",
                         "Показывать предпросмотр изображений по умолчанию", "Mặc định hiện xem trước hình ảnh",
                         "默认显示图片预览")
OC_OPTIONS_DIALOG_PHRASE(hideImagePreviewsByDefault, "Bildvorschauen standardmäßig ausblenden",
                         "Hide image previews by default", "Masquer les aperçus d'images par défaut",
                         "Скрывать предпросмотр изображений по умолчанию", "Mặc định ẩn xem trước hình ảnh",
                         "默认隐藏图片预览")
OC_OPTIONS_DIALOG_PHRASE(imagePreviewsPerRoom, "Sie können Bildvorschauen je Chatraum ein- und ausblenden",
                         "You will be able to hide/show image previews per chat room",
                         "Vous pourrez masquer ou afficher les aperçus d'images dans chaque salon",
                         "Вы сможете скрывать и показывать предпросмотр изображений в каждом чате",
                         "Bạn có thể ẩn/hiện xem trước hình ảnh cho từng phòng trò chuyện",
                         "您可以按聊天室隐藏/显示图片预览")

OC_OPTIONS_DIALOG_PHRASE(view, "Ansicht", "View", "Affichage", "Вид", "Hiển thị", "视图")
OC_OPTIONS_DIALOG_PHRASE(showMenuBar, "Menüleiste anzeigen", "Show menu bar", "Afficher la barre de menus",
                         "Показывать строку меню", "Hiện thanh menu", "显示菜单栏")
OC_OPTIONS_DIALOG_PHRASE(showStatusBar, "Statusleiste anzeigen", "Show status bar", "Afficher la barre d'état",
                         "Показывать строку состояния", "Hiện thanh trạng thái", "显示状态栏")
OC_OPTIONS_DIALOG_PHRASE(showSideBar, "Seitenleiste anzeigen", "Show side bar", "Afficher la barre latérale",
                         "Показывать боковую панель", "Hiện thanh bên", "显示侧边栏")
OC_OPTIONS_DIALOG_PHRASE(splitMode, "Geteilte Ansicht", "Split mode", "Mode partagé", "Режим разделения",
                         "Chế độ chia đôi", "分屏模式")

} // namespace options_dialog_impl
