/*
 * Supplies the error report windows with their texts: one HTML template for the heading and, for
 * everything else, translations into English, German, French, Russian and Chinese. Each translated
 * text sits in a table built on the first call and kept until the program ends, while Tr::text()
 * is asked again on every call. The getters depend on no order of calls. Some texts end up in rich
 * text or carry numbered places for QString::arg(), so a new translation has to keep tags and
 * placeholders intact.
 */
#include "ErrorReportPhrases.h"

#include "internationalization/Tr.h"

// Four places wait for QString::arg(): %1 is the heading level and occurs twice, in the opening
// and the closing tag, %2 is the heading, %3 the note below it and %4 the note's colour. With "2"
// for %1 both tags become h2.
const QString& ErrorReportPhrases::headerTemplate()
{
    // The values land in the HTML unescaped: a less-than sign or an ampersand in the heading or
    // the note would be read as markup.
    static const QString text = QStringLiteral(
        "<div style='text-align:center;'><h%1 style='margin: 0;'>%2</h%1>"
        "<p style='margin: 0; color: %4;'>%3</p></div>");
    return text;
}

const QString& ErrorReportPhrases::errorReport()
{
    // Static because the function hands out a reference obtained from the table, which has to
    // outlive the call. C++ builds it once, even when two threads make the first call together.
    static const Tr tr({
        {Tr::English, "Error Report"},
        {Tr::German, "Fehlerbericht"},
        {Tr::French, "Rapport d'erreur"},
        {Tr::Russian, "Отчёт об ошибке"},
        {Tr::Chinese, "错误报告"},
    });
    return tr.text();
}

// Goes into %2 of headerTemplate(), thus into HTML, while the window title from errorReport() is
// plain text.
const QString& ErrorReportPhrases::helpUsImprove()
{
    static const Tr tr({
        {Tr::English, "Help us improve for You"},
        {Tr::German, "Helfen Sie uns, für Sie besser zu werden"},
        {Tr::French, "Aidez-nous à nous améliorer pour vous"},
        {Tr::Russian, "Помогите нам стать лучше для Вас"},
        {Tr::Chinese, "帮助我们为您改进"},
    });
    return tr.text();
}

// Fills %3 of headerTemplate(). It is inserted together with the other values in one arg() call,
// which does not search inserted text for further placeholders.
const QString& ErrorReportPhrases::confidential()
{
    static const Tr tr({
        {Tr::English, "We will treat all information you send as confidential"},
        {Tr::German, "Wir behandeln alle Informationen, die Sie senden, vertraulich"},
        {Tr::French, "Nous traiterons toutes les informations que vous envoyez de manière confidentielle"},
        {Tr::Russian, "Мы будем считать всю отправленную Вами информацию конфиденциальной"},
        {Tr::Chinese, "我们会对您发送的所有信息保密"},
    });
    return tr.text();
}

