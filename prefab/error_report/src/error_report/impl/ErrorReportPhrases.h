#pragma once

#include <QString>

// The translated texts of the error report and crash report dialogs.
class ErrorReportPhrases
{
public:
    // Untranslated: "<div ...><h%1 ...>%2</h%1><p ... color: %4;'>%3</p></div>"
    // (%1 heading level, %2 heading, %3 note below it, %4 the note's colour).
    static const QString& headerTemplate();

    static const QString& errorReport();
    static const QString& helpUsImprove();
    static const QString& confidential();
    static const QString& enterComments();
    static const QString& howToReproduce();
    static const QString& technicalInformation();
    static const QString& leaveFieldBlank();
    static const QString& submitInformation();
    static const QString& sendingErrorReport();
    static const QString& errorReportSent();
    static const QString& errorWhileSending();
    // %1 the link colour, %2 the link.
    static const QString& contactSupportChat();
    static const QString& ok();
    static const QString& fatalError();
    static const QString& saveErrorReport();
    // %1 the file.
    static const QString& errorReportCouldNotBeSaved();
    static const QString& textFiles();
    static const QString& saveAs();
    static const QString& copyToClipboard();
    static const QString& sendLogFilesContent();
};
