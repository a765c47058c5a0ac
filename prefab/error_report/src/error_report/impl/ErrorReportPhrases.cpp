/*
 * Holds the wording of the report dialogs, apart from the layout code that uses it. One function
 * gives an HTML frame with numbered markers, and the phrases below it are texts in several
 * languages, some of which callers insert into that frame. A phrase may therefore end up as HTML,
 * as a plain caption or as part of a file filter, and its wording has to suit the place where it
 * is used. Markers are filled by the callers, so their numbers and meaning are a contract with
 * them.
 */
#include "error_report/impl/ErrorReportPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// Returns a reference to a string built on the first call and kept until the program ends, so
// callers may hold the reference. The widgets use it with level "2" for the dialog's main heading
// and "3" for the parts below it. Nothing is escaped here: heading and note go in as HTML, which
// lets the result page pass a note containing a link, but obliges a caller with outside text to
// escape it first.
const QString& ErrorReportPhrases::headerTemplate()
{
    // Values are matched by marker number, not by place: the colour, %4, stands before the note,
    // %3. The marker %1 occurs twice, so "3" gives both "<h3 style='margin: 0;'>" and "</h3>". All
    // four values should be given in one arg() call. With chained calls, a percent sequence inside
    // an inserted note, such as "%27" in a link, would be taken for a further marker by the next
    // call.
    static const QString text = QStringLiteral(
        "<div style='text-align:center;'><h%1 style='margin: 0;'>%2</h%1>"
        "<p style='margin: 0; color: %4;'>%3</p></div>");
    // The static outlives the call, so returning it by reference is valid.
    return text;
}

// Every phrase here has at least German, English, French, Russian and Chinese;
// errorReportCouldNotBeSaved has six languages more. Keep the languages in their present order
// when adding one, as C++ wants designated initializers in the order of the members. Each
// translation needs the same markers as the others: %1 and %2 in contactSupportChat, %1 in
// errorReportCouldNotBeSaved. The link's attributes are in single quotes, and the caller escapes
// for just that. The text of textFiles gets the file patterns appended in parentheses, so it
// should have none itself.
OC_PHRASE(ErrorReportPhrases, errorReport, .de = "Fehlerbericht", .en = "Error Report", .fr = "Rapport d'erreur",
          .ru = "Отчёт об ошибке", .zh = "错误报告")
OC_PHRASE(ErrorReportPhrases, helpUsImprove, .de = "Helfen Sie uns, für Sie besser zu werden",
          .en = "Help us improve for You", .fr = "Aidez-nous à nous améliorer pour vous",
          .ru = "Помогите нам стать лучше для Вас", .zh = "帮助我们为您改进")
OC_PHRASE(ErrorReportPhrases, confidential, .de = "Wir behandeln alle Informationen, die Sie senden, vertraulich",
          .en = "We will treat all information you send as confidential",
          .fr = "Nous traiterons toutes les informations que vous envoyez de manière confidentielle",
          .ru = "Мы будем считать всю отправленную Вами информацию конфиденциальной", .zh = "我们会对您发送的所有信息保密")
OC_PHRASE(ErrorReportPhrases, enterComments,
          .de = "Bitte geben Sie Ihre Kommentare, Vorschläge oder zusätzliche Informationen ein:",
          .en = "Please enter your comments, suggestions or additional information:",
          .fr = "Veuillez saisir vos commentaires, suggestions ou informations supplémentaires :",
          .ru = "Пожалуйста, введите Ваши комментарии, предложения или дополнительную информацию:",
          .zh = "请输入您的意见、建议或其他信息：")
OC_PHRASE(ErrorReportPhrases, howToReproduce,
          .de = "Beschreiben Sie nach Möglichkeit, wie wir das Problem nachvollziehen können, damit wir es beheben können",
          .en = "If possible, provide us with instructions on how we can reproduce the problem in order to fix it",
          .fr = "Si possible, indiquez-nous comment reproduire le problème afin que nous puissions le corriger",
          .ru = "Если возможно, опишите, как воспроизвести проблему, чтобы мы могли её исправить",
          .zh = "如有可能，请告诉我们如何重现该问题，以便我们修复它")
OC_PHRASE(ErrorReportPhrases, technicalInformation, .de = "Technische Informationen, die an uns gesendet werden:",
          .en = "Technical information that will be sent to us:",
          .fr = "Informations techniques qui nous seront envoyées :",
          .ru = "Техническая информация, которая будет нам отправлена:", .zh = "将发送给我们的技术信息：")
OC_PHRASE(ErrorReportPhrases, leaveFieldBlank,
          .de = "Lassen Sie dieses Feld leer, wenn Sie uns diese Informationen nicht senden möchten",
          .en = "Leave this field blank if you don't want to send this information to us",
          .fr = "Laissez ce champ vide si vous ne souhaitez pas nous envoyer ces informations",
          .ru = "Оставьте это поле пустым, если не хотите отправлять нам эту информацию",
          .zh = "如果您不想向我们发送这些信息，请将此字段留空")
