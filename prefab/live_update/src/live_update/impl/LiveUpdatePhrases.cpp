/*
 * Holds the wording of the live-update texts in German, English, French, Russian, Vietnamese and
 * Chinese, one OC_PHRASE entry per text, keyed by the class and the getter's name. Nothing is
 * filled in here: a text leaves with its markers still in it, and the caller puts the values in
 * with QString::arg, which goes by a marker's number and not by its place. The words for yes, no
 * and cancel have no entry and are taken from CommonPhrases at each call. Some texts quote a
 * button's label and some are halves of one sentence, so an entry often cannot be changed alone.
 */
#include "live_update/impl/LiveUpdatePhrases.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"

namespace live_update_impl {

// The languages stand in the same order in each entry, de, en, fr, ru, vi, zh, since C++ wants
// designated initializers in the order in which the fields are declared. A marker keeps its number
// through the languages while its place may move: with "setup.bin" for %1 and "4096" for %2,
// startDownloadingFromOffset names the file first in English and the offset first in Chinese, and
// both read correctly. A translation that swaps the numbers shows the values in each other's
// place, and one that drops a marker loses its value. The letters are typed as they are, so the
// file has to stay in UTF-8.
OC_PHRASE(LiveUpdatePhrases, startingDownload,
          .de = "Download der Setup-Datei \"%1\"  in das Home-Verzeichnis des Benutzers wird gestartet...",
          .en = "Starting download of \"%1\"  setup file to the user home directory...",
          .fr = "Démarrage du téléchargement du fichier d'installation \"%1\"  dans le répertoire personnel de l'utilisateur...",
          .ru = "Начинается загрузка файла установки \"%1\"  в домашний каталог пользователя...",
          .vi = "Đang bắt đầu tải tệp cài đặt \"%1\"  về thư mục chính của người dùng...",
          .zh = "正在开始将安装文件 \"%1\"  下载到用户主目录...")
OC_PHRASE(LiveUpdatePhrases, openingForWriting, .de = "\"%1\" wird zum Schreiben geöffnet...",
          .en = "Opening \"%1\" for writing...", .fr = "Ouverture de \"%1\" en écriture...",
          .ru = "Открытие \"%1\" для записи...", .vi = "Đang mở \"%1\" để ghi...", .zh = "正在以写入方式打开 \"%1\"...")
OC_PHRASE(LiveUpdatePhrases, cannotOpenForWriting,
          .de = "Die Datei \"%1\" kann nicht zum Schreiben geöffnet werden. Bitte prüfen Sie, ob der Setup-Assistent bereits läuft.",
          .en = "Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running.",
          .fr = "Impossible d'ouvrir le fichier \"%1\" en écriture. Veuillez vérifier si l'assistant d'installation est déjà en cours d'exécution.",
          .ru = "Не удаётся открыть файл \"%1\" для записи. Проверьте, не запущен ли уже мастер установки.",
          .vi = "Không thể mở tệp \"%1\" để ghi. Vui lòng kiểm tra xem Trình hướng dẫn cài đặt có đang chạy không.",
          .zh = "无法以写入方式打开文件 \"%1\"。请检查安装向导是否已在运行。")
OC_PHRASE(LiveUpdatePhrases, startDownloadingFromOffset,
          .de = "Download von \"%1\" ab Position \"%2\" wird gestartet...",
          .en = "Start downloading of \"%1\" from \"%2\" offset...",
          .fr = "Démarrage du téléchargement de \"%1\" à partir de la position \"%2\"...",
          .ru = "Начинается загрузка \"%1\" с позиции \"%2\"...", .vi = "Bắt đầu tải \"%1\" từ vị trí \"%2\"...",
          .zh = "开始从位置 \"%2\" 下载 \"%1\"...")
OC_PHRASE(LiveUpdatePhrases, cannotWrite, .de = "Daten können nicht in die Datei \"%1\" geschrieben werden.",
          .en = "Cannot write data into the file \"%1\".",
          .fr = "Impossible d'écrire des données dans le fichier \"%1\".",
          .ru = "Не удаётся записать данные в файл \"%1\".", .vi = "Không thể ghi dữ liệu vào tệp \"%1\".",
          .zh = "无法将数据写入文件 \"%1\"。")
OC_PHRASE(LiveUpdatePhrases, downloadCompleteVerifying, .de = "Download abgeschlossen. Prüfsumme wird überprüft...",
          .en = "Download complete. Verifying checksum...",
          .fr = "Téléchargement terminé. Vérification de la somme de contrôle...",
          .ru = "Загрузка завершена. Проверка контрольной суммы...",
          .vi = "Đã tải xong. Đang kiểm tra tổng kiểm tra...", .zh = "下载完成。正在验证校验和...")
OC_PHRASE(LiveUpdatePhrases, downloadProgress,
          .de = "Download in das Home-Verzeichnis des Benutzers (\"%1\" von \"%2\" kopiert)",
          .en = "Download to the user home directory (\"%1\" of \"%2\" copied)",
          .fr = "Téléchargement dans le répertoire personnel de l'utilisateur (\"%1\" sur \"%2\" copiés)",
          .ru = "Загрузка в домашний каталог пользователя (скопировано \"%1\" из \"%2\")",
          .vi = "Đang tải về thư mục chính của người dùng (đã sao chép \"%1\" trên \"%2\")",
          .zh = "正在下载到用户主目录（已复制 \"%1\"，共 \"%2\"）")
OC_PHRASE(LiveUpdatePhrases, networkOrOtherError,
          .de = "Beim Download ist ein Netzwerk- oder anderer Fehler aufgetreten.",
          .en = "Network or other error encountered during download.",
          .fr = "Une erreur réseau ou autre s'est produite pendant le téléchargement.",
          .ru = "Во время загрузки произошла сетевая или иная ошибка.",
          .vi = "Đã xảy ra lỗi mạng hoặc lỗi khác trong khi tải xuống.", .zh = "下载过程中发生网络错误或其他错误。")
OC_PHRASE(LiveUpdatePhrases, updateWindowTitleSuffix, .de = "Update", .en = "Update", .fr = "Mise à jour",
          .ru = "Обновление", .vi = "Cập nhật", .zh = "更新")
OC_PHRASE(LiveUpdatePhrases, newVersionAvailable,
          .de = "Die neue Version %1 der %2 steht über unser Auto-Update-System zum Download bereit",
          .en = "New version %1 of the %2 is available for download with our Auto Update system",
          .fr = "La nouvelle version %1 de %2 est disponible au téléchargement via notre système de mise à jour automatique",
          .ru = "Новая версия %1 программы %2 доступна для загрузки через нашу систему автоматического обновления",
          .vi = "Phiên bản mới %1 của %2 đã sẵn sàng để tải xuống qua hệ thống Tự động cập nhật của chúng tôi",
          .zh = "%2 的新版本 %1 已可通过我们的自动更新系统下载")
OC_PHRASE(LiveUpdatePhrases, criticalChanges,
          .de = "Um die Qualität des Dienstes zu verbessern, haben wir einige Änderungen an unseren Servern vorgenommen.",
          .en = "In order to improve quality of the service we have made some changes to our servers.",
          .fr = "Afin d'améliorer la qualité du service, nous avons apporté des modifications à nos serveurs.",
          .ru = "Чтобы улучшить качество обслуживания, мы внесли изменения в наши серверы.",
          .vi = "Để nâng cao chất lượng dịch vụ, chúng tôi đã thực hiện một số thay đổi trên máy chủ của mình.",
          .zh = "为了提高服务质量，我们对服务器进行了一些更改。")
OC_PHRASE(LiveUpdatePhrases, criticalNotCompatible,
          .de = " Diese Änderungen sind nicht mit der auf Ihrem Computer installierten %1 Version %2 kompatibel.",
          .en = " These changes are not compatible with %1 version %2 currently installed on your computer.",
          .fr = " Ces modifications ne sont pas compatibles avec %1 version %2 actuellement installée sur votre ordinateur.",
          .ru = " Эти изменения несовместимы с установленной на вашем компьютере программой %1 версии %2.",
          .vi = " Những thay đổi này không tương thích với %1 phiên bản %2 hiện được cài đặt trên máy tính của bạn.",
          .zh = " 这些更改与您计算机上当前安装的 %1 版本 %2 不兼容。")
OC_PHRASE(LiveUpdatePhrases, whatsNew, .de = "Neuerungen in dieser Version", .en = "What's new in this version",
          .fr = "Nouveautés de cette version", .ru = "Что нового в этой версии", .vi = "Có gì mới trong phiên bản này",
          .zh = "此版本的新功能")
OC_PHRASE(LiveUpdatePhrases, toSetupNewVersion,
          .de = "Um die neue Version der %1 einzurichten, klicken Sie unten auf <b>Herunterladen und installieren</b>.",
          .en = "To setup new version of %1 click the <b>Download and Install</b> button below.",
          .fr = "Pour installer la nouvelle version de %1, cliquez sur le bouton <b>Télécharger et installer</b> ci-dessous.",
          .ru = "Чтобы установить новую версию %1, нажмите кнопку <b>Загрузить и установить</b> ниже.",
          .vi = "Để cài đặt phiên bản mới của %1, hãy nhấn nút <b>Tải xuống và cài đặt</b> bên dưới.",
          .zh = "要安装 %1 的新版本，请点击下方的<b>下载并安装</b>按钮。")
OC_PHRASE(LiveUpdatePhrases, youCanAlso, .de = "Sie können sie auch", .en = "You can also",
          .fr = "Vous pouvez également", .ru = "Вы также можете", .vi = "Bạn cũng có thể", .zh = "您也可以")
OC_PHRASE(LiveUpdatePhrases, downloadManually, .de = "manuell von unserem Live-Update-Server herunterladen",
          .en = "download it manually from our live update server",
          .fr = "la télécharger manuellement depuis notre serveur de mise à jour",
          .ru = "скачать её вручную с нашего сервера обновлений",
          .vi = "tải xuống thủ công từ máy chủ cập nhật của chúng tôi", .zh = "从我们的更新服务器手动下载")
OC_PHRASE(LiveUpdatePhrases, updateInformation, .de = "Update-Informationen:", .en = "Update Information:",
          .fr = "Informations sur la mise à jour :", .ru = "Сведения об обновлении:", .vi = "Thông tin cập nhật:",
          .zh = "更新信息：")
OC_PHRASE(LiveUpdatePhrases, versionLabel, .de = "Version:", .en = "Version:", .fr = "Version :", .ru = "Версия:",
          .vi = "Phiên bản:", .zh = "版本：")
OC_PHRASE(LiveUpdatePhrases, fileNameLabel, .de = "Dateiname:", .en = "File Name:", .fr = "Nom du fichier :",
          .ru = "Имя файла:", .vi = "Tên tệp:", .zh = "文件名：")
OC_PHRASE(LiveUpdatePhrases, isCriticalLabel, .de = "Kritisch:", .en = "Is Critical:", .fr = "Critique :",
          .ru = "Критическое:", .vi = "Bắt buộc:", .zh = "是否关键：")

QString LiveUpdatePhrases::yes()
{
    // Forwards to the common wording, so a change of this word is made in CommonPhrases and shows
    // here at the next call. The result is returned by value, unlike that of the getters made by
    // the macro, so the caller holds its own QString whatever CommonPhrases hands back.
    return CommonPhrases::yes();
}

// Pairs with yes, and both take their word from the same source, so the two stay alike in style.
// Giving this one an OC_PHRASE entry instead would also mean changing its declaration to return
// const QString&, as the other entries have it.
QString LiveUpdatePhrases::no()
{
    return CommonPhrases::no();
}

// This label and the next are quoted word for word in other entries: toSetupNewVersion names
// downloadAndInstall in bold, and invalidChecksum names tryDownloadAgain in quotes, in all six
// languages. Nothing in the code ties the copies together, so a new wording has to be made in both
// places, language by language. If only the German label became "Jetzt installieren", the German
// text would still send the user to "Herunterladen und installieren", a button that is no longer
// there. continueButton and readyWhenContinue further down are bound in the same way.
OC_PHRASE(LiveUpdatePhrases, downloadAndInstall, .de = "Herunterladen und installieren", .en = "Download and Install",
          .fr = "Télécharger et installer", .ru = "Загрузить и установить", .vi = "Tải xuống và cài đặt", .zh = "下载并安装")
OC_PHRASE(LiveUpdatePhrases, tryDownloadAgain, .de = "Download erneut versuchen", .en = "Try Download Again",
          .fr = "Réessayer le téléchargement", .ru = "Повторить загрузку", .vi = "Thử tải lại", .zh = "重新尝试下载")

QString LiveUpdatePhrases::cancel()
{
    // UpdateIsReadyToInstallDialog reads this once, while it is being built, so a window that is
    // already open keeps the word it started with.
    return CommonPhrases::cancel();
}

// Entries that hold <b> or <br>, such as invalidChecksum and readyWhenContinue, need a label that
// shows rich text, and a value joined to such a text has to be HTML-escaped first.
// readyWindowTitle goes into a window title, which is plain text, and takes its value unescaped.
// cannotRetrievePrefix and cannotRetrieveSuffix bring their own spaces where the language needs
// them: around the name "Console" they give "Error: Cannot retrieve Console update from server."
// in English and "Fehler: Das Update der Console kann nicht vom Server abgerufen werden." in
// German, so the joining code must add none.
OC_PHRASE(LiveUpdatePhrases, retrievingChecksum,
          .de = "Die Setup-Datei ist teilweise heruntergeladen. Prüfsumme wird vom Live-Update-Server abgerufen...",
          .en = "Setup file is partially downloaded. Retrieving checksum from live update server...",
          .fr = "Le fichier d'installation est partiellement téléchargé. Récupération de la somme de contrôle depuis le serveur de mise à jour...",
          .ru = "Файл установки загружен частично. Получение контрольной суммы с сервера обновлений...",
          .vi = "Tệp cài đặt mới được tải xuống một phần. Đang lấy tổng kiểm tra từ máy chủ cập nhật...",
          .zh = "安装文件仅下载了一部分。正在从更新服务器获取校验和...")
OC_PHRASE(LiveUpdatePhrases, checksumOk,
          .de = "Die Prüfsumme ist korrekt. Die Setup-Datei wird ab der Unterbrechung heruntergeladen.",
          .en = "Checksum is ok. Setup file will be downloaded form point of interruption.",
          .fr = "La somme de contrôle est correcte. Le fichier d'installation sera téléchargé à partir du point d'interruption.",
          .ru = "Контрольная сумма верна. Файл установки будет загружен с места прерывания.",
          .vi = "Tổng kiểm tra hợp lệ. Tệp cài đặt sẽ được tải tiếp từ điểm bị gián đoạn.",
          .zh = "校验和正确。将从中断处继续下载安装文件。")
OC_PHRASE(LiveUpdatePhrases, checksumIncorrect,
          .de = "Die Prüfsumme ist falsch. Die Setup-Datei wird von Anfang an heruntergeladen.",
          .en = "Checksum is incorrect. Setup file will be downloaded form the beginning.",
          .fr = "La somme de contrôle est incorrecte. Le fichier d'installation sera téléchargé depuis le début.",
          .ru = "Контрольная сумма неверна. Файл установки будет загружен с самого начала.",
          .vi = "Tổng kiểm tra không đúng. Tệp cài đặt sẽ được tải lại từ đầu.", .zh = "校验和不正确。将从头开始下载安装文件。")
OC_PHRASE(LiveUpdatePhrases, cannotRemoveCorrupted, .de = "Die beschädigte Setup-Datei kann nicht entfernt werden: \"",
          .en = "Cannot remove corrupted setup file: \"",
          .fr = "Impossible de supprimer le fichier d'installation corrompu : \"",
          .ru = "Не удаётся удалить повреждённый файл установки: \"", .vi = "Không thể xóa tệp cài đặt bị hỏng: \"",
          .zh = "无法删除已损坏的安装文件：\"")
OC_PHRASE(LiveUpdatePhrases, cannotCalculateChecksum,
          .de = "Die Prüfsumme der Setup-Datei kann wegen E/A-Problemen nicht berechnet werden.",
          .en = "Cannot calculate setup file checksum because of I/O problems.",
          .fr = "Impossible de calculer la somme de contrôle du fichier d'installation en raison de problèmes d'E/S.",
          .ru = "Не удаётся вычислить контрольную сумму файла установки из-за ошибок ввода-вывода.",
          .vi = "Không thể tính tổng kiểm tra của tệp cài đặt do lỗi vào/ra.", .zh = "由于 I/O 问题，无法计算安装文件的校验和。")
OC_PHRASE(LiveUpdatePhrases, downloadFinished,
          .de = "Download erfolgreich abgeschlossen. Die Updates können installiert werden.",
          .en = "Download successfully finished. Updates are ready to install.",
          .fr = "Téléchargement terminé avec succès. Les mises à jour sont prêtes à être installées.",
          .ru = "Загрузка успешно завершена. Обновления готовы к установке.",
          .vi = "Đã tải xuống thành công. Các bản cập nhật đã sẵn sàng để cài đặt.", .zh = "下载成功完成。更新已可安装。")
OC_PHRASE(LiveUpdatePhrases, invalidChecksum,
          .de = "Beim Download ist ein Fehler aufgetreten: ungültige Prüfsumme der Setup-Datei.<br>Klicken Sie auf \"Download erneut versuchen\", um den Download fortzusetzen.",
          .en = "An error was encountered during download: invalid setup file checksum.<br>Click \"Try Download Again\" to resume download.",
          .fr = "Une erreur s'est produite pendant le téléchargement : somme de contrôle du fichier d'installation invalide.<br>Cliquez sur \"Réessayer le téléchargement\" pour reprendre le téléchargement.",
          .ru = "Во время загрузки произошла ошибка: неверная контрольная сумма файла установки.<br>Нажмите \"Повторить загрузку\", чтобы продолжить загрузку.",
          .vi = "Đã xảy ra lỗi trong khi tải xuống: tổng kiểm tra của tệp cài đặt không hợp lệ.<br>Nhấn \"Thử tải lại\" để tiếp tục tải xuống.",
          .zh = "下载过程中出错：安装文件的校验和无效。<br>点击\"重新尝试下载\"以继续下载。")
OC_PHRASE(LiveUpdatePhrases, refusedFileName,
          .de = "Der angebotene Dateiname \"%1\" ist nicht erlaubt. Es wurde nichts heruntergeladen.",
          .en = "The offered file name \"%1\" is not allowed. Nothing was downloaded.",
          .fr = "Le nom de fichier proposé \"%1\" n'est pas autorisé. Rien n'a été téléchargé.",
          .ru = "Предложенное имя файла \"%1\" недопустимо. Ничего не загружено.",
          .vi = "Tên tệp được đề xuất \"%1\" không được phép. Không có gì được tải xuống.",
          .zh = "提供的文件名 \"%1\" 不被允许。未下载任何内容。")
OC_PHRASE(LiveUpdatePhrases, refusedSize,
          .de = "Die angebotene Dateigröße von %1 Bytes ist nicht erlaubt. Es wurde nichts heruntergeladen.",
          .en = "The offered file size of %1 bytes is not allowed. Nothing was downloaded.",
          .fr = "La taille de fichier proposée de %1 octets n'est pas autorisée. Rien n'a été téléchargé.",
          .ru = "Предложенный размер файла (%1 байт) недопустим. Ничего не загружено.",
          .vi = "Kích thước tệp được đề xuất %1 byte không được phép. Không có gì được tải xuống.",
          .zh = "提供的文件大小 %1 字节不被允许。未下载任何内容。")
OC_PHRASE(LiveUpdatePhrases, noSetupFolder,
          .de = "Der private Ordner \"%1\" für die Setup-Datei kann nicht vorbereitet werden.",
          .en = "Cannot prepare the private folder \"%1\" for the setup file.",
          .fr = "Impossible de préparer le dossier privé \"%1\" pour le fichier d'installation.",
          .ru = "Не удаётся подготовить личную папку \"%1\" для файла установки.",
          .vi = "Không thể chuẩn bị thư mục riêng \"%1\" cho tệp cài đặt.", .zh = "无法为安装文件准备私有文件夹 \"%1\"。")
OC_PHRASE(LiveUpdatePhrases, readyWindowTitle, .de = "Neue %1 ist bereit zur Installation",
          .en = "New %1 is Ready to Install", .fr = "La nouvelle version de %1 est prête à être installée",
          .ru = "Новая версия %1 готова к установке", .vi = "%1 mới đã sẵn sàng để cài đặt", .zh = "新版 %1 已可安装")
OC_PHRASE(LiveUpdatePhrases, readyDownloaded,
          .de = "Die %1 Version %2 wurde erfolgreich heruntergeladen und ist bereit zur Installation.",
          .en = "The %1 version %2 downloaded successfully and ready to install.",
          .fr = "%1 version %2 a été téléchargé avec succès et est prêt à être installé.",
          .ru = "%1 версии %2 успешно загружена и готова к установке.",
          .vi = "%1 phiên bản %2 đã được tải xuống thành công và sẵn sàng để cài đặt.", .zh = "%1 版本 %2 已成功下载，可以安装。")
OC_PHRASE(LiveUpdatePhrases, readyWhenContinue,
          .de = "Wenn Sie auf <b>Weiter</b> klicken, wird die laufende Operator-Konsole geschlossen und die neue Operator-Konsole installiert.",
          .en = "When you click <b>Continue</b> button the currently running operator console will be closed and new operator console installed.",
          .fr = "Lorsque vous cliquez sur le bouton <b>Continuer</b>, la console opérateur en cours d'exécution sera fermée et la nouvelle console opérateur sera installée.",
          .ru = "После нажатия кнопки <b>Продолжить</b> запущенная консоль оператора будет закрыта и будет установлена новая консоль оператора.",
          .vi = "Khi bạn nhấn nút <b>Tiếp tục</b>, bảng điều khiển nhân viên đang chạy sẽ được đóng và bảng điều khiển nhân viên mới sẽ được cài đặt.",
          .zh = "点击<b>继续</b>按钮后，当前运行的操作员控制台将被关闭，并安装新的操作员控制台。")
OC_PHRASE(LiveUpdatePhrases, readyCloseOthers,
          .de = "Wenn auf diesem Computer weitere Operator-Konsolen laufen, schließen Sie diese bitte, bevor Sie fortfahren.",
          .en = "If you have other operator consoles running on this computer please close them before continue.",
          .fr = "Si d'autres consoles opérateur sont en cours d'exécution sur cet ordinateur, veuillez les fermer avant de continuer.",
          .ru = "Если на этом компьютере запущены другие консоли оператора, закройте их, прежде чем продолжить.",
          .vi = "Nếu có các bảng điều khiển nhân viên khác đang chạy trên máy tính này, vui lòng đóng chúng trước khi tiếp tục.",
          .zh = "如果此计算机上还运行着其他操作员控制台，请在继续之前将其关闭。")
OC_PHRASE(LiveUpdatePhrases, continueButton, .de = "Weiter", .en = "Continue", .fr = "Continuer", .ru = "Продолжить",
          .vi = "Tiếp tục", .zh = "继续")
OC_PHRASE(LiveUpdatePhrases, cannotRetrievePrefix, .de = "Fehler: Das Update der ", .en = "Error: Cannot retrieve ",
          .fr = "Erreur : impossible de récupérer la mise à jour de ", .ru = "Ошибка: не удаётся получить обновление ",
          .vi = "Lỗi: Không thể lấy bản cập nhật ", .zh = "错误：无法从服务器获取 ")
OC_PHRASE(LiveUpdatePhrases, cannotRetrieveSuffix, .de = " kann nicht vom Server abgerufen werden.",
          .en = " update from server.", .fr = " depuis le serveur.", .ru = " с сервера.", .vi = " từ máy chủ.",
          .zh = " 的更新。")
OC_PHRASE(LiveUpdatePhrases, upToDateTitle, .de = "Ihre %1 ist auf dem neuesten Stand", .en = "Your %1 is up to date",
          .fr = "Votre %1 est à jour", .ru = "У вас установлена последняя версия %1",
          .vi = "%1 của bạn đã là phiên bản mới nhất", .zh = "您的 %1 已是最新版本")
OC_PHRASE(LiveUpdatePhrases, platformLabel, .de = ", Plattform: ", .en = ", Platform: ", .fr = ", plateforme : ",
          .ru = ", платформа: ", .vi = ", nền tảng: ", .zh = "，平台：")
OC_PHRASE(LiveUpdatePhrases, moreInformation,
          .de = "Weitere Informationen finden Sie auf der %1Download-Seite%2 unserer Website.",
          .en = "For more information please visit the %1download page%2 on our website.",
          .fr = "Pour plus d'informations, consultez la %1page de téléchargement%2 de notre site web.",
          .ru = "Подробнее см. на %1странице загрузки%2 нашего сайта.",
          .vi = "Để biết thêm thông tin, vui lòng truy cập %1trang tải xuống%2 trên trang web của chúng tôi.",
          .zh = "欲了解更多信息，请访问我们网站上的%1下载页面%2。")
OC_PHRASE(LiveUpdatePhrases, cannotStartInstaller, .de = "Das Setup-Programm \"%1\" kann nicht gestartet werden: %2",
          .en = "Cannot start the setup program \"%1\": %2",
          .fr = "Impossible de démarrer le programme d'installation \"%1\" : %2",
          .ru = "Не удаётся запустить программу установки \"%1\": %2",
          .vi = "Không thể khởi chạy chương trình cài đặt \"%1\": %2", .zh = "无法启动安装程序 \"%1\"：%2")

} // namespace live_update_impl
