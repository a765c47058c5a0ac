/*
 * Holds the texts of the main window and its dialogs, one static method per phrase, so that
 * callers name a phrase and never a language. The bulk are OC_PHRASE entries that carry the
 * translations side by side; three very common words are passed on to ViewCommonsPhrases and have
 * no text here. Nothing is composed in this code: a phrase with a place marker is returned with
 * the marker still in it, and the caller fills it. The class lives in the global namespace, unlike
 * the window classes that use it, which still find it by ordinary name lookup.
 */
#include "main_window/impl/MainWindowPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

// The label of the window's close action. The wording is shared, so editing it in
// ViewCommonsPhrases changes it for the other users of that phrase as well; a text meant for the
// main window alone needs an OC_PHRASE entry in place of this method, not both, since two
// definitions of one method do not link.
const QString& MainWindowPhrases::close()
{
    // Hands on the reference without copying the string. That relies on the shared method
    // returning a reference to a string that stays alive; were it changed to return by value, the
    // reference given out here would dangle.
    return ViewCommonsPhrases::close();
}

// Languages are designated initializers, which C++ wants in the order the fields are declared; the
// entries run de, en, es, fr, hu, ro, ru, tr, uk, vi, zh, and a new one must fit in there. English
// is present in each phrase, while others may be absent: this one has no French and companyName
// has English alone. Where a text has %1, as in noSuchAccount, each translation must keep it: for
// the account demo, QString::arg() makes No such account: "demo". Split literals are joined with
// nothing between them, so the space ending a piece must stay.
OC_PHRASE(MainWindowPhrases, aboutOperatorConsole, .de = "Über Quorvane Operator Console",
          .en = "About Quorvane Operator Console", .ru = "О программе Quorvane Operator Console",
          .vi = "Giới thiệu Quorvane Operator Console", .zh = "关于 Quorvane 客服控制台")
OC_PHRASE(MainWindowPhrases, mainMenu, .de = "Hauptmenü", .en = "Main Menu", .fr = "Menu principal",
          .ru = "Главное меню", .vi = "Menu chính", .zh = "主菜单")
OC_PHRASE(MainWindowPhrases, showOperatorConsole, .de = "Operator Console anzeigen", .en = "Show Operator Console",
          .fr = "Afficher la console opérateur", .ru = "Показать консоль оператора", .vi = "Hiện bảng điều khiển",
          .zh = "显示客服控制台")
OC_PHRASE(MainWindowPhrases, hideTo, .de = "Einblenden in:", .en = "Hide to", .fr = "Masquer dans", .ru = "Спрятать в",
          .vi = "Ẩn vào", .zh = "隐藏到")
OC_PHRASE(MainWindowPhrases, systemTray, .de = "Systemfach", .en = "System Tray", .fr = "la barre d'état système",
          .ru = "область уведомлений", .vi = "Khay hệ thống", .zh = "系统托盘")
OC_PHRASE(MainWindowPhrases, cannedResponses, .de = "Textbausteine", .en = "Canned responses",
          .fr = "Réponses prédéfinies", .ru = "Шаблоны ответов", .vi = "Câu trả lời mẫu", .zh = "快捷回复")
OC_PHRASE(MainWindowPhrases, blockedIps, .de = "Gesperrte IPs", .en = "Blocked IPs", .fr = "IP bloquées",
          .ru = "Заблокированные IP", .vi = "IP bị chặn", .zh = "已屏蔽的 IP")
OC_PHRASE(MainWindowPhrases, optionDisabledByAdmin,
          .de = "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden",
          .en = "This option is currently disabled for you and can be enabled by the account admin",
          .fr = "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte",
          .ru = "Эта функция сейчас отключена для вас и может быть включена администратором учетной записи",
          .vi = "Tùy chọn này hiện đã bị tắt đối với bạn và có thể được quản trị viên tài khoản bật",
          .zh = "此选项目前对您不可用，可由帐户管理员启用")
OC_PHRASE(MainWindowPhrases, menuBar, .de = "Menüleiste", .en = "Menu Bar", .fr = "Barre de menus", .ru = "Строка меню",
          .vi = "Thanh menu", .zh = "菜单栏")
OC_PHRASE(MainWindowPhrases, sidebar, .de = "Seitenleiste", .en = "Sidebar", .fr = "Panneau latéral",
          .ru = "Боковая панель", .vi = "Thanh bên", .zh = "侧边栏")
OC_PHRASE(MainWindowPhrases, statusBar, .de = "Statusleiste", .en = "Status Bar", .fr = "Barre d'état",
          .ru = "Строка состояния", .vi = "Thanh trạng thái", .zh = "状态栏")
