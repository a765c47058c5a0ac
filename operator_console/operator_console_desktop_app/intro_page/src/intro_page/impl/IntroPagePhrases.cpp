/*
 * Supplies the texts that introduce the service and help with a failed connection, in German,
 * English, French, Russian, Vietnamese and Chinese. Sentences with fixed wording are literals
 * given to OC_PHRASE. Those with a link get its target from a call at run time, so their functions
 * pass the translations to withLinkTarget, which fills in the target and makes a Tr. That Tr is a
 * function-local static: the work is done at the first call, and the target stays as it was then.
 * Texts with links or entities are HTML fragments, to be inserted without escaping.
 */
#include "intro_page/impl/IntroPagePhrases.h"

#include "intro_page/impl/TextBrowser.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include <QMap>

namespace intro_page_phrases_cpp {

using Pairs = std::initializer_list<std::pair<Tr::LanguageId, const char*>>;

// The texts with every "%1" replaced by the link's target.
Tr withLinkTarget(Pairs pairs, const QString& target)
{
    // Keyed by language, so the order of the pairs does not matter; a language listed twice would
    // keep its last text. The pairs refer to a temporary array that is gone once the caller's
    // expression ends, so the texts have to be copied into strings here.
    QMap<Tr::LanguageId, QString> texts;
    // The literals have to be stored as UTF-8, or the non-ASCII texts come out garbled. The target
    // is escaped because it lands inside HTML: an ampersand between two query parameters becomes
    // an entity, which the HTML parser turns back when it reads the link. The replacement covers
    // every placeholder in the text and does not look again at what it put in, so a target that
    // itself contains the placeholder's characters, as in the encoded byte %1F, comes through
    // whole.
    for (const auto& [language, text] : pairs)
        texts.insert(language, QString::fromUtf8(text).replace(QStringLiteral("%1"), target.toHtmlEscaped()));
    return Tr(texts);
}

QString signupPageUrl()
{
    // Plain joining: the base address must come without a slash at its end, since one there would
    // give two in a row before signup. The path does not depend on the language, so all six
    // translations share it.
    return ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/signup");
}

} // namespace intro_page_phrases_cpp

using intro_page_phrases_cpp::withLinkTarget;

// The failure page uses these three as its heading, as the line before the hint list and as the
// first hint; the second therefore ends in a colon in each language. The designators go de, en,
// fr, ru, vi, zh, and standard C++ wants them in the order in which the fields are declared, so
// keep that order when editing. Adjacent literals are joined with nothing between them: a sentence
// broken over lines needs its space before the closing quote, while Chinese text takes none
// between its characters.
OC_PHRASE(IntroPagePhrases, cannotConnectToChatServer, .de = "Keine Verbindung zum Quorvane Chat-Server möglich",
          .en = "Cannot connect to the Quorvane Chat Server",
          .fr = "Impossible de se connecter au serveur de chat Quorvane",
          .ru = "Не удается подключиться к чат-серверу Quorvane",
          .vi = "Không thể kết nối với máy chủ trò chuyện Quorvane", .zh = "无法连接到 Quorvane 聊天服务器")
OC_PHRASE(IntroPagePhrases, toResolveConnectionProblem,
          .de = "Um das Verbindungsproblem zu lösen, versuchen Sie Folgendes:",
          .en = "To resolve connection problem try following:",
          .fr = "Pour résoudre le problème de connexion, essayez ce qui suit :",
          .ru = "Чтобы решить проблему с подключением, попробуйте следующее:",
          .vi = "Để khắc phục sự cố kết nối, hãy thử các cách sau:", .zh = "要解决连接问题，请尝试以下方法：")