// The colon belongs to the translation, since French sets a blank before it and Chinese uses a
// full-width one; a caller adding its own would double it.
const QString& ErrorReportPhrases::enterComments()
{
    static const Tr tr({
        {Tr::English, "Please enter your comments, suggestions or additional information:"},
        {Tr::German, "Bitte geben Sie Ihre Kommentare, Vorschläge oder zusätzliche Informationen ein:"},
        {Tr::French, "Veuillez saisir vos commentaires, suggestions ou informations supplémentaires :"},
        {Tr::Russian, "Пожалуйста, введите Ваши комментарии, предложения или дополнительную информацию:"},
        {Tr::Chinese, "请输入您的意见、建议或其他信息："},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::howToReproduce()
{
    static const Tr tr({
        {Tr::English, "If possible, provide us with instructions on how we can reproduce the problem in order to fix it"},
        {Tr::German, "Beschreiben Sie nach Möglichkeit, wie wir das Problem nachvollziehen können, damit wir es beheben können"},
        {Tr::French, "Si possible, indiquez-nous comment reproduire le problème afin que nous puissions le corriger"},
        {Tr::Russian, "Если возможно, опишите, как воспроизвести проблему, чтобы мы могли её исправить"},
        {Tr::Chinese, "如有可能，请告诉我们如何重现该问题，以便我们修复它"},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::technicalInformation()
{
    static const Tr tr({
        {Tr::English, "Technical information that will be sent to us:"},
        {Tr::German, "Technische Informationen, die an uns gesendet werden:"},
        {Tr::French, "Informations techniques qui nous seront envoyées :"},
        {Tr::Russian, "Техническая информация, которая будет нам отправлена:"},
        {Tr::Chinese, "将发送给我们的技术信息："},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::leaveFieldBlank()
{
    static const Tr tr({
        {Tr::English, "Leave this field blank if you don't want to send this information to us"},
        {Tr::German, "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten"},
        {Tr::French, "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations"},
        {Tr::Russian, "Оставьте это поле пустым, если не хотите отправлять нам эту информацию"},
        {Tr::Chinese, "如果您不想向我们发送这些信息，请将此字段留空"},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::submitInformation()
{
    static const Tr tr({
        {Tr::English, "Submit information"},
        {Tr::German, "Informationen senden"},
        {Tr::French, "Envoyer les informations"},
        {Tr::Russian, "Отправить информацию"},
        {Tr::Chinese, "提交信息"},
    });
    return tr.text();
}

// Holds no tags: ErrorReportDialogImpl wraps the words in an h2 heading itself before it puts them
// on the overlay.
const QString& ErrorReportPhrases::sendingErrorReport()
{
    static const Tr tr({
        {Tr::English, "Sending error report..."},
        {Tr::German, "Fehlerbericht wird gesendet..."},
        {Tr::French, "Envoi du rapport d'erreur..."},
        {Tr::Russian, "Отправка отчёта об ошибке..."},
        {Tr::Chinese, "正在发送错误报告..."},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::errorReportSent()
{
    static const Tr tr({
        {Tr::English, "Your error report has been sent"},
        {Tr::German, "Ihr Fehlerbericht wurde gesendet"},
        {Tr::French, "Votre rapport d'erreur a été envoyé"},
        {Tr::Russian, "Ваш отчёт об ошибке отправлен"},
        {Tr::Chinese, "您的错误报告已发送"},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::errorWhileSending()
{
    static const Tr tr({
        {Tr::English, "Error occurred while sending error report"},
        {Tr::German, "Beim Senden des Fehlerberichts ist ein Fehler aufgetreten"},
        {Tr::French, "Une erreur s'est produite lors de l'envoi du rapport d'erreur"},
        {Tr::Russian, "При отправке отчёта об ошибке произошла ошибка"},
        {Tr::Chinese, "发送错误报告时出错"},
    });
    return tr.text();
}

// Takes the link's colour as %1 and the chat's address as %2, in that order in each language. Both
// stand between single quotes, so a single quote inside the address would end the href early. Only
// the words around and inside the link are to be translated.
const QString& ErrorReportPhrases::contactSupportChat()
{
    static const Tr tr({
        {Tr::English, "Please contact us in our <a style='color:%1' href='%2'>support chat</a>."},
        {Tr::German, "Bitte kontaktieren Sie uns in unserem <a style='color:%1' href='%2'>Support-Chat</a>."},
        {Tr::French, "Veuillez nous contacter dans notre <a style='color:%1' href='%2'>chat d'assistance</a>."},
        {Tr::Russian, "Пожалуйста, свяжитесь с нами в нашем <a style='color:%1' href='%2'>чате поддержки</a>."},
        {Tr::Chinese, "请在我们的<a style='color:%1' href='%2'>支持聊天</a>中联系我们。"},
    });
    return tr.text();
}

// The Russian entry is written in Cyrillic letters: it looks like the Latin "Ok" but does not
// compare equal to it.
const QString& ErrorReportPhrases::ok()
{
    static const Tr tr({
        {Tr::English, "Ok"},
        {Tr::German, "Ok"},
        {Tr::French, "Ok"},
        {Tr::Russian, "Ок"},
        {Tr::Chinese, "确定"},
    });
    return tr.text();
}

// CrashReportDialogImpl puts " - " and the application's name behind it for its title: an
// application called Editor gives "Fatal Error - Editor".
const QString& ErrorReportPhrases::fatalError()
{
    static const Tr tr({
        {Tr::English, "Fatal Error"},
        {Tr::German, "Schwerwiegender Fehler"},
        {Tr::French, "Erreur fatale"},
        {Tr::Russian, "Критическая ошибка"},
        {Tr::Chinese, "严重错误"},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::saveErrorReport()
{
    static const Tr tr({
        {Tr::English, "Save Error Report"},
        {Tr::German, "Fehlerbericht speichern"},
        {Tr::French, "Enregistrer le rapport d'erreur"},
        {Tr::Russian, "Сохранить отчёт об ошибке"},
        {Tr::Chinese, "保存错误报告"},
    });
    return tr.text();
}

// Names the file type only, without a pattern such as *.txt, which a file dialog's filter needs in
// addition.
const QString& ErrorReportPhrases::textFiles()
{
    static const Tr tr({
        {Tr::English, "Text Files"},
        {Tr::German, "Textdateien"},
        {Tr::French, "Fichiers texte"},
        {Tr::Russian, "Текстовые файлы"},
        {Tr::Chinese, "文本文件"},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::saveAs()
{
    static const Tr tr({
        {Tr::English, "Save as..."},
        {Tr::German, "Speichern unter..."},
        {Tr::French, "Enregistrer sous..."},
        {Tr::Russian, "Сохранить как..."},
        {Tr::Chinese, "另存为..."},
    });
    return tr.text();
}

const QString& ErrorReportPhrases::copyToClipboard()
{
    static const Tr tr({
        {Tr::English, "Copy to Clipboard"},
        {Tr::German, "In die Zwischenablage kopieren"},
        {Tr::French, "Copier dans le presse-papiers"},
        {Tr::Russian, "Копировать в буфер обмена"},
        {Tr::Chinese, "复制到剪贴板"},
    });
    return tr.text();
}

// Labels the box that makes technicalInformationText() append recent logs, so it has to say that
// their contents are sent.
const QString& ErrorReportPhrases::sendLogFilesContent()
{
    static const Tr tr({
        {Tr::English, "Send log files content"},
        {Tr::German, "Inhalt der Protokolldateien senden"},
        {Tr::French, "Envoyer le contenu des fichiers journaux"},
        {Tr::Russian, "Отправить содержимое файлов журнала"},
        {Tr::Chinese, "发送日志文件内容"},
    });
    return tr.text();
}