OC_PHRASE(MainWindowPhrases, splitMode, .de = "Geteilte Ansicht", .en = "Split Mode", .fr = "Mode partagé",
          .ru = "Разделенный режим", .vi = "Chế độ chia đôi", .zh = "分屏模式")
OC_PHRASE(MainWindowPhrases, filesTransferManager, .de = "Dateiübertragungen", .en = "Files transfer manager",
          .fr = "Gestionnaire de transfert de fichiers", .ru = "Менеджер передачи файлов",
          .vi = "Trình quản lý truyền tệp", .zh = "文件传输管理器")
OC_PHRASE(MainWindowPhrases, aboutLiveChatOperatorConsole, .de = "Über Quorvane Live Chat Operator Console",
          .en = "About Quorvane Live Chat Operator Console", .fr = "À propos de Quorvane Live Chat Operator Console",
          .ru = "О программе Quorvane Live Chat Operator Console",
          .vi = "Giới thiệu Quorvane Live Chat Operator Console", .zh = "关于 Quorvane 在线客服控制台")
OC_PHRASE(MainWindowPhrases, operatorConsoleVersion, .de = "Quorvane Live Chat Operator Console, Version:",
          .en = "Quorvane Live Chat Operator Console, Version:", .fr = "Quorvane Live Chat Operator Console, version :",
          .ru = "Quorvane Live Chat Operator Console, версия:", .vi = "Quorvane Live Chat Operator Console, phiên bản:",
          .zh = "Quorvane 在线客服控制台，版本：")
OC_PHRASE(MainWindowPhrases, build, .de = "Build:", .en = "Build:", .fr = "Build :", .ru = "Сборка:", .vi = "Bản dựng:",
          .zh = "构建：")
OC_PHRASE(MainWindowPhrases, platform, .de = "Plattform:", .en = "Platform:", .fr = "Plateforme :", .ru = "Платформа:",
          .vi = "Nền tảng:", .zh = "平台：")
OC_PHRASE(MainWindowPhrases, distributionChannel, .de = "Vertriebskanal:", .en = "Distribution сhannel:",
          .fr = "Canal de distribution :", .ru = "Канал распространения:", .vi = "Kênh phân phối:", .zh = "发布渠道：")
OC_PHRASE(MainWindowPhrases, legalNotice, .de = "© 2003–2026 Quorvane Software, Inc. Alle Rechte vorbehalten.",
          .en = "© 2003–2026 Quorvane Software, Inc. All rights reserved.",
          .fr = "© 2003–2026 Quorvane Software, Inc. Tous droits réservés.",
          .ru = "© 2003–2026 Quorvane Software, Inc. Все права защищены.",
          .vi = "© 2003–2026 Quorvane Software, Inc. Bảo lưu mọi quyền.",
          .zh = "© 2003–2026 Quorvane Software, Inc. 保留所有权利。")
OC_PHRASE(MainWindowPhrases, companyName, .en = "Quorvane Software, Inc.")
OC_PHRASE(MainWindowPhrases, streetAddress, .de = "1200 Harbor Way, Suite 300", .en = "1200 Harbor Way, Suite 300",
          .fr = "1200 Harbor Way, bureau 300", .ru = "1200 Harbor Way, офис 300", .vi = "1200 Harbor Way, phòng 300",
          .zh = "1200 Harbor Way, 300 室")
OC_PHRASE(MainWindowPhrases, cityStateZip, .de = "Portland, OR 97201", .en = "Portland, OR 97201",
          .fr = "Portland, OR 97201", .ru = "Портленд, штат Орегон 97201", .vi = "Portland, OR 97201",
          .zh = "俄勒冈州波特兰市 97201")
OC_PHRASE(MainWindowPhrases, nationwideTollFree, .de = "Gebührenfrei (USA)", .en = "Nationwide Toll Free",
          .fr = "Numéro gratuit (États-Unis)", .ru = "Бесплатно по США", .vi = "Miễn phí toàn quốc", .zh = "全国免费电话")
OC_PHRASE(MainWindowPhrases, cityPhoneLabel, .de = "Portland, OR", .en = "Portland, OR", .fr = "Portland, OR",
          .ru = "Портленд, штат Орегон", .vi = "Portland, OR", .zh = "俄勒冈州波特兰市")
OC_PHRASE(MainWindowPhrases, fax, .de = "Fax", .en = "Fax", .fr = "Fax", .ru = "Факс", .vi = "Fax", .zh = "传真")
OC_PHRASE(MainWindowPhrases, serviceOfferedUnderThe, .de = "Der Dienst Quorvane Live Chat wird angeboten gemäß den",
          .en = "Quorvane Live Chat service is offered under the",
          .fr = "Le service Quorvane Live Chat est proposé selon les",
          .ru = "Сервис Quorvane Live Chat предоставляется на условиях",
          .vi = "Dịch vụ Quorvane Live Chat được cung cấp theo", .zh = "Quorvane 在线客服服务依据以下条款提供：")