OC_PHRASE(IntroPagePhrases, ensureInternetConnectionWorks,
          .de = "Stellen Sie sicher, dass Ihre Internetverbindung funktioniert, d. h. dass Sie mit einem Browser "
                "wie Chrome, Firefox, Edge oder Safari Webseiten aufrufen können.",
          .en = "Ensure that your Internet connection is working, i.e. you can browse web pages online using a "
                "browser such as Chrome, Firefox, Edge or Safari.",
          .fr = "Vérifiez que votre connexion Internet fonctionne, c'est-à-dire que vous pouvez consulter des pages "
                "web avec un navigateur tel que Chrome, Firefox, Edge ou Safari.",
          .ru = "Убедитесь, что ваше подключение к Интернету работает, т. е. вы можете открывать веб-страницы в "
                "браузере, например Chrome, Firefox, Edge или Safari.",
          .vi = "Hãy đảm bảo kết nối Internet của bạn đang hoạt động, tức là bạn có thể duyệt web bằng trình "
                "duyệt như Chrome, Firefox, Edge hoặc Safari.",
          .zh = "请确认您的互联网连接正常，即您可以使用 Chrome、Firefox、Edge 或 Safari 等浏览器浏览网页。")

const QString& IntroPagePhrases::checkForUpdates()
{
    // Built at the first call and kept for the life of the program. The target comes from
    // TextBrowser, the widget in which the failure page shows this hint, so the spelling of the
    // link is kept there and not repeated in the translations. With a target T, the opening tag
    // holds href='T' in all six texts.
    static const Tr tr = withLinkTarget(
        {
            {Tr::English, "Check for <a href='%1'>Operator Console Updates</a>. New version of the Operator Console "
                          "with fixed connection problems may be available for download with the Quorvane Live "
                          "Update system."},
            {Tr::Russian, "Проверьте <a href='%1'>обновления Operator Console</a>. Новая версия Operator Console с "
                          "исправленными проблемами подключения может быть доступна для загрузки через систему "
                          "обновлений Quorvane Live Update."},
            {Tr::Chinese, "检查<a href='%1'>操作员控制台更新</a>。通过 Quorvane Live Update 系统可能可以下载已修复连接问题的"
                          "新版操作员控制台。"},
            {Tr::German, "Suchen Sie nach <a href='%1'>Updates der Operator Console</a>. Eine neue Version der Operator "
                         "Console, in der Verbindungsprobleme behoben sind, steht möglicherweise über das Quorvane "
                         "Live-Update-System zum Download bereit."},
            {Tr::French, "Recherchez les <a href='%1'>mises à jour de l'Operator Console</a>. Une nouvelle version de "
                         "l'Operator Console corrigeant les problèmes de connexion est peut-être disponible au "
                         "téléchargement via le système Quorvane Live Update."},
            {Tr::Vietnamese, "Kiểm tra <a href='%1'>bản cập nhật Operator Console</a>. Phiên bản Operator Console mới đã "
                             "khắc phục sự cố kết nối có thể có sẵn để tải xuống qua hệ thống Quorvane Live Update."},
        },
        intro_page_impl::TextBrowser::liveUpdateCommandLink());
    // The Tr is static, so a text that it holds remains valid after the return; the failure page
    // relies on this when it collects pointers to the hints.
    return tr.text();
}