OC_PHRASE(ErrorReportPhrases, submitInformation, .de = "Informationen senden", .en = "Submit information",
          .fr = "Envoyer les informations", .ru = "Отправить информацию", .zh = "提交信息")
OC_PHRASE(ErrorReportPhrases, sendingErrorReport, .de = "Fehlerbericht wird gesendet...",
          .en = "Sending error report...", .fr = "Envoi du rapport d'erreur...", .ru = "Отправка отчёта об ошибке...",
          .zh = "正在发送错误报告...")
OC_PHRASE(ErrorReportPhrases, errorReportSent, .de = "Ihr Fehlerbericht wurde gesendet",
          .en = "Your error report has been sent", .fr = "Votre rapport d'erreur a été envoyé",
          .ru = "Ваш отчёт об ошибке отправлен", .zh = "您的错误报告已发送")
OC_PHRASE(ErrorReportPhrases, errorWhileSending, .de = "Beim Senden des Fehlerberichts ist ein Fehler aufgetreten",
          .en = "Error occurred while sending error report",
          .fr = "Une erreur s'est produite lors de l'envoi du rapport d'erreur",
          .ru = "При отправке отчёта об ошибке произошла ошибка", .zh = "发送错误报告时出错")
OC_PHRASE(ErrorReportPhrases, contactSupportChat,
          .de = "Bitte kontaktieren Sie uns in unserem <a style='color:%1' href='%2'>Support-Chat</a>.",
          .en = "Please contact us in our <a style='color:%1' href='%2'>support chat</a>.",
          .fr = "Veuillez nous contacter dans notre <a style='color:%1' href='%2'>chat d'assistance</a>.",
          .ru = "Пожалуйста, свяжитесь с нами в нашем <a style='color:%1' href='%2'>чате поддержки</a>.",
          .zh = "请在我们的<a style='color:%1' href='%2'>支持聊天</a>中联系我们。")
OC_PHRASE(ErrorReportPhrases, ok, .de = "Ok", .en = "Ok", .fr = "Ok", .ru = "Ок", .zh = "确定")
OC_PHRASE(ErrorReportPhrases, fatalError, .de = "Schwerwiegender Fehler", .en = "Fatal Error", .fr = "Erreur fatale",
          .ru = "Критическая ошибка", .zh = "严重错误")
OC_PHRASE(ErrorReportPhrases, saveErrorReport, .de = "Fehlerbericht speichern", .en = "Save Error Report",
          .fr = "Enregistrer le rapport d'erreur", .ru = "Сохранить отчёт об ошибке", .zh = "保存错误报告")
OC_PHRASE(ErrorReportPhrases, errorReportCouldNotBeSaved,
          .de = "Der Fehlerbericht konnte nicht unter „%1“ gespeichert werden.",
          .en = "The error report could not be saved to \"%1\".",
          .es = "No se pudo guardar el informe de errores en «%1».",
          .fr = "Impossible d'enregistrer le rapport d'erreur dans « %1 ».",
          .hu = "A hibajelentést nem sikerült menteni ide: „%1”.",
          .ro = "Raportul de eroare nu a putut fi salvat în „%1”.",
          .ru = "Не удалось сохранить отчёт об ошибке в «%1».",
          .tr = "Hata raporu \"%1\" konumuna kaydedilemedi.",
          .uk = "Не вдалося зберегти звіт про помилку в «%1».",
          .vi = "Không thể lưu báo cáo lỗi vào \"%1\".",
          .zh = "无法将错误报告保存到“%1”。")
OC_PHRASE(ErrorReportPhrases, textFiles, .de = "Textdateien", .en = "Text Files", .fr = "Fichiers texte",
          .ru = "Текстовые файлы", .zh = "文本文件")
OC_PHRASE(ErrorReportPhrases, saveAs, .de = "Speichern unter...", .en = "Save as...", .fr = "Enregistrer sous...",
          .ru = "Сохранить как...", .zh = "另存为...")
OC_PHRASE(ErrorReportPhrases, copyToClipboard, .de = "In die Zwischenablage kopieren", .en = "Copy to Clipboard",
          .fr = "Copier dans le presse-papiers", .ru = "Копировать в буфер обмена", .zh = "复制到剪贴板")
OC_PHRASE(ErrorReportPhrases, sendLogFilesContent, .de = "Inhalt der Protokolldateien senden",
          .en = "Send log files content", .fr = "Envoyer le contenu des fichiers journaux",
          .ru = "Отправить содержимое файлов журнала", .zh = "发送日志文件内容")
