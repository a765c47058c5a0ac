#pragma once

#include <QString>

namespace live_update_impl {

// The translated texts of the live-update windows and messages; "%1" and
// "%2" are filled in by the caller.
class LiveUpdatePhrases
{
public:
    // Downloader states.
    static QString startingDownload();
    static QString openingForWriting();
    static QString cannotOpenForWriting();
    static QString startDownloadingFromOffset();
    static QString cannotWrite();
    static QString downloadCompleteVerifying();
    static QString downloadProgress();
    static QString networkOrOtherError();

    // The offer dialog.
    static QString updateWindowTitleSuffix();
    static QString newVersionAvailable();
    static QString criticalChanges();
    static QString criticalNotCompatible();
    static QString whatsNew();
    static QString toSetupNewVersion();
    static QString youCanAlso();
    static QString downloadManually();
    static QString updateInformation();
    static QString versionLabel();
    static QString fileNameLabel();
    static QString isCriticalLabel();
    static QString yes();
    static QString no();
    static QString downloadAndInstall();
    static QString tryDownloadAgain();
    static QString cancel();
    static QString retrievingChecksum();
    static QString checksumOk();
    static QString checksumIncorrect();
    static QString cannotRemoveCorrupted();
    static QString cannotCalculateChecksum();
    static QString downloadFinished();
    static QString invalidChecksum();
    static QString cannotVerify();
    static QString refusedFileName();
    static QString refusedSize();
    static QString noSetupFolder();

    // The ready-to-install dialog.
    static QString readyWindowTitle();
    static QString readyDownloaded();
    static QString readyWhenContinue();
    static QString readyCloseOthers();
    static QString continueButton();

    // The scheduler's boxes and the installer start.
    static QString cannotRetrievePrefix();
    static QString cannotRetrieveSuffix();
    static QString upToDateTitle();
    static QString platformLabel();
    static QString moreInformation();
    static QString cannotStartInstaller();
};

} // namespace live_update_impl