// The wording has to start with a condition, because the failure page lists this hint whether or
// not a proxy is in use: buildHtml does not look at the settings.
const QString& IntroPagePhrases::checkProxySettings()
{
    // The anchor sits inside each translation, so every language decides for itself which words
    // are linked. Here the link takes in the verb, while in checkForUpdates it covers only what is
    // to be checked. A new translation needs the placeholder inside href; a text without it passes
    // through withLinkTarget unchanged and its link would lead nowhere.
    static const Tr tr = withLinkTarget(
        {
            {Tr::English, "If you connect to the Internet via a proxy server <a href='%1'>check the Operator Console "
                          "proxy settings</a>. You may need to enter your proxy address and port, and in some cases "
                          "proxy login name and password."},
            {Tr::Russian, "Если вы подключаетесь к Интернету через прокси-сервер, <a href='%1'>проверьте настройки "
                          "прокси в Operator Console</a>. Возможно, потребуется указать адрес и порт прокси, а в "
                          "некоторых случаях имя пользователя и пароль прокси."},
            {Tr::Chinese, "如果您通过代理服务器连接互联网，请<a href='%1'>检查操作员控制台的代理设置</a>。您可能需要输入代理地址"
                          "和端口，某些情况下还需要输入代理登录名和密码。"},
            {Tr::German, "Wenn Sie über einen Proxyserver mit dem Internet verbunden sind, <a href='%1'>prüfen Sie die "
                         "Proxy-Einstellungen der Operator Console</a>. Möglicherweise müssen Sie Adresse und Port des "
                         "Proxys und in manchen Fällen auch Benutzername und Passwort des Proxys eingeben."},
            {Tr::French, "Si vous vous connectez à Internet via un serveur proxy, <a href='%1'>vérifiez les paramètres "
                         "proxy de l'Operator Console</a>. Vous devrez peut-être saisir l'adresse et le port du proxy, "
                         "et dans certains cas l'identifiant et le mot de passe du proxy."},
            {Tr::Vietnamese, "Nếu bạn kết nối Internet qua máy chủ proxy, hãy <a href='%1'>kiểm tra cài đặt proxy của "
                             "Operator Console</a>. Bạn có thể cần nhập địa chỉ và cổng proxy, và trong một số trường "
                             "hợp cả tên đăng nhập và mật khẩu proxy."},
        },
        intro_page_impl::TextBrowser::checkProxySettingsCommandLink());
    // The text is asked for on every call, unlike the target, which was settled when the Tr was
    // built.
    return tr.text();
}

// Unlike the two hints before it, this one takes its target from the service endpoints and not
// from a TextBrowser command link.
const QString& IntroPagePhrases::tryBrowserBasedConsole()
{
    // Declared before the Tr because the Tr's initialiser reads it. The address found at the first
    // call is kept, so ServiceEndpoints must hold its final value by then; a later change does not
    // reach this hint.
    static const QString target = ServiceEndpoints::instance().browserOperatorConsoleUrl();
    // Each translation has the placeholder twice, in href and as the visible text of the link, and
    // both get the same escaped address. In the English, Russian and Vietnamese texts the literal
    // breaks inside the opening tag, right after its name. The space before the closing quote has
    // to stay there: without it the tag name and href would run together into an unknown tag, and
    // the link would be lost.
    static const Tr tr = withLinkTarget(
        {
            {Tr::English, "Try connecting to the Quorvane server using browser-based operator console: <a "
                          "href='%1'>%1</a>. For Windows users it is important to perform this test in your default "
                          "system browser, since both default browser and Operator Console for Windows may use "
                          "system-wide proxy settings. If you are able to connect with browser-based operator "
                          "console, but not with operator console for Windows, that could mean that some antivirus "
                          "software or firewall is blocking your Windows operator console from accessing the "
                          "Internet."},
            {Tr::Russian, "Попробуйте подключиться к серверу Quorvane через браузерную консоль оператора: <a "
                          "href='%1'>%1</a>. Пользователям Windows важно выполнить эту проверку в системном браузере "
                          "по умолчанию, поскольку и браузер по умолчанию, и Operator Console для Windows могут "
                          "использовать общесистемные настройки прокси. Если через браузерную консоль оператора "
                          "подключиться удается, а через консоль оператора для Windows нет, возможно, антивирус или "
                          "брандмауэр блокирует ей доступ в Интернет."},
            {Tr::Chinese, "请尝试使用基于浏览器的操作员控制台连接 Quorvane 服务器：<a href='%1'>%1</a>。Windows 用户务必在系统"
                          "默认浏览器中进行此测试，因为默认浏览器和 Windows 版操作员控制台都可能使用系统范围的代理设置。如果"
                          "基于浏览器的操作员控制台可以连接，而 Windows 版操作员控制台不能，则可能是某些杀毒软件或防火墙阻止"
                          "了 Windows 版操作员控制台访问互联网。"},
            {Tr::German, "Versuchen Sie, sich über die browserbasierte Operator-Konsole mit dem Quorvane-Server zu "
                         "verbinden: <a href='%1'>%1</a>. Für Windows-Benutzer ist es wichtig, diesen Test im "
                         "Standardbrowser des Systems durchzuführen, da sowohl der Standardbrowser als auch die "
                         "Operator Console für Windows systemweite Proxy-Einstellungen verwenden können. Wenn die "
                         "Verbindung mit der browserbasierten Operator-Konsole gelingt, mit der Operator Console für "
                         "Windows aber nicht, blockiert möglicherweise eine Antivirensoftware oder Firewall deren "
                         "Zugriff auf das Internet."},
            {Tr::French, "Essayez de vous connecter au serveur Quorvane avec la console opérateur dans le navigateur : "
                         "<a href='%1'>%1</a>. Sous Windows, il est important d'effectuer ce test dans le navigateur "
                         "par défaut du système, car le navigateur par défaut et l'Operator Console pour Windows "
                         "peuvent utiliser les paramètres proxy du système. Si la connexion réussit avec la console "
                         "dans le navigateur mais pas avec l'Operator Console pour Windows, un antivirus ou un "
                         "pare-feu bloque peut-être son accès à Internet."},
            {Tr::Vietnamese, "Hãy thử kết nối với máy chủ Quorvane bằng bảng điều khiển nhân viên trên trình duyệt: <a "
                             "href='%1'>%1</a>. Người dùng Windows nên thực hiện kiểm tra này trong trình duyệt mặc "
                             "định của hệ thống, vì cả trình duyệt mặc định và Operator Console cho Windows đều có thể "
                             "dùng cài đặt proxy của toàn hệ thống. Nếu bạn kết nối được bằng bảng điều khiển trên "
                             "trình duyệt nhưng không kết nối được bằng Operator Console cho Windows, có thể phần "
                             "mềm diệt virus hoặc tường lửa đang chặn nó truy cập Internet."},
        },
        target);
    // After the first call only this step is left: neither the endpoint lookup nor the replacement
    // runs again.
    return tr.text();
}