OC_PHRASE(MainWindowPhrases, termsOfService, .de = "Nutzungsbedingungen", .en = "Terms of Service",
          .fr = "Conditions d'utilisation", .ru = "Условий предоставления услуг", .vi = "Điều khoản dịch vụ",
          .zh = "服务条款")
OC_PHRASE(MainWindowPhrases, ok, .de = "ОК", .en = "Ok", .fr = "OK", .ru = "ОК", .vi = "OK", .zh = "确定")
OC_PHRASE(MainWindowPhrases, noSuchAccount, .de = "Konto \"%1\" wird nicht gefunden", .en = "No such account: \"%1\"",
          .fr = "Pas de compte avec ce nom : \"%1\"", .ru = "Учетная запись \"%1\" не найдена",
          .vi = "Không có tài khoản nào tên: \"%1\"", .zh = "没有此类帐户：“%1”")
OC_PHRASE(MainWindowPhrases, accountNotFound, .de = "Quorvane-Konto %1 wurde nicht gefunden.",
          .en = "Quorvane account %1 not found.", .fr = "Compte Quorvane %1 introuvable.",
          .ru = "Учетная запись Quorvane %1 не найдена.", .vi = "Không tìm thấy tài khoản Quorvane %1.",
          .zh = "未找到 Quorvane 帐户%1。")
OC_PHRASE(MainWindowPhrases, checkAccountNameSpelling,
          .de = "Bitte prüfen Sie, ob Sie den Kontonamen richtig geschrieben haben.",
          .en = "Please make sure that you spelled the account name correctly.",
          .fr = "Vérifiez que le nom du compte est correctement orthographié.",
          .ru = "Убедитесь, что имя учетной записи написано правильно.",
          .vi = "Vui lòng kiểm tra xem bạn đã nhập đúng tên tài khoản chưa.", .zh = "请确认帐户名称拼写正确。")
OC_PHRASE(MainWindowPhrases, contactCustomerServiceIfLoginProblemsPersist,
          .de = "Wenn die Anmeldeprobleme weiterhin bestehen, wenden Sie sich bitte an den Quorvane-Kundendienst.",
          .en = "If you continue having problems with login please contact Quorvane customer service.",
          .fr = "Si les problèmes de connexion persistent, contactez le service client de Quorvane.",
          .ru = "Если проблемы со входом не исчезнут, обратитесь в службу поддержки Quorvane.",
          .vi = "Nếu bạn vẫn gặp sự cố khi đăng nhập, vui lòng liên hệ bộ phận chăm sóc khách hàng của Quorvane.",
          .zh = "如果登录问题仍然存在，请联系 Quorvane 客户服务。")
OC_PHRASE(MainWindowPhrases, moreInfo, .de = "Weitere Informationen...", .en = "More info...",
          .fr = "Plus d'informations...", .ru = "Подробнее...", .vi = "Thêm thông tin...", .zh = "更多信息...")
OC_PHRASE(MainWindowPhrases, operatorLoginError, .de = "Fehler bei der Operator-Anmeldung",
          .en = "Operator Login Error", .fr = "Erreur de connexion de l'opérateur", .ru = "Ошибка входа оператора",
          .vi = "Lỗi đăng nhập của nhân viên", .zh = "客服登录错误")
OC_PHRASE(MainWindowPhrases, noSecureConnection, .de = "Keine sichere Verbindung", .en = "No Secure Connection",
          .es = "Sin conexión segura", .fr = "Aucune connexion sécurisée", .hu = "Nincs biztonságos kapcsolat",
          .ro = "Nicio conexiune securizată", .ru = "Нет защищенного соединения", .tr = "Güvenli bağlantı yok",
          .uk = "Немає захищеного з'єднання", .vi = "Không có kết nối bảo mật", .zh = "没有安全连接")
