#include "live_update/impl/LiveUpdatePhrases.h"

#include "internationalization/Tr.h"

namespace live_update_impl {

QString LiveUpdatePhrases::startingDownload()
{
    static const Tr tr({{Tr::German, "Download der Setup-Datei \"%1\"  in das Home-Verzeichnis des Benutzers wird gestartet..."}, {Tr::English, "Starting download of \"%1\"  setup file to the user home directory..."}});
    return tr.text();
}

QString LiveUpdatePhrases::openingForWriting()
{
    static const Tr tr({{Tr::German, "\"%1\" wird zum Schreiben geöffnet..."}, {Tr::English, "Opening \"%1\" for writing..."}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotOpenForWriting()
{
    static const Tr tr({{Tr::German, "Die Datei \"%1\" kann nicht zum Schreiben geöffnet werden. Bitte prüfen Sie, ob der Setup-Assistent bereits läuft."}, {Tr::English, "Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running."}});
    return tr.text();
}

QString LiveUpdatePhrases::startDownloadingFromOffset()
{
    static const Tr tr({{Tr::German, "Download von \"%1\" ab Position \"%2\" wird gestartet..."}, {Tr::English, "Start downloading of \"%1\" from \"%2\" offset..."}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotWrite()
{
    static const Tr tr({{Tr::German, "Daten können nicht in die Datei \"%1\" geschrieben werden."}, {Tr::English, "Cannot write data into the file \"%1\"."}});
    return tr.text();
}

QString LiveUpdatePhrases::downloadCompleteVerifying()
{
    static const Tr tr({{Tr::German, "Download abgeschlossen. Prüfsumme wird überprüft..."}, {Tr::English, "Download complete. Verifying checksum..."}});
    return tr.text();
}

QString LiveUpdatePhrases::downloadProgress()
{
    static const Tr tr({{Tr::German, "Download in das Home-Verzeichnis des Benutzers (\"%1\" von \"%2\" kopiert)"}, {Tr::English, "Download to the user home directory (\"%1\" of \"%2\" copied)"}});
    return tr.text();
}

QString LiveUpdatePhrases::networkOrOtherError()
{
    static const Tr tr({{Tr::German, "Beim Download ist ein Netzwerk- oder anderer Fehler aufgetreten."}, {Tr::English, "Network or other error encountered during download."}});
    return tr.text();
}

QString LiveUpdatePhrases::updateWindowTitleSuffix()
{
    static const Tr tr({{Tr::German, "Update"}, {Tr::English, "Update"}});
    return tr.text();
}

QString LiveUpdatePhrases::newVersionAvailable()
{
    static const Tr tr({{Tr::German, "Die neue Version %1 der %2 steht über unser Auto-Update-System zum Download bereit"}, {Tr::English, "New version %1 of the %2 is available for download with our Auto Update system"}});
    return tr.text();
}

QString LiveUpdatePhrases::criticalChanges()
{
    static const Tr tr({{Tr::German, "Um die Qualität des Dienstes zu verbessern, haben wir einige Änderungen an unseren Servern vorgenommen."}, {Tr::English, "In order to improve quality of the service we have made some changes to our servers."}});
    return tr.text();
}

QString LiveUpdatePhrases::criticalNotCompatible()
{
    static const Tr tr({{Tr::German, " Diese Änderungen sind nicht mit der auf Ihrem Computer installierten %1 Version %2 kompatibel."}, {Tr::English, " These changes are not compatible with %1 version %2 currently installed on your computer."}});
    return tr.text();
}

QString LiveUpdatePhrases::whatsNew()
{
    static const Tr tr({{Tr::German, "Neuerungen in dieser Version"}, {Tr::English, "What's new in this version"}});
    return tr.text();
}

QString LiveUpdatePhrases::toSetupNewVersion()
{
    static const Tr tr({{Tr::German, "Um die neue Version der %1 einzurichten, klicken Sie unten auf <b>Herunterladen und installieren</b>."}, {Tr::English, "To setup new version of %1 click the <b>Download and Install</b> button below."}});
    return tr.text();
}

QString LiveUpdatePhrases::youCanAlso()
{
    static const Tr tr({{Tr::German, "Sie können sie auch"}, {Tr::English, "You can also"}});
    return tr.text();
}

QString LiveUpdatePhrases::downloadManually()
{
    static const Tr tr({{Tr::German, "manuell von unserem Live-Update-Server herunterladen"}, {Tr::English, "download it manually from our live update server"}});
    return tr.text();
}

QString LiveUpdatePhrases::updateInformation()
{
    static const Tr tr({{Tr::German, "Update-Informationen:"}, {Tr::English, "Update Information:"}});
    return tr.text();
}

QString LiveUpdatePhrases::versionLabel()
{
    static const Tr tr({{Tr::German, "Version:"}, {Tr::English, "Version:"}});
    return tr.text();
}

QString LiveUpdatePhrases::fileNameLabel()
{
    static const Tr tr({{Tr::German, "Dateiname:"}, {Tr::English, "File Name:"}});
    return tr.text();
}

QString LiveUpdatePhrases::isCriticalLabel()
{
    static const Tr tr({{Tr::German, "Kritisch:"}, {Tr::English, "Is Critical:"}});
    return tr.text();
}

QString LiveUpdatePhrases::yes()
{
    static const Tr tr({{Tr::German, "Ja"}, {Tr::English, "Yes"}});
    return tr.text();
}

QString LiveUpdatePhrases::no()
{
    static const Tr tr({{Tr::German, "Nein"}, {Tr::English, "No"}});
    return tr.text();
}

QString LiveUpdatePhrases::downloadAndInstall()
{
    static const Tr tr({{Tr::German, "Herunterladen und installieren"}, {Tr::English, "Download and Install"}});
    return tr.text();
}

QString LiveUpdatePhrases::tryDownloadAgain()
{
    static const Tr tr({{Tr::German, "Download erneut versuchen"}, {Tr::English, "Try Download Again"}});
    return tr.text();
}

QString LiveUpdatePhrases::cancel()
{
    static const Tr tr({{Tr::German, "Abbrechen"}, {Tr::English, "Cancel"}});
    return tr.text();
}

QString LiveUpdatePhrases::retrievingChecksum()
{
    static const Tr tr({{Tr::German, "Die Setup-Datei ist teilweise heruntergeladen. Prüfsumme wird vom Live-Update-Server abgerufen..."}, {Tr::English, "Setup file is partially downloaded. Retrieving checksum from live update server..."}});
    return tr.text();
}

QString LiveUpdatePhrases::checksumOk()
{
    static const Tr tr({{Tr::German, "Die Prüfsumme ist korrekt. Die Setup-Datei wird ab der Unterbrechung heruntergeladen."}, {Tr::English, "Checksum is ok. Setup file will be downloaded form point of interruption."}});
    return tr.text();
}

QString LiveUpdatePhrases::checksumIncorrect()
{
    static const Tr tr({{Tr::German, "Die Prüfsumme ist falsch. Die Setup-Datei wird von Anfang an heruntergeladen."}, {Tr::English, "Checksum is incorrect. Setup file will be downloaded form the beginning."}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotRemoveCorrupted()
{
    static const Tr tr({{Tr::German, "Die beschädigte Setup-Datei kann nicht entfernt werden: \""}, {Tr::English, "Cannot remove corrupted setup file: \""}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotCalculateChecksum()
{
    static const Tr tr({{Tr::German, "Die Prüfsumme der Setup-Datei kann wegen E/A-Problemen nicht berechnet werden."}, {Tr::English, "Cannot calculate setup file checksum because of I/O problems."}});
    return tr.text();
}

QString LiveUpdatePhrases::downloadFinished()
{
    static const Tr tr({{Tr::German, "Download erfolgreich abgeschlossen. Die Updates können installiert werden."}, {Tr::English, "Download successfully finished. Updates are ready to install."}});
    return tr.text();
}

QString LiveUpdatePhrases::invalidChecksum()
{
    static const Tr tr({{Tr::German, "Beim Download ist ein Fehler aufgetreten: ungültige Prüfsumme der Setup-Datei.<br>Klicken Sie auf \"Download erneut versuchen\", um den Download fortzusetzen."}, {Tr::English, "An error was encountered during download: invalid setup file checksum.<br>Click \"Try Download Again\" to resume download."}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotVerify()
{
    static const Tr tr({{Tr::German, "Dieses Update kann nicht überprüft werden: Der Server hat keinen SHA-256-Hash gesendet. Bitte verwenden Sie den Link zum manuellen Download."}, {Tr::English, "This update cannot be verified: the server sent no SHA-256 hash. Please use the manual download link."}});
    return tr.text();
}

QString LiveUpdatePhrases::refusedFileName()
{
    static const Tr tr({{Tr::German, "Der angebotene Dateiname \"%1\" ist nicht erlaubt. Es wurde nichts heruntergeladen."}, {Tr::English, "The offered file name \"%1\" is not allowed. Nothing was downloaded."}});
    return tr.text();
}

QString LiveUpdatePhrases::refusedSize()
{
    static const Tr tr({{Tr::German, "Die angebotene Dateigröße von %1 Bytes ist nicht erlaubt. Es wurde nichts heruntergeladen."}, {Tr::English, "The offered file size of %1 bytes is not allowed. Nothing was downloaded."}});
    return tr.text();
}

QString LiveUpdatePhrases::noSetupFolder()
{
    static const Tr tr({{Tr::German, "Der private Ordner \"%1\" für die Setup-Datei kann nicht vorbereitet werden."}, {Tr::English, "Cannot prepare the private folder \"%1\" for the setup file."}});
    return tr.text();
}

QString LiveUpdatePhrases::readyWindowTitle()
{
    static const Tr tr({{Tr::German, "Neue %1 ist bereit zur Installation"}, {Tr::English, "New %1 is Ready to Install"}});
    return tr.text();
}

QString LiveUpdatePhrases::readyDownloaded()
{
    static const Tr tr({{Tr::German, "Die %1 Version %2 wurde erfolgreich heruntergeladen und ist bereit zur Installation."}, {Tr::English, "The %1 version %2 downloaded successfully and ready to install."}});
    return tr.text();
}

QString LiveUpdatePhrases::readyWhenContinue()
{
    static const Tr tr({{Tr::German, "Wenn Sie auf <b>Weiter</b> klicken, wird die laufende Operator-Konsole geschlossen und die neue Operator-Konsole installiert."}, {Tr::English, "When you click <b>Continue</b> button the currently running operator console will be closed and new operator console installed."}});
    return tr.text();
}

QString LiveUpdatePhrases::readyCloseOthers()
{
    static const Tr tr({{Tr::German, "Wenn auf diesem Computer weitere Operator-Konsolen laufen, schließen Sie diese bitte, bevor Sie fortfahren."}, {Tr::English, "If you have other operator consoles running on this computer please close them before continue."}});
    return tr.text();
}

QString LiveUpdatePhrases::continueButton()
{
    static const Tr tr({{Tr::German, "Weiter"}, {Tr::English, "Continue"}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotRetrievePrefix()
{
    static const Tr tr({{Tr::German, "Fehler: Das Update der "}, {Tr::English, "Error: Cannot retrieve "}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotRetrieveSuffix()
{
    static const Tr tr({{Tr::German, " kann nicht vom Server abgerufen werden."}, {Tr::English, " update from server."}});
    return tr.text();
}

QString LiveUpdatePhrases::upToDateTitle()
{
    static const Tr tr({{Tr::German, "Ihre %1 ist auf dem neuesten Stand"}, {Tr::English, "Your %1 is up to date"}});
    return tr.text();
}

QString LiveUpdatePhrases::platformLabel()
{
    static const Tr tr({{Tr::German, ", Plattform: "}, {Tr::English, ", Platform: "}});
    return tr.text();
}

QString LiveUpdatePhrases::moreInformation()
{
    static const Tr tr({{Tr::German, "Weitere Informationen finden Sie auf der %1Download-Seite%2 unserer Website."}, {Tr::English, "For more information please visit the %1download page%2 on our website."}});
    return tr.text();
}

QString LiveUpdatePhrases::cannotStartInstaller()
{
    static const Tr tr({{Tr::German, "Das Setup-Programm \"%1\" kann nicht gestartet werden: %2"}, {Tr::English, "Cannot start the setup program \"%1\": %2"}});
    return tr.text();
}

} // namespace live_update_impl