// The last two hints of the failure page. Quotation marks in the firewall hint are written as the
// quot entity, which needs no backslash in the literal but turns into a mark only where the text
// is read as HTML; escaped once more or shown as plain text, the entity itself would appear. The
// error report hint has neither markup nor entities. It has to come last, as it speaks to users
// whom the other steps did not help. Neither text has a link to fill in, so both can stay with
// OC_PHRASE.
OC_PHRASE(IntroPagePhrases, checkFirewallAndAntivirus,
          .de = "Wenn Sie eine persönliche Firewall oder Antivirensoftware wie Norton Internet Security "
                "verwenden, deaktivieren Sie sie vorübergehend, um sicherzugehen, dass sie der Operator Console "
                "nicht den Zugriff auf das Internet verwehrt. Möglicherweise müssen Sie die Operator Console in "
                "den Einstellungen der Firewall oder Antivirensoftware ausdrücklich &quot;zulassen&quot; oder als "
                "&quot;vertrauenswürdiges&quot; Programm kennzeichnen. In manchen Fällen ist nach einer Änderung "
                "dieser Einstellungen ein Neustart des Computers nötig.",
          .en = "If you're using personal firewall or antivirus software, such as Norton Internet Security, try "
                "to disable it temporarily to make sure that it not blocking the Operator Console from "
                "accessing the Internet. You may need to explicitly &quot;allow&quot; the Operator Console, or "
                "mark it as a &quot;trusted&quot; program in your firewall or antivirus software settings. In "
                "some cases it may be required to restart your computer after you change settings in firewall "
                "or antivirus software.",
          .fr = "Si vous utilisez un pare-feu personnel ou un antivirus, comme Norton Internet Security, essayez "
                "de le désactiver temporairement pour vous assurer qu'il n'empêche pas l'Operator Console "
                "d'accéder à Internet. Vous devrez peut-être &quot;autoriser&quot; explicitement l'Operator "
                "Console ou la marquer comme programme &quot;de confiance&quot; dans les paramètres de votre "
                "pare-feu ou antivirus. Dans certains cas, il faut redémarrer l'ordinateur après avoir modifié "
                "ces paramètres.",
          .ru = "Если вы используете персональный брандмауэр или антивирус, например Norton Internet Security, "
                "попробуйте временно отключить его, чтобы убедиться, что он не блокирует доступ Operator "
                "Console в Интернет. Возможно, потребуется явно &quot;разрешить&quot; Operator Console или "
                "отметить ее как &quot;доверенную&quot; программу в настройках брандмауэра или антивируса. В "
                "некоторых случаях после изменения этих настроек нужно перезагрузить компьютер.",
          .vi = "Nếu bạn dùng tường lửa cá nhân hoặc phần mềm diệt virus, chẳng hạn Norton Internet Security, "
                "hãy thử tạm thời tắt nó để chắc chắn rằng nó không chặn Operator Console truy cập Internet. "
                "Bạn có thể cần &quot;cho phép&quot; Operator Console một cách rõ ràng hoặc đánh dấu nó là "
                "chương trình &quot;tin cậy&quot; trong cài đặt tường lửa hoặc phần mềm diệt virus. Trong một "
                "số trường hợp, bạn cần khởi động lại máy tính sau khi thay đổi các cài đặt này.",
          .zh = "如果您使用个人防火墙或杀毒软件（例如 Norton Internet Security），请尝试暂时禁用它，以确认它没有阻止操"
                "作员控制台访问互联网。您可能需要在防火墙或杀毒软件设置中明确&quot;允许&quot;操作员控制台，或将其标记为&quot;"
                "受信任&quot;的程序。在某些情况下，更改防火墙或杀毒软件设置后可能需要重新启动计算机。")