OC_PHRASE(MainWindowPhrases, noSecureChatServer,
          .de = "Keiner der Chat-Server des Kontos %1 bietet eine sichere Verbindung an. Die Konsole hat keine "
                "Verbindung aufgebaut und Ihre Anmeldedaten nicht gesendet.",
          .en = "None of the chat servers of the account %1 offers a secure connection. The console did not connect "
                "and did not send your login.",
          .es = "Ninguno de los servidores de chat de la cuenta %1 ofrece una conexión segura. La consola no se ha "
                "conectado y no ha enviado sus datos de inicio de sesión.",
          .fr = "Aucun des serveurs de chat du compte %1 ne propose de connexion sécurisée. La console ne s'est pas "
                "connectée et n'a pas envoyé vos identifiants.",
          .hu = "A(z) %1 fiók egyik csevegőkiszolgálója sem kínál biztonságos kapcsolatot. A konzol nem "
                "kapcsolódott, és nem küldte el a bejelentkezési adatait.",
          .ro = "Niciunul dintre serverele de chat ale contului %1 nu oferă o conexiune securizată. Consola nu s-a "
                "conectat și nu v-a trimis datele de autentificare.",
          .ru = "Ни один из чат-серверов учетной записи %1 не предлагает защищенного соединения. Консоль не "
                "подключилась и не отправила ваши данные для входа.",
          .tr = "%1 hesabının sohbet sunucularından hiçbiri güvenli bağlantı sunmuyor. Konsol bağlanmadı ve oturum "
                "açma bilgilerinizi göndermedi.",
          .uk = "Жоден із чат-серверів облікового запису %1 не пропонує захищеного з'єднання. Консоль не "
                "підключилася й не надіслала ваші дані для входу.",
          .vi = "Không có máy chủ chat nào của tài khoản %1 cung cấp kết nối bảo mật. Bảng điều khiển đã không kết "
                "nối và không gửi thông tin đăng nhập của bạn.",
          .zh = "帐户 %1 的聊天服务器均不提供安全连接。控制台未进行连接，也未发送您的登录信息。")
OC_PHRASE(MainWindowPhrases, contactCustomerService, .de = "Bitte wenden Sie sich an den Quorvane-Kundendienst.",
          .en = "Please contact Quorvane customer service.",
          .es = "Póngase en contacto con el servicio de atención al cliente de Quorvane.",
          .fr = "Veuillez contacter le service client de Quorvane.",
          .hu = "Kérjük, forduljon a Quorvane ügyfélszolgálatához.",
          .ro = "Vă rugăm să contactați serviciul de asistență pentru clienți Quorvane.",
          .ru = "Обратитесь в службу поддержки Quorvane.",
          .tr = "Lütfen Quorvane müşteri hizmetleriyle iletişime geçin.",
          .uk = "Зверніться до служби підтримки Quorvane.",
          .vi = "Vui lòng liên hệ bộ phận chăm sóc khách hàng của Quorvane.", .zh = "请联系 Quorvane 客户服务。")
OC_PHRASE(MainWindowPhrases, sendScreenshotToCurrentChatRoom, .de = "Screenshot an den aktuellen Chat senden",
          .en = "Send screenshot to current chat room", .fr = "Envoyer la capture d'écran dans la discussion actuelle",
          .ru = "Отправить снимок экрана в текущий чат", .vi = "Gửi ảnh chụp màn hình vào phòng chat hiện tại",
          .zh = "将截图发送到当前聊天")

const QString& MainWindowPhrases::send()
{
    // Forwarded like close(): the translations are kept in one place, so the button word cannot
    // drift apart between the main window and the other views that use the shared phrase.
    return ViewCommonsPhrases::send();
}

// Kept as a method of this class although it adds nothing, so that callers can take their texts
// from MainWindowPhrases alone and need not know which ones are shared.
const QString& MainWindowPhrases::copyToClipboard()
{
    // The same lifetime rule as in close() applies: the string belongs to the shared phrases, and
    // callers must not expect a copy of their own.
    return ViewCommonsPhrases::copyToClipboard();
}

// These two phrases serve the refusals in MainWindowImpl::sendFilesToRoom(). The first is the
// title of both error boxes; the second is the body for a proactive room and repeats the title's
// statement before saying what to do, so it also reads as a full message by itself. The body for
// an unknown room is not here but a literal in that method. Rewording the first phrase therefore
// calls for a look at the second, in each of the six languages, to keep title and body in step.
OC_PHRASE(MainWindowPhrases, cannotTransferFile, .de = "Datei kann nicht übertragen werden",
          .en = "Cannot transfer file", .fr = "Impossible de transférer le fichier", .ru = "Невозможно передать файл",
          .vi = "Không thể truyền tệp", .zh = "无法传输文件")
OC_PHRASE(MainWindowPhrases, cannotTransferFileInviteVisitorFirst,
          .de = "Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein.",
          .en = "Cannot transfer file. Invite a visitor first.",
          .fr = "Impossible de transférer le fichier. Invitez d'abord un visiteur.",
          .ru = "Невозможно передать файл. Сначала пригласите посетителя.",
          .vi = "Không thể truyền tệp. Hãy mời khách truy cập trước.", .zh = "无法传输文件。请先邀请访客。")
