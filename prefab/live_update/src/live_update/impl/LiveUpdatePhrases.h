/*
 * Declares a static getter for each text, so that the windows' code names a phrase and never a
 * language. A getter that returns a reference gets its body from the OC_PHRASE entry of the same
 * name in the source file, so a phrase is added, renamed or removed in both files together; yes,
 * no and cancel return by value and have ordinary bodies.
 */
#pragma once

#include <QString>

namespace live_update_impl {

// The translated texts of the live-update windows and messages; "%1" and
// "%2" are filled in by the caller.
class LiveUpdatePhrases
{
public:
    // Downloader states.
    static const QString& startingDownload();
    static const QString& openingForWriting();
    static const QString& cannotOpenForWriting();
    // %1 is the file and %2 the offset at which the download goes on.
    static const QString& startDownloadingFromOffset();
    static const QString& cannotWrite();
    static const QString& downloadCompleteVerifying();
    // %1 is the amount copied and %2 the whole. The text names no unit, so the values have to
    // bring theirs.
    static const QString& downloadProgress();
    static const QString& networkOrOtherError();

    // The offer dialog.
    static const QString& updateWindowTitleSuffix();
    // %1 is the version and %2 the product, the reverse of criticalNotCompatible and
    // readyDownloaded. The German text has the article "der" before the product, so it reads well
    // only with a feminine name.
    static const QString& newVersionAvailable();
    static const QString& criticalChanges();
    // %1 is the product and %2 the installed version. The text begins with a space in all
    // languages because it continues the paragraph that criticalChanges opens.
    static const QString& criticalNotCompatible();
    static const QString& whatsNew();
    static const QString& toSetupNewVersion();
    // First half of a sentence that downloadManually ends. Neither half has a space at the joint
    // or a full stop, so the caller supplies both.
    static const QString& youCanAlso();
    static const QString& downloadManually();
    static const QString& updateInformation();
    // This label and the next two include their colon, which differs by language: French sets a
    // space before it and Chinese uses the full-width form. The caller must not add another.
    static const QString& versionLabel();
    static const QString& fileNameLabel();
    static const QString& isCriticalLabel();
    static QString yes();
    static QString no();
    static const QString& downloadAndInstall();
    static const QString& tryDownloadAgain();
    static QString cancel();
    static const QString& retrievingChecksum();
    static const QString& checksumOk();
    static const QString& checksumIncorrect();
    // Ends with an opening quote and has no marker, so the path and the closing quote are to be
    // appended.
    static const QString& cannotRemoveCorrupted();
    static const QString& cannotCalculateChecksum();
    static const QString& downloadFinished();
    static const QString& invalidChecksum();
    static const QString& refusedFileName();
    // %1 is a bare number, since the unit, bytes, is part of the text.
    static const QString& refusedSize();
    static const QString& noSetupFolder();

    // The ready-to-install dialog.
    static const QString& readyWindowTitle();
    // %1 is the product and %2 the version, both put into rich text by
    // UpdateIsReadyToInstallDialog.
    static const QString& readyDownloaded();
    static const QString& readyWhenContinue();
    static const QString& readyCloseOthers();
    static const QString& continueButton();

    // The scheduler's boxes and the installer start.
    static const QString& cannotRetrievePrefix();
    static const QString& cannotRetrieveSuffix();
    static const QString& upToDateTitle();
    // Joins two values on one line: it brings the comma before the label and, except in Chinese,
    // the space after it.
    static const QString& platformLabel();
    // %1 and %2 stand directly before and after the words for the download page, so they take the
    // opening and closing markup of a link, not values to be read.
    static const QString& moreInformation();
    // %1 is the setup program and %2 the reason, which ends the sentence with no full stop after
    // it.
    static const QString& cannotStartInstaller();
};

} // namespace live_update_impl