OC_PHRASE(IntroPagePhrases, submitErrorReport,
          .de = "Wenn Sie sich weiterhin nicht mit dem Chat-Server verbinden können, senden Sie bitte einen "
                "Fehlerbericht mit den Details des Verbindungsversuchs an den Quorvane-Kundendienst. Vor dem "
                "Senden können Sie die Angaben prüfen und eigene Anmerkungen hinzufügen. Unsere Techniker werten "
                "sie aus und beheben das Problem. Bitte melden Sie sich nach dem Senden des Fehlerberichts in "
                "unserem Support-Chat.",
          .en = "If you still cannot to connect to the chat server, please submit error report with connection "
                "attempt details to the Quorvane customer service. You will be able to review the information "
                "and add your comments before submitting. Our engineers will analyze this information and fix "
                "the problem. Please contact us in our support chat after you send the error report.",
          .fr = "Si vous ne parvenez toujours pas à vous connecter au serveur de chat, envoyez un rapport d'erreur "
                "avec les détails de la tentative de connexion au service client Quorvane. Vous pourrez relire "
                "les informations et ajouter vos commentaires avant l'envoi. Nos ingénieurs analyseront ces "
                "informations et corrigeront le problème. Contactez-nous dans notre chat d'assistance après "
                "avoir envoyé le rapport d'erreur.",
          .ru = "Если подключиться к чат-серверу все еще не удается, отправьте в службу поддержки Quorvane отчет "
                "об ошибке с подробностями попытки подключения. Перед отправкой вы сможете просмотреть сведения "
                "и добавить свои комментарии. Наши инженеры проанализируют их и устранят проблему. После "
                "отправки отчета, пожалуйста, свяжитесь с нами в чате поддержки.",
          .vi = "Nếu bạn vẫn không thể kết nối với máy chủ trò chuyện, vui lòng gửi báo cáo lỗi kèm chi tiết "
                "lần thử kết nối đến bộ phận chăm sóc khách hàng của Quorvane. Bạn có thể xem lại thông tin và "
                "thêm nhận xét trước khi gửi. Các kỹ sư của chúng tôi sẽ phân tích thông tin này và khắc phục "
                "sự cố. Vui lòng liên hệ với chúng tôi qua trò chuyện hỗ trợ sau khi gửi báo cáo lỗi.",
          .zh = "如果仍然无法连接到聊天服务器，请向 Quorvane 客户服务提交包含连接尝试详情的错误报告。提交前您可以查看这些"
                "信息并添加您的说明。我们的工程师将分析这些信息并解决问题。发送错误报告后，请在我们的支持聊天中与我们联系。")

