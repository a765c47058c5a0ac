/*
 * Supplies the display texts of the main window and its dialogs, one static function and one
 * translation table for each phrase. Each function keeps its own local Tr, built on the first call
 * and kept until the program ends, and hands back the reference that Tr::text() gives. Callers put
 * the pieces together: some texts are whole captions, some are labels with their own colon, some
 * are parts of a sentence, and two carry a %1 to be filled in. Many texts are not ASCII, so the
 * compiler must read the source as UTF-8.
 */
#include "main_window/MainWindowPhrases.h"

#include "internationalization/Tr.h"

// Entries stand in the order English, Russian, Chinese, German, French,
// Vietnamese; other display languages get the English text.

const QString& MainWindowPhrases::close()
{
    // Static for two reasons: the table is built once and not at each call, and it outlives the
    // call, which matters because the function returns a reference. If several threads come first
    // at the same time, C++ lets one build the table while the others wait.
    static const Tr tr({
        {Tr::English, "Close"},
        {Tr::Russian, "Закрыть"},
        {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"},
        {Tr::French, "Fermer"},
        {Tr::Vietnamese, "Đóng"},
    });
    return tr.text();
}

// Uses the shorter product name, without "Live Chat"; aboutLiveChatOperatorConsole() has the long
// one. They are separate tables, so a change of the name goes into both.
const QString& MainWindowPhrases::aboutOperatorConsole()
{
    static const Tr tr({
        {Tr::English, "About Quorvane Operator Console"},
        {Tr::Russian, "О программе Quorvane Operator Console"},
        {Tr::Chinese, "关于 Quorvane 客服控制台"},
        {Tr::German, "Über Quorvane Operator Console"},
        {Tr::Vietnamese, "Giới thiệu Quorvane Operator Console"},
    });
    return tr.text();
}

// Names the menu as a whole. The bar that shows it has its own phrase, menuBar(), and the
// languages keep the two apart, as Russian does with Главное меню and Строка меню.
const QString& MainWindowPhrases::mainMenu()
{
    static const Tr tr({
        {Tr::English, "Main Menu"},
        {Tr::Russian, "Главное меню"},
        {Tr::Chinese, "主菜单"},
        {Tr::German, "Hauptmenü"},
        {Tr::French, "Menu principal"},
        {Tr::Vietnamese, "Menu chính"},
    });
    return tr.text();
}

// The main menu test spells the same English text for an entry of the File menu.
const QString& MainWindowPhrases::showOperatorConsole()
{
    static const Tr tr({
        {Tr::English, "Show Operator Console"},
        {Tr::Russian, "Показать консоль оператора"},
        {Tr::Chinese, "显示客服控制台"},
        {Tr::German, "Operator Console anzeigen"},
        {Tr::French, "Afficher la console opérateur"},
        {Tr::Vietnamese, "Hiện bảng điều khiển"},
    });
    return tr.text();
}

const QString& MainWindowPhrases::hideTo()
{
    static const Tr tr({
        {Tr::English, "Hide to"},
        {Tr::Russian, "Спрятать в"},
        {Tr::Chinese, "隐藏到"},
        {Tr::German, "Einblenden in:"},
        {Tr::French, "Masquer dans"},
        {Tr::Vietnamese, "Ẩn vào"},
    });
    return tr.text();
}

// Worded to stand after hideTo(): the Russian and French entries begin in lower case, and the
// French one brings its article, which gives "Masquer dans la barre d'état système". Alone as a
// caption, those two would look out of place.
const QString& MainWindowPhrases::systemTray()
{
    static const Tr tr({
        {Tr::English, "System Tray"},
        {Tr::Russian, "область уведомлений"},
        {Tr::Chinese, "系统托盘"},
        {Tr::German, "Systemfach"},
        {Tr::French, "la barre d'état système"},
        {Tr::Vietnamese, "Khay hệ thống"},
    });
    return tr.text();
}

// Translated by meaning and not word for word: the German is "text blocks", the Russian "answer
// templates".
const QString& MainWindowPhrases::cannedResponses()
{
    static const Tr tr({
        {Tr::English, "Canned responses"},
        {Tr::Russian, "Шаблоны ответов"},
        {Tr::Chinese, "快捷回复"},
        {Tr::German, "Textbausteine"},
        {Tr::French, "Réponses prédéfinies"},
        {Tr::Vietnamese, "Câu trả lời mẫu"},
    });
    return tr.text();
}

// "IP" stays in Latin letters in all six languages; just the word for "blocked" is translated.
const QString& MainWindowPhrases::blockedIps()
{
    static const Tr tr({
        {Tr::English, "Blocked IPs"},
        {Tr::Russian, "Заблокированные IP"},
        {Tr::Chinese, "已屏蔽的 IP"},
        {Tr::German, "Gesperrte IPs"},
        {Tr::French, "IP bloquées"},
        {Tr::Vietnamese, "IP bị chặn"},
    });
    return tr.text();
}

// An explanation and not a caption: it says that the option is off and also who can turn it on.
// The main menu test puts the same English text on the disabled "Blocked IPs" entry as its
// tooltip.
const QString& MainWindowPhrases::optionDisabledByAdmin()
{
    static const Tr tr({
        {Tr::English, "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::Russian, "Эта функция сейчас отключена для вас и может быть включена администратором учетной записи"},
        {Tr::Chinese, "此选项目前对您不可用，可由帐户管理员启用"},
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden"},
        {Tr::French, "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte"},
        {Tr::Vietnamese, "Tùy chọn này hiện đã bị tắt đối với bạn và có thể được quản trị viên tài khoản bật"},
    });
    return tr.text();
}

// With sidebar(), statusBar() and splitMode() it matches the first four entries that the main menu
// test expects in the View menu, in that order.
const QString& MainWindowPhrases::menuBar()
{
    static const Tr tr({
        {Tr::English, "Menu Bar"},
        {Tr::Russian, "Строка меню"},
        {Tr::Chinese, "菜单栏"},
        {Tr::German, "Menüleiste"},
        {Tr::French, "Barre de menus"},
        {Tr::Vietnamese, "Thanh menu"},
    });
    return tr.text();
}

// Names the part and not an act: no entry holds a verb such as show or hide, so the text fits
// whether the sidebar is on or off. The same goes for menuBar() and statusBar().
const QString& MainWindowPhrases::sidebar()
{
    static const Tr tr({
        {Tr::English, "Sidebar"},
        {Tr::Russian, "Боковая панель"},
        {Tr::Chinese, "侧边栏"},
        {Tr::German, "Seitenleiste"},
        {Tr::French, "Panneau latéral"},
        {Tr::Vietnamese, "Thanh bên"},
    });
    return tr.text();
}

// French tells this bar from the tray by one word: "Barre d'état" here, "la barre d'état système"
// in systemTray().
const QString& MainWindowPhrases::statusBar()
{
    static const Tr tr({
        {Tr::English, "Status Bar"},
        {Tr::Russian, "Строка состояния"},
        {Tr::Chinese, "状态栏"},
        {Tr::German, "Statusleiste"},
        {Tr::French, "Barre d'état"},
        {Tr::Vietnamese, "Thanh trạng thái"},
    });
    return tr.text();
}

// German says "divided view" where the other languages speak of a mode.
const QString& MainWindowPhrases::splitMode()
{
    static const Tr tr({
        {Tr::English, "Split Mode"},
        {Tr::Russian, "Разделенный режим"},
        {Tr::Chinese, "分屏模式"},
        {Tr::German, "Geteilte Ansicht"},
        {Tr::French, "Mode partagé"},
        {Tr::Vietnamese, "Chế độ chia đôi"},
    });
    return tr.text();
}

// German names just the transfers; the other five languages keep the word for a manager.
const QString& MainWindowPhrases::filesTransferManager()
{
    static const Tr tr({
        {Tr::English, "Files transfer manager"},
        {Tr::Russian, "Менеджер передачи файлов"},
        {Tr::Chinese, "文件传输管理器"},
        {Tr::German, "Dateiübertragungen"},
        {Tr::French, "Gestionnaire de transfert de fichiers"},
        {Tr::Vietnamese, "Trình quản lý truyền tệp"},
    });
    return tr.text();
}

// The About dialog takes this as its window title, once, in its constructor. Its first line
// repeats the product name through operatorConsoleVersion(), so the two have to agree.
const QString& MainWindowPhrases::aboutLiveChatOperatorConsole()
{
    static const Tr tr({
        {Tr::English, "About Quorvane Live Chat Operator Console"},
        {Tr::Russian, "О программе Quorvane Live Chat Operator Console"},
        {Tr::Chinese, "关于 Quorvane 在线客服控制台"},
        {Tr::German, "Über Quorvane Live Chat Operator Console"},
        {Tr::French, "À propos de Quorvane Live Chat Operator Console"},
        {Tr::Vietnamese, "Giới thiệu Quorvane Live Chat Operator Console"},
    });
    return tr.text();
}

// The colon is part of the text because it differs by language: French puts a space before it and
// Chinese uses the full-width form. The caller adds a space and the number, so version 3.2.1 ends
// the line as "Version: 3.2.1".
const QString& MainWindowPhrases::operatorConsoleVersion()
{
    static const Tr tr({
        {Tr::English, "Quorvane Live Chat Operator Console, Version:"},
        {Tr::Russian, "Quorvane Live Chat Operator Console, версия:"},
        {Tr::Chinese, "Quorvane 在线客服控制台，版本："},
        {Tr::German, "Quorvane Live Chat Operator Console, Version:"},
        {Tr::French, "Quorvane Live Chat Operator Console, version :"},
        {Tr::Vietnamese, "Quorvane Live Chat Operator Console, phiên bản:"},
    });
    return tr.text();
}

// Begins the second line of the About text, which reads like "Build: 120, Platform: ...". The
// comma comes from the caller, the colon from here.
const QString& MainWindowPhrases::build()
{
    static const Tr tr({
        {Tr::English, "Build:"},
        {Tr::Russian, "Сборка:"},
        {Tr::Chinese, "构建："},
        {Tr::German, "Build:"},
        {Tr::French, "Build :"},
        {Tr::Vietnamese, "Bản dựng:"},
    });
    return tr.text();
}

// The value after it is the name the operating system reports for itself, which is not translated.
const QString& MainWindowPhrases::platform()
{
    static const Tr tr({
        {Tr::English, "Platform:"},
        {Tr::Russian, "Платформа:"},
        {Tr::Chinese, "平台："},
        {Tr::German, "Plattform:"},
        {Tr::French, "Plateforme :"},
        {Tr::Vietnamese, "Nền tảng:"},
    });
    return tr.text();
}

// The last label of that line; its value comes from DistributionChannel and not from a table here.
const QString& MainWindowPhrases::distributionChannel()
{
    static const Tr tr({
        {Tr::English, "Distribution сhannel:"},
        {Tr::Russian, "Канал распространения:"},
        {Tr::Chinese, "发布渠道："},
        {Tr::German, "Vertriebskanal:"},
        {Tr::French, "Canal de distribution :"},
        {Tr::Vietnamese, "Kênh phân phối:"},
    });
    return tr.text();
}

// The years and the company name stand in each of the six entries, so a new end year has to be
// written six times. The name is also in companyName().
const QString& MainWindowPhrases::legalNotice()
{
    static const Tr tr({
        {Tr::English, "© 2003–2026 Quorvane Software, Inc. All rights reserved."},
        {Tr::Russian, "© 2003–2026 Quorvane Software, Inc. Все права защищены."},
        {Tr::Chinese, "© 2003–2026 Quorvane Software, Inc. 保留所有权利。"},
        {Tr::German, "© 2003–2026 Quorvane Software, Inc. Alle Rechte vorbehalten."},
        {Tr::French, "© 2003–2026 Quorvane Software, Inc. Tous droits réservés."},
        {Tr::Vietnamese, "© 2003–2026 Quorvane Software, Inc. Bảo lưu mọi quyền."},
    });
    return tr.text();
}

// One entry is enough: the company name is the same in all languages, and the others get the
// English text by the rule at the top.
const QString& MainWindowPhrases::companyName()
{
    static const Tr tr({
        {Tr::English, "Quorvane Software, Inc."},
    });
    return tr.text();
}

// Number and street are the same in all entries; just the word for the suite changes, as in "офис
// 300" or "bureau 300".
const QString& MainWindowPhrases::streetAddress()
{
    static const Tr tr({
        {Tr::English, "1200 Harbor Way, Suite 300"},
        {Tr::Russian, "1200 Harbor Way, офис 300"},
        {Tr::Chinese, "1200 Harbor Way, 300 室"},
        {Tr::German, "1200 Harbor Way, Suite 300"},
        {Tr::French, "1200 Harbor Way, bureau 300"},
        {Tr::Vietnamese, "1200 Harbor Way, phòng 300"},
    });
    return tr.text();
}

// Unlike the street, the city and state are put into Russian and Chinese script. The ZIP code is
// the same in all six entries.
const QString& MainWindowPhrases::cityStateZip()
{
    static const Tr tr({
        {Tr::English, "Portland, OR 97201"},
        {Tr::Russian, "Портленд, штат Орегон 97201"},
        {Tr::Chinese, "俄勒冈州波特兰市 97201"},
        {Tr::German, "Portland, OR 97201"},
        {Tr::French, "Portland, OR 97201"},
        {Tr::Vietnamese, "Portland, OR 97201"},
    });
    return tr.text();
}

// Has no colon, unlike the labels of the version lines: the About dialog adds ": " and the number.
// The Russian, German and French entries name the USA, since "nationwide" alone would not tell a
// reader abroad which nation is meant.
const QString& MainWindowPhrases::nationwideTollFree()
{
    static const Tr tr({
        {Tr::English, "Nationwide Toll Free"},
        {Tr::Russian, "Бесплатно по США"},
        {Tr::Chinese, "全国免费电话"},
        {Tr::German, "Gebührenfrei (USA)"},
        {Tr::French, "Numéro gratuit (États-Unis)"},
        {Tr::Vietnamese, "Miễn phí toàn quốc"},
    });
    return tr.text();
}

// The city of cityStateZip() without the ZIP code, as the label of a telephone number. A change of
// city has to be made in both tables.
const QString& MainWindowPhrases::cityPhoneLabel()
{
    static const Tr tr({
        {Tr::English, "Portland, OR"},
        {Tr::Russian, "Портленд, штат Орегон"},
        {Tr::Chinese, "俄勒冈州波特兰市"},
        {Tr::German, "Portland, OR"},
        {Tr::French, "Portland, OR"},
        {Tr::Vietnamese, "Portland, OR"},
    });
    return tr.text();
}

// Without a colon, like the two telephone labels before it; the caller adds it.
const QString& MainWindowPhrases::fax()
{
    static const Tr tr({
        {Tr::English, "Fax"},
        {Tr::Russian, "Факс"},
        {Tr::Chinese, "传真"},
        {Tr::German, "Fax"},
        {Tr::French, "Fax"},
        {Tr::Vietnamese, "Fax"},
    });
    return tr.text();
}

// The first part of a sentence that termsOfService() completes as a link; the About dialog adds
// the final stop. The last words here set the grammar of the link text: German "gemäß den" wants a
// dative plural, Russian "на условиях" a genitive. Change the two phrases together.
const QString& MainWindowPhrases::serviceOfferedUnderThe()
{
    static const Tr tr({
        {Tr::English, "Quorvane Live Chat service is offered under the"},
        {Tr::Russian, "Сервис Quorvane Live Chat предоставляется на условиях"},
        {Tr::Chinese, "Quorvane 在线客服服务依据以下条款提供："},
        {Tr::German, "Der Dienst Quorvane Live Chat wird angeboten gemäß den"},
        {Tr::French, "Le service Quorvane Live Chat est proposé selon les"},
        {Tr::Vietnamese, "Dịch vụ Quorvane Live Chat được cung cấp theo"},
    });
    return tr.text();
}

// Fitted to the end of serviceOfferedUnderThe() and not a neutral title: the Russian entry is in
// the genitive, so as a heading it would need another form.
const QString& MainWindowPhrases::termsOfService()
{
    static const Tr tr({
        {Tr::English, "Terms of Service"},
        {Tr::Russian, "Условий предоставления услуг"},
        {Tr::Chinese, "服务条款"},
        {Tr::German, "Nutzungsbedingungen"},
        {Tr::French, "Conditions d'utilisation"},
        {Tr::Vietnamese, "Điều khoản dịch vụ"},
    });
    return tr.text();
}

// The About dialog puts this on the button that closes it.
const QString& MainWindowPhrases::ok()
{
    static const Tr tr({
        {Tr::English, "Ok"},
        {Tr::Russian, "ОК"},
        {Tr::Chinese, "确定"},
        {Tr::German, "ОК"},
        {Tr::French, "OK"},
        {Tr::Vietnamese, "OK"},
    });
    return tr.text();
}

// %1 is the place marker of QString::arg() for the account name. The quotes belong to the text,
// and Chinese has its own pair, so a caller adds none: the name acme gives No such account:
// "acme".
const QString& MainWindowPhrases::noSuchAccount()
{
    static const Tr tr({
        {Tr::English, "No such account: \"%1\""},
        {Tr::Russian, "Учетная запись \"%1\" не найдена"},
        {Tr::Chinese, "没有此类帐户：“%1”"},
        {Tr::German, "Konto \"%1\" wird nicht gefunden"},
        {Tr::French, "Pas de compte avec ce nom : \"%1\""},
        {Tr::Vietnamese, "Không có tài khoản nào tên: \"%1\""},
    });
    return tr.text();
}

// The same marker without quotes, in a full sentence: acme gives "Quorvane account acme not
// found." The name stands in the middle in some languages and at the end in others, so it has to
// go in through the marker and cannot just be appended.
const QString& MainWindowPhrases::accountNotFound()
{
    static const Tr tr({
        {Tr::English, "Quorvane account %1 not found."},
        {Tr::Russian, "Учетная запись Quorvane %1 не найдена."},
        {Tr::Chinese, "未找到 Quorvane 帐户%1。"},
        {Tr::German, "Quorvane-Konto %1 wurde nicht gefunden."},
        {Tr::French, "Compte Quorvane %1 introuvable."},
        {Tr::Vietnamese, "Không tìm thấy tài khoản Quorvane %1."},
    });
    return tr.text();
}

// A full sentence with its own stop and no marker, so it can follow accountNotFound() without
// naming the account again.
const QString& MainWindowPhrases::checkAccountNameSpelling()
{
    static const Tr tr({
        {Tr::English, "Please make sure that you spelled the account name correctly."},
        {Tr::Russian, "Убедитесь, что имя учетной записи написано правильно."},
        {Tr::Chinese, "请确认帐户名称拼写正确。"},
        {Tr::German, "Bitte prüfen Sie, ob Sie den Kontonamen richtig geschrieben haben."},
        {Tr::French, "Vérifiez que le nom du compte est correctement orthographié."},
        {Tr::Vietnamese, "Vui lòng kiểm tra xem bạn đã nhập đúng tên tài khoản chưa."},
    });
    return tr.text();
}

// Gives no address or number for the customer service, so the text stays right when those change.
const QString& MainWindowPhrases::contactCustomerServiceIfLoginProblemsPersist()
{
    static const Tr tr({
        {Tr::English, "If you continue having problems with login please contact Quorvane customer service."},
        {Tr::Russian, "Если проблемы со входом не исчезнут, обратитесь в службу поддержки Quorvane."},
        {Tr::Chinese, "如果登录问题仍然存在，请联系 Quorvane 客户服务。"},
        {Tr::German, "Wenn die Anmeldeprobleme weiterhin bestehen, wenden Sie sich bitte an den Quorvane-Kundendienst."},
        {Tr::French, "Si les problèmes de connexion persistent, contactez le service client de Quorvane."},
        {Tr::Vietnamese, "Nếu bạn vẫn gặp sự cố khi đăng nhập, vui lòng liên hệ bộ phận chăm sóc khách hàng của Quorvane."},
    });
    return tr.text();
}

// The three dots are part of the text in all six languages, written as plain full stops and not as
// the single ellipsis character.
const QString& MainWindowPhrases::moreInfo()
{
    static const Tr tr({
        {Tr::English, "More info..."},
        {Tr::Russian, "Подробнее..."},
        {Tr::Chinese, "更多信息..."},
        {Tr::German, "Weitere Informationen..."},
        {Tr::French, "Plus d'informations..."},
        {Tr::Vietnamese, "Thêm thông tin..."},
    });
    return tr.text();
}

// A heading and not a sentence: no entry ends in a stop, unlike the longer login messages above.
const QString& MainWindowPhrases::operatorLoginError()
{
    static const Tr tr({
        {Tr::English, "Operator Login Error"},
        {Tr::Russian, "Ошибка входа оператора"},
        {Tr::Chinese, "客服登录错误"},
        {Tr::German, "Fehler bei der Operator-Anmeldung"},
        {Tr::French, "Erreur de connexion de l'opérateur"},
        {Tr::Vietnamese, "Lỗi đăng nhập của nhân viên"},
    });
    return tr.text();
}

// Leave room where this is shown: the French text has 54 characters against 36 in English.
const QString& MainWindowPhrases::sendScreenshotToCurrentChatRoom()
{
    static const Tr tr({
        {Tr::English, "Send screenshot to current chat room"},
        {Tr::Russian, "Отправить снимок экрана в текущий чат"},
        {Tr::Chinese, "将截图发送到当前聊天"},
        {Tr::German, "Screenshot an den aktuellen Chat senden"},
        {Tr::French, "Envoyer la capture d'écran dans la discussion actuelle"},
        {Tr::Vietnamese, "Gửi ảnh chụp màn hình vào phòng chat hiện tại"},
    });
    return tr.text();
}

// A command: Russian, German and French use the infinitive, as is usual on buttons.
const QString& MainWindowPhrases::send()
{
    static const Tr tr({
        {Tr::English, "Send"},
        {Tr::Russian, "Отправить"},
        {Tr::Chinese, "发送"},
        {Tr::German, "Senden"},
        {Tr::French, "Envoyer"},
        {Tr::Vietnamese, "Gửi"},
    });
    return tr.text();
}

const QString& MainWindowPhrases::copyToClipboard()
{
    static const Tr tr({
        {Tr::English, "Copy to clipboard"},
        {Tr::Russian, "Копировать в буфер обмена"},
        {Tr::Chinese, "复制到剪贴板"},
        {Tr::German, "In die Zwischenablage kopieren"},
        {Tr::French, "Copier dans le presse-papiers"},
        {Tr::Vietnamese, "Sao chép vào bộ nhớ tạm"},
    });
    return tr.text();
}

// These words also open cannotTransferFileInviteVisitorFirst() in all six languages, so a new
// wording here goes there too.
const QString& MainWindowPhrases::cannotTransferFile()
{
    static const Tr tr({
        {Tr::English, "Cannot transfer file"},
        {Tr::Russian, "Невозможно передать файл"},
        {Tr::Chinese, "无法传输文件"},
        {Tr::German, "Datei kann nicht übertragen werden"},
        {Tr::French, "Impossible de transférer le fichier"},
        {Tr::Vietnamese, "Không thể truyền tệp"},
    });
    return tr.text();
}

// A table of its own and not an addition to cannotTransferFile(), so each language sets its own
// stops, as Chinese does. The second sentence tells the operator what to do first.
const QString& MainWindowPhrases::cannotTransferFileInviteVisitorFirst()
{
    static const Tr tr({
        {Tr::English, "Cannot transfer file. Invite a visitor first."},
        {Tr::Russian, "Невозможно передать файл. Сначала пригласите посетителя."},
        {Tr::Chinese, "无法传输文件。请先邀请访客。"},
        {Tr::German, "Datei kann nicht übertragen werden. Laden Sie zuerst einen Besucher ein."},
        {Tr::French, "Impossible de transférer le fichier. Invitez d'abord un visiteur."},
        {Tr::Vietnamese, "Không thể truyền tệp. Hãy mời khách truy cập trước."},
    });
    return tr.text();
}