const QString& IntroPagePhrases::serviceIntroduction()
{
    // The site's base address is used as it is, where signupForTrialWithLink adds a path to it.
    // Each of the two functions reads the base at its own first call, so it has to be settled
    // before either runs, or their links could point to different sites.
    static const QString target = ServiceEndpoints::instance().webSiteUrl();
    // The placeholder appears once, in href, so the reader sees only the linked words; of the link
    // phrases here, tryBrowserBasedConsole alone also shows the address. In the Chinese text the
    // opening tag is split between two literals and needs the space at the end of the first.
    static const Tr tr = withLinkTarget(
        {
            {Tr::English, "Quorvane Live Chat is the cost effective tool that empowers your customer support team "
                          "and helps to boost sales and website credibility. Your website visitors can easily contact "
                          "your support team with a click of a mouse and get live assistance through the Quorvane "
                          "Live Chat system. <a href='%1'>Learn more...</a>"},
            {Tr::Russian, "Quorvane Live Chat — экономичный инструмент, который расширяет возможности вашей службы "
                          "поддержки и помогает увеличить продажи и доверие к сайту. Посетители вашего сайта могут "
                          "одним щелчком мыши связаться со службой поддержки и получить помощь в реальном времени "
                          "через систему Quorvane Live Chat. <a href='%1'>Подробнее...</a>"},
            {Tr::Chinese, "Quorvane Live Chat 是一款经济高效的工具，可增强您的客户支持团队的能力，并帮助提升销售额和网站可信度。"
                          "您的网站访客只需点击鼠标即可轻松联系您的支持团队，并通过 Quorvane Live Chat 系统获得实时帮助。<a "
                          "href='%1'>了解更多...</a>"},
            {Tr::German, "Quorvane Live Chat ist das kostengünstige Werkzeug, das Ihr Support-Team stärkt und Umsatz "
                         "und Glaubwürdigkeit Ihrer Website steigert. Die Besucher Ihrer Website erreichen Ihr "
                         "Support-Team mit einem Mausklick und erhalten über das Quorvane Live Chat-System sofortige "
                         "Hilfe. <a href='%1'>Mehr erfahren...</a>"},
            {Tr::French, "Quorvane Live Chat est l'outil économique qui renforce votre équipe d'assistance et aide à "
                         "augmenter les ventes et la crédibilité de votre site web. Les visiteurs de votre site "
                         "contactent votre équipe d'un simple clic et obtiennent une aide en direct grâce au système "
                         "Quorvane Live Chat. <a href='%1'>En savoir plus...</a>"},
            {Tr::Vietnamese, "Quorvane Live Chat là công cụ tiết kiệm chi phí giúp đội ngũ hỗ trợ khách hàng của bạn làm "
                             "việc hiệu quả hơn, tăng doanh số và độ tin cậy của trang web. Khách truy cập trang web có "
                             "thể dễ dàng liên hệ đội ngũ hỗ trợ chỉ bằng một cú nhấp chuột và được trợ giúp trực "
                             "tiếp qua hệ thống Quorvane Live Chat. <a href='%1'>Tìm hiểu thêm...</a>"},
        },
        target);
    return tr.text();
}

// The sentence names the login button by its caption in each language, for example Login in
// English and Anmelden in German, so a new caption means a change here as well. Where the name is
// quoted, in German, Russian and Chinese, the marks are typographic: a straight double quote would
// end the literal, while these need neither a backslash nor an entity. The text therefore reads
// the same as plain text and as HTML.
OC_PHRASE(IntroPagePhrases, alreadyRegisteredClickLogin,
          .de = "Wenn Sie bereits registriert sind, klicken Sie einfach auf „Anmelden“ und geben Sie Ihre "
                "Operator-Zugangsdaten ein, um online zu gehen und Anrufe Ihrer Website-Besucher anzunehmen.",
          .en = "If you are already registered, just click Login button and enter your operator login "
                "credentials to become Online and start accepting calls from your website visitors.",
          .fr = "Si vous êtes déjà inscrit, cliquez simplement sur le bouton Connexion et saisissez vos "
                "identifiants d'opérateur pour passer En ligne et commencer à accepter les appels des visiteurs "
                "de votre site.",
          .ru = "Если вы уже зарегистрированы, нажмите кнопку «Войти» и введите учетные данные оператора, чтобы "
                "перейти в режим «В сети» и начать принимать вызовы посетителей вашего сайта.",
          .vi = "Nếu bạn đã đăng ký, chỉ cần nhấn nút Đăng nhập và nhập thông tin đăng nhập nhân viên để "
                "chuyển sang Trực tuyến và bắt đầu nhận cuộc gọi từ khách truy cập trang web.",
          .zh = "如果您已注册，只需点击“登录”按钮并输入您的操作员登录凭据，即可上线并开始接受网站访客的呼叫。")

const QString& IntroPagePhrases::signupForTrialWithLink()
{
    // Computed once, like the Tr. The namespace is written out because the using declaration above
    // brings in withLinkTarget alone.
    static const QString target = intro_page_phrases_cpp::signupPageUrl();
    // This text and signupForTrial below say the same, here with a link on the words about the
    // free trial and there without. The 10 days are written into all six translations of both, so
    // a new trial length means twelve edits. The entries here start with English and have German
    // fourth, while the OC_PHRASE lists start with German: compare the two by language and not by
    // position.
    static const Tr tr = withLinkTarget(
        {
            {Tr::English, "If you don't have an account yet, you are welcome to <a href='%1'>signup for a free "
                          "10-day trial</a> and start using the Quorvane Live Chat service."},
            {Tr::Russian, "Если у вас еще нет учетной записи, <a href='%1'>зарегистрируйтесь для бесплатного "
                          "10-дневного пробного периода</a> и начните пользоваться сервисом Quorvane Live Chat."},
            {Tr::Chinese, "如果您还没有帐户，欢迎<a href='%1'>注册 10 天免费试用</a>，开始使用 Quorvane Live Chat 服务。"},
            {Tr::German, "Wenn Sie noch kein Konto haben, können Sie sich gern <a href='%1'>für eine kostenlose "
                         "10-Tage-Testversion registrieren</a> und den Quorvane Live Chat-Dienst nutzen."},
            {Tr::French, "Si vous n'avez pas encore de compte, <a href='%1'>inscrivez-vous pour un essai gratuit de "
                         "10 jours</a> et commencez à utiliser le service Quorvane Live Chat."},
            {Tr::Vietnamese, "Nếu bạn chưa có tài khoản, hãy <a href='%1'>đăng ký dùng thử miễn phí 10 ngày</a> và bắt "
                             "đầu sử dụng dịch vụ Quorvane Live Chat."},
        },
        target);
    return tr.text();
}

// The variant without a link has no anchor and no entity, so it can also be shown where plain text
// is expected; there the linked variant would display its tags. Nothing ties the two together in
// code, so a change of wording has to be made in both.
OC_PHRASE(IntroPagePhrases, signupForTrial,
          .de = "Wenn Sie noch kein Konto haben, können Sie sich gern für eine kostenlose 10-Tage-Testversion "
                "registrieren und den Quorvane Live Chat-Dienst nutzen.",
          .en = "If you don't have an account yet, you are welcome to signup for a free 10-day trial and start "
                "using the Quorvane Live Chat service.",
          .fr = "Si vous n'avez pas encore de compte, inscrivez-vous pour un essai gratuit de 10 jours et "
                "commencez à utiliser le service Quorvane Live Chat.",
          .ru = "Если у вас еще нет учетной записи, зарегистрируйтесь для бесплатного 10-дневного пробного "
                "периода и начните пользоваться сервисом Quorvane Live Chat.",
          .vi = "Nếu bạn chưa có tài khoản, hãy đăng ký dùng thử miễn phí 10 ngày và bắt đầu sử dụng dịch vụ "
                "Quorvane Live Chat.",
          .zh = "如果您还没有帐户，欢迎注册 10 天免费试用，开始使用 Quorvane Live Chat 服务。")
