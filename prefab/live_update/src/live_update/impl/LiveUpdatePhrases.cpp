#include "live_update/impl/LiveUpdatePhrases.h"

#include "internationalization/CommonPhrases.h"
#include "internationalization/Tr.h"

namespace live_update_impl {

QString LiveUpdatePhrases::startingDownload()
{
    static const Tr tr({
        {Tr::German, "Download der Setup-Datei \"%1\"  in das Home-Verzeichnis des Benutzers wird gestartet..."},
        {Tr::English, "Starting download of \"%1\"  setup file to the user home directory..."},
        {Tr::French, "Démarrage du téléchargement du fichier d'installation \"%1\"  dans le répertoire personnel de l'utilisateur..."},
        {Tr::Russian, "Начинается загрузка файла установки \"%1\"  в домашний каталог пользователя..."},
        {Tr::Vietnamese, "Đang bắt đầu tải tệp cài đặt \"%1\"  về thư mục chính của người dùng..."},
        {Tr::Chinese, "正在开始将安装文件 \"%1\"  下载到用户主目录..."},
    });
    return tr.text();
}

QString LiveUpdatePhrases::openingForWriting()
{
    static const Tr tr({
        {Tr::German, "\"%1\" wird zum Schreiben geöffnet..."},
        {Tr::English, "Opening \"%1\" for writing..."},
        {Tr::French, "Ouverture de \"%1\" en écriture..."},
        {Tr::Russian, "Открытие \"%1\" для записи..."},
        {Tr::Vietnamese, "Đang mở \"%1\" để ghi..."},
        {Tr::Chinese, "正在以写入方式打开 \"%1\"..."},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotOpenForWriting()
{
    static const Tr tr({
        {Tr::German, "Die Datei \"%1\" kann nicht zum Schreiben geöffnet werden. Bitte prüfen Sie, ob der Setup-Assistent bereits läuft."},
        {Tr::English, "Cannot open file \"%1\" file for writing. Please check if Setup Wizard is already running."},
        {Tr::French, "Impossible d'ouvrir le fichier \"%1\" en écriture. Veuillez vérifier si l'assistant d'installation est déjà en cours d'exécution."},
        {Tr::Russian, "Не удаётся открыть файл \"%1\" для записи. Проверьте, не запущен ли уже мастер установки."},
        {Tr::Vietnamese, "Không thể mở tệp \"%1\" để ghi. Vui lòng kiểm tra xem Trình hướng dẫn cài đặt có đang chạy không."},
        {Tr::Chinese, "无法以写入方式打开文件 \"%1\"。请检查安装向导是否已在运行。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::startDownloadingFromOffset()
{
    static const Tr tr({
        {Tr::German, "Download von \"%1\" ab Position \"%2\" wird gestartet..."},
        {Tr::English, "Start downloading of \"%1\" from \"%2\" offset..."},
        {Tr::French, "Démarrage du téléchargement de \"%1\" à partir de la position \"%2\"..."},
        {Tr::Russian, "Начинается загрузка \"%1\" с позиции \"%2\"..."},
        {Tr::Vietnamese, "Bắt đầu tải \"%1\" từ vị trí \"%2\"..."},
        {Tr::Chinese, "开始从位置 \"%2\" 下载 \"%1\"..."},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotWrite()
{
    static const Tr tr({
        {Tr::German, "Daten können nicht in die Datei \"%1\" geschrieben werden."},
        {Tr::English, "Cannot write data into the file \"%1\"."},
        {Tr::French, "Impossible d'écrire des données dans le fichier \"%1\"."},
        {Tr::Russian, "Не удаётся записать данные в файл \"%1\"."},
        {Tr::Vietnamese, "Không thể ghi dữ liệu vào tệp \"%1\"."},
        {Tr::Chinese, "无法将数据写入文件 \"%1\"。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::downloadCompleteVerifying()
{
    static const Tr tr({
        {Tr::German, "Download abgeschlossen. Prüfsumme wird überprüft..."},
        {Tr::English, "Download complete. Verifying checksum..."},
        {Tr::French, "Téléchargement terminé. Vérification de la somme de contrôle..."},
        {Tr::Russian, "Загрузка завершена. Проверка контрольной суммы..."},
        {Tr::Vietnamese, "Đã tải xong. Đang kiểm tra tổng kiểm tra..."},
        {Tr::Chinese, "下载完成。正在验证校验和..."},
    });
    return tr.text();
}

QString LiveUpdatePhrases::downloadProgress()
{
    static const Tr tr({
        {Tr::German, "Download in das Home-Verzeichnis des Benutzers (\"%1\" von \"%2\" kopiert)"},
        {Tr::English, "Download to the user home directory (\"%1\" of \"%2\" copied)"},
        {Tr::French, "Téléchargement dans le répertoire personnel de l'utilisateur (\"%1\" sur \"%2\" copiés)"},
        {Tr::Russian, "Загрузка в домашний каталог пользователя (скопировано \"%1\" из \"%2\")"},
        {Tr::Vietnamese, "Đang tải về thư mục chính của người dùng (đã sao chép \"%1\" trên \"%2\")"},
        {Tr::Chinese, "正在下载到用户主目录（已复制 \"%1\"，共 \"%2\"）"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::networkOrOtherError()
{
    static const Tr tr({
        {Tr::German, "Beim Download ist ein Netzwerk- oder anderer Fehler aufgetreten."},
        {Tr::English, "Network or other error encountered during download."},
        {Tr::French, "Une erreur réseau ou autre s'est produite pendant le téléchargement."},
        {Tr::Russian, "Во время загрузки произошла сетевая или иная ошибка."},
        {Tr::Vietnamese, "Đã xảy ra lỗi mạng hoặc lỗi khác trong khi tải xuống."},
        {Tr::Chinese, "下载过程中发生网络错误或其他错误。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::updateWindowTitleSuffix()
{
    static const Tr tr({
        {Tr::German, "Update"},
        {Tr::English, "Update"},
        {Tr::French, "Mise à jour"},
        {Tr::Russian, "Обновление"},
        {Tr::Vietnamese, "Cập nhật"},
        {Tr::Chinese, "更新"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::newVersionAvailable()
{
    static const Tr tr({
        {Tr::German, "Die neue Version %1 der %2 steht über unser Auto-Update-System zum Download bereit"},
        {Tr::English, "New version %1 of the %2 is available for download with our Auto Update system"},
        {Tr::French, "La nouvelle version %1 de %2 est disponible au téléchargement via notre système de mise à jour automatique"},
        {Tr::Russian, "Новая версия %1 программы %2 доступна для загрузки через нашу систему автоматического обновления"},
        {Tr::Vietnamese, "Phiên bản mới %1 của %2 đã sẵn sàng để tải xuống qua hệ thống Tự động cập nhật của chúng tôi"},
        {Tr::Chinese, "%2 的新版本 %1 已可通过我们的自动更新系统下载"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::criticalChanges()
{
    static const Tr tr({
        {Tr::German, "Um die Qualität des Dienstes zu verbessern, haben wir einige Änderungen an unseren Servern vorgenommen."},
        {Tr::English, "In order to improve quality of the service we have made some changes to our servers."},
        {Tr::French, "Afin d'améliorer la qualité du service, nous avons apporté des modifications à nos serveurs."},
        {Tr::Russian, "Чтобы улучшить качество обслуживания, мы внесли изменения в наши серверы."},
        {Tr::Vietnamese, "Để nâng cao chất lượng dịch vụ, chúng tôi đã thực hiện một số thay đổi trên máy chủ của mình."},
        {Tr::Chinese, "为了提高服务质量，我们对服务器进行了一些更改。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::criticalNotCompatible()
{
    static const Tr tr({
        {Tr::German, " Diese Änderungen sind nicht mit der auf Ihrem Computer installierten %1 Version %2 kompatibel."},
        {Tr::English, " These changes are not compatible with %1 version %2 currently installed on your computer."},
        {Tr::French, " Ces modifications ne sont pas compatibles avec %1 version %2 actuellement installée sur votre ordinateur."},
        {Tr::Russian, " Эти изменения несовместимы с установленной на вашем компьютере программой %1 версии %2."},
        {Tr::Vietnamese, " Những thay đổi này không tương thích với %1 phiên bản %2 hiện được cài đặt trên máy tính của bạn."},
        {Tr::Chinese, " 这些更改与您计算机上当前安装的 %1 版本 %2 不兼容。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::whatsNew()
{
    static const Tr tr({
        {Tr::German, "Neuerungen in dieser Version"},
        {Tr::English, "What's new in this version"},
        {Tr::French, "Nouveautés de cette version"},
        {Tr::Russian, "Что нового в этой версии"},
        {Tr::Vietnamese, "Có gì mới trong phiên bản này"},
        {Tr::Chinese, "此版本的新功能"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::toSetupNewVersion()
{
    static const Tr tr({
        {Tr::German, "Um die neue Version der %1 einzurichten, klicken Sie unten auf <b>Herunterladen und installieren</b>."},
        {Tr::English, "To setup new version of %1 click the <b>Download and Install</b> button below."},
        {Tr::French, "Pour installer la nouvelle version de %1, cliquez sur le bouton <b>Télécharger et installer</b> ci-dessous."},
        {Tr::Russian, "Чтобы установить новую версию %1, нажмите кнопку <b>Загрузить и установить</b> ниже."},
        {Tr::Vietnamese, "Để cài đặt phiên bản mới của %1, hãy nhấn nút <b>Tải xuống và cài đặt</b> bên dưới."},
        {Tr::Chinese, "要安装 %1 的新版本，请点击下方的<b>下载并安装</b>按钮。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::youCanAlso()
{
    static const Tr tr({
        {Tr::German, "Sie können sie auch"},
        {Tr::English, "You can also"},
        {Tr::French, "Vous pouvez également"},
        {Tr::Russian, "Вы также можете"},
        {Tr::Vietnamese, "Bạn cũng có thể"},
        {Tr::Chinese, "您也可以"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::downloadManually()
{
    static const Tr tr({
        {Tr::German, "manuell von unserem Live-Update-Server herunterladen"},
        {Tr::English, "download it manually from our live update server"},
        {Tr::French, "la télécharger manuellement depuis notre serveur de mise à jour"},
        {Tr::Russian, "скачать её вручную с нашего сервера обновлений"},
        {Tr::Vietnamese, "tải xuống thủ công từ máy chủ cập nhật của chúng tôi"},
        {Tr::Chinese, "从我们的更新服务器手动下载"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::updateInformation()
{
    static const Tr tr({
        {Tr::German, "Update-Informationen:"},
        {Tr::English, "Update Information:"},
        {Tr::French, "Informations sur la mise à jour :"},
        {Tr::Russian, "Сведения об обновлении:"},
        {Tr::Vietnamese, "Thông tin cập nhật:"},
        {Tr::Chinese, "更新信息："},
    });
    return tr.text();
}

QString LiveUpdatePhrases::versionLabel()
{
    static const Tr tr({
        {Tr::German, "Version:"},
        {Tr::English, "Version:"},
        {Tr::French, "Version :"},
        {Tr::Russian, "Версия:"},
        {Tr::Vietnamese, "Phiên bản:"},
        {Tr::Chinese, "版本："},
    });
    return tr.text();
}

QString LiveUpdatePhrases::fileNameLabel()
{
    static const Tr tr({
        {Tr::German, "Dateiname:"},
        {Tr::English, "File Name:"},
        {Tr::French, "Nom du fichier :"},
        {Tr::Russian, "Имя файла:"},
        {Tr::Vietnamese, "Tên tệp:"},
        {Tr::Chinese, "文件名："},
    });
    return tr.text();
}

QString LiveUpdatePhrases::isCriticalLabel()
{
    static const Tr tr({
        {Tr::German, "Kritisch:"},
        {Tr::English, "Is Critical:"},
        {Tr::French, "Critique :"},
        {Tr::Russian, "Критическое:"},
        {Tr::Vietnamese, "Bắt buộc:"},
        {Tr::Chinese, "是否关键："},
    });
    return tr.text();
}

QString LiveUpdatePhrases::yes()
{
    return CommonPhrases::yes();
}

QString LiveUpdatePhrases::no()
{
    return CommonPhrases::no();
}

QString LiveUpdatePhrases::downloadAndInstall()
{
    static const Tr tr({
        {Tr::German, "Herunterladen und installieren"},
        {Tr::English, "Download and Install"},
        {Tr::French, "Télécharger et installer"},
        {Tr::Russian, "Загрузить и установить"},
        {Tr::Vietnamese, "Tải xuống và cài đặt"},
        {Tr::Chinese, "下载并安装"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::tryDownloadAgain()
{
    static const Tr tr({
        {Tr::German, "Download erneut versuchen"},
        {Tr::English, "Try Download Again"},
        {Tr::French, "Réessayer le téléchargement"},
        {Tr::Russian, "Повторить загрузку"},
        {Tr::Vietnamese, "Thử tải lại"},
        {Tr::Chinese, "重新尝试下载"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cancel()
{
    return CommonPhrases::cancel();
}

QString LiveUpdatePhrases::retrievingChecksum()
{
    static const Tr tr({
        {Tr::German, "Die Setup-Datei ist teilweise heruntergeladen. Prüfsumme wird vom Live-Update-Server abgerufen..."},
        {Tr::English, "Setup file is partially downloaded. Retrieving checksum from live update server..."},
        {Tr::French, "Le fichier d'installation est partiellement téléchargé. Récupération de la somme de contrôle depuis le serveur de mise à jour..."},
        {Tr::Russian, "Файл установки загружен частично. Получение контрольной суммы с сервера обновлений..."},
        {Tr::Vietnamese, "Tệp cài đặt mới được tải xuống một phần. Đang lấy tổng kiểm tra từ máy chủ cập nhật..."},
        {Tr::Chinese, "安装文件仅下载了一部分。正在从更新服务器获取校验和..."},
    });
    return tr.text();
}

QString LiveUpdatePhrases::checksumOk()
{
    static const Tr tr({
        {Tr::German, "Die Prüfsumme ist korrekt. Die Setup-Datei wird ab der Unterbrechung heruntergeladen."},
        {Tr::English, "Checksum is ok. Setup file will be downloaded form point of interruption."},
        {Tr::French, "La somme de contrôle est correcte. Le fichier d'installation sera téléchargé à partir du point d'interruption."},
        {Tr::Russian, "Контрольная сумма верна. Файл установки будет загружен с места прерывания."},
        {Tr::Vietnamese, "Tổng kiểm tra hợp lệ. Tệp cài đặt sẽ được tải tiếp từ điểm bị gián đoạn."},
        {Tr::Chinese, "校验和正确。将从中断处继续下载安装文件。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::checksumIncorrect()
{
    static const Tr tr({
        {Tr::German, "Die Prüfsumme ist falsch. Die Setup-Datei wird von Anfang an heruntergeladen."},
        {Tr::English, "Checksum is incorrect. Setup file will be downloaded form the beginning."},
        {Tr::French, "La somme de contrôle est incorrecte. Le fichier d'installation sera téléchargé depuis le début."},
        {Tr::Russian, "Контрольная сумма неверна. Файл установки будет загружен с самого начала."},
        {Tr::Vietnamese, "Tổng kiểm tra không đúng. Tệp cài đặt sẽ được tải lại từ đầu."},
        {Tr::Chinese, "校验和不正确。将从头开始下载安装文件。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotRemoveCorrupted()
{
    static const Tr tr({
        {Tr::German, "Die beschädigte Setup-Datei kann nicht entfernt werden: \""},
        {Tr::English, "Cannot remove corrupted setup file: \""},
        {Tr::French, "Impossible de supprimer le fichier d'installation corrompu : \""},
        {Tr::Russian, "Не удаётся удалить повреждённый файл установки: \""},
        {Tr::Vietnamese, "Không thể xóa tệp cài đặt bị hỏng: \""},
        {Tr::Chinese, "无法删除已损坏的安装文件：\""},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotCalculateChecksum()
{
    static const Tr tr({
        {Tr::German, "Die Prüfsumme der Setup-Datei kann wegen E/A-Problemen nicht berechnet werden."},
        {Tr::English, "Cannot calculate setup file checksum because of I/O problems."},
        {Tr::French, "Impossible de calculer la somme de contrôle du fichier d'installation en raison de problèmes d'E/S."},
        {Tr::Russian, "Не удаётся вычислить контрольную сумму файла установки из-за ошибок ввода-вывода."},
        {Tr::Vietnamese, "Không thể tính tổng kiểm tra của tệp cài đặt do lỗi vào/ra."},
        {Tr::Chinese, "由于 I/O 问题，无法计算安装文件的校验和。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::downloadFinished()
{
    static const Tr tr({
        {Tr::German, "Download erfolgreich abgeschlossen. Die Updates können installiert werden."},
        {Tr::English, "Download successfully finished. Updates are ready to install."},
        {Tr::French, "Téléchargement terminé avec succès. Les mises à jour sont prêtes à être installées."},
        {Tr::Russian, "Загрузка успешно завершена. Обновления готовы к установке."},
        {Tr::Vietnamese, "Đã tải xuống thành công. Các bản cập nhật đã sẵn sàng để cài đặt."},
        {Tr::Chinese, "下载成功完成。更新已可安装。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::invalidChecksum()
{
    static const Tr tr({
        {Tr::German, "Beim Download ist ein Fehler aufgetreten: ungültige Prüfsumme der Setup-Datei.<br>Klicken Sie auf \"Download erneut versuchen\", um den Download fortzusetzen."},
        {Tr::English, "An error was encountered during download: invalid setup file checksum.<br>Click \"Try Download Again\" to resume download."},
        {Tr::French, "Une erreur s'est produite pendant le téléchargement : somme de contrôle du fichier d'installation invalide.<br>Cliquez sur \"Réessayer le téléchargement\" pour reprendre le téléchargement."},
        {Tr::Russian, "Во время загрузки произошла ошибка: неверная контрольная сумма файла установки.<br>Нажмите \"Повторить загрузку\", чтобы продолжить загрузку."},
        {Tr::Vietnamese, "Đã xảy ra lỗi trong khi tải xuống: tổng kiểm tra của tệp cài đặt không hợp lệ.<br>Nhấn \"Thử tải lại\" để tiếp tục tải xuống."},
        {Tr::Chinese, "下载过程中出错：安装文件的校验和无效。<br>点击\"重新尝试下载\"以继续下载。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotVerify()
{
    static const Tr tr({
        {Tr::German, "Dieses Update kann nicht überprüft werden: Der Server hat keinen SHA-256-Hash gesendet. Bitte verwenden Sie den Link zum manuellen Download."},
        {Tr::English, "This update cannot be verified: the server sent no SHA-256 hash. Please use the manual download link."},
        {Tr::French, "Cette mise à jour ne peut pas être vérifiée : le serveur n'a envoyé aucun hachage SHA-256. Veuillez utiliser le lien de téléchargement manuel."},
        {Tr::Russian, "Это обновление невозможно проверить: сервер не передал хеш SHA-256. Воспользуйтесь ссылкой для загрузки вручную."},
        {Tr::Vietnamese, "Không thể xác minh bản cập nhật này: máy chủ không gửi mã băm SHA-256. Vui lòng dùng liên kết tải xuống thủ công."},
        {Tr::Chinese, "无法验证此更新：服务器未发送 SHA-256 哈希值。请使用手动下载链接。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::refusedFileName()
{
    static const Tr tr({
        {Tr::German, "Der angebotene Dateiname \"%1\" ist nicht erlaubt. Es wurde nichts heruntergeladen."},
        {Tr::English, "The offered file name \"%1\" is not allowed. Nothing was downloaded."},
        {Tr::French, "Le nom de fichier proposé \"%1\" n'est pas autorisé. Rien n'a été téléchargé."},
        {Tr::Russian, "Предложенное имя файла \"%1\" недопустимо. Ничего не загружено."},
        {Tr::Vietnamese, "Tên tệp được đề xuất \"%1\" không được phép. Không có gì được tải xuống."},
        {Tr::Chinese, "提供的文件名 \"%1\" 不被允许。未下载任何内容。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::refusedSize()
{
    static const Tr tr({
        {Tr::German, "Die angebotene Dateigröße von %1 Bytes ist nicht erlaubt. Es wurde nichts heruntergeladen."},
        {Tr::English, "The offered file size of %1 bytes is not allowed. Nothing was downloaded."},
        {Tr::French, "La taille de fichier proposée de %1 octets n'est pas autorisée. Rien n'a été téléchargé."},
        {Tr::Russian, "Предложенный размер файла (%1 байт) недопустим. Ничего не загружено."},
        {Tr::Vietnamese, "Kích thước tệp được đề xuất %1 byte không được phép. Không có gì được tải xuống."},
        {Tr::Chinese, "提供的文件大小 %1 字节不被允许。未下载任何内容。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::noSetupFolder()
{
    static const Tr tr({
        {Tr::German, "Der private Ordner \"%1\" für die Setup-Datei kann nicht vorbereitet werden."},
        {Tr::English, "Cannot prepare the private folder \"%1\" for the setup file."},
        {Tr::French, "Impossible de préparer le dossier privé \"%1\" pour le fichier d'installation."},
        {Tr::Russian, "Не удаётся подготовить личную папку \"%1\" для файла установки."},
        {Tr::Vietnamese, "Không thể chuẩn bị thư mục riêng \"%1\" cho tệp cài đặt."},
        {Tr::Chinese, "无法为安装文件准备私有文件夹 \"%1\"。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::readyWindowTitle()
{
    static const Tr tr({
        {Tr::German, "Neue %1 ist bereit zur Installation"},
        {Tr::English, "New %1 is Ready to Install"},
        {Tr::French, "La nouvelle version de %1 est prête à être installée"},
        {Tr::Russian, "Новая версия %1 готова к установке"},
        {Tr::Vietnamese, "%1 mới đã sẵn sàng để cài đặt"},
        {Tr::Chinese, "新版 %1 已可安装"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::readyDownloaded()
{
    static const Tr tr({
        {Tr::German, "Die %1 Version %2 wurde erfolgreich heruntergeladen und ist bereit zur Installation."},
        {Tr::English, "The %1 version %2 downloaded successfully and ready to install."},
        {Tr::French, "%1 version %2 a été téléchargé avec succès et est prêt à être installé."},
        {Tr::Russian, "%1 версии %2 успешно загружена и готова к установке."},
        {Tr::Vietnamese, "%1 phiên bản %2 đã được tải xuống thành công và sẵn sàng để cài đặt."},
        {Tr::Chinese, "%1 版本 %2 已成功下载，可以安装。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::readyWhenContinue()
{
    static const Tr tr({
        {Tr::German, "Wenn Sie auf <b>Weiter</b> klicken, wird die laufende Operator-Konsole geschlossen und die neue Operator-Konsole installiert."},
        {Tr::English, "When you click <b>Continue</b> button the currently running operator console will be closed and new operator console installed."},
        {Tr::French, "Lorsque vous cliquez sur le bouton <b>Continuer</b>, la console opérateur en cours d'exécution sera fermée et la nouvelle console opérateur sera installée."},
        {Tr::Russian, "После нажатия кнопки <b>Продолжить</b> запущенная консоль оператора будет закрыта и будет установлена новая консоль оператора."},
        {Tr::Vietnamese, "Khi bạn nhấn nút <b>Tiếp tục</b>, bảng điều khiển nhân viên đang chạy sẽ được đóng và bảng điều khiển nhân viên mới sẽ được cài đặt."},
        {Tr::Chinese, "点击<b>继续</b>按钮后，当前运行的操作员控制台将被关闭，并安装新的操作员控制台。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::readyCloseOthers()
{
    static const Tr tr({
        {Tr::German, "Wenn auf diesem Computer weitere Operator-Konsolen laufen, schließen Sie diese bitte, bevor Sie fortfahren."},
        {Tr::English, "If you have other operator consoles running on this computer please close them before continue."},
        {Tr::French, "Si d'autres consoles opérateur sont en cours d'exécution sur cet ordinateur, veuillez les fermer avant de continuer."},
        {Tr::Russian, "Если на этом компьютере запущены другие консоли оператора, закройте их, прежде чем продолжить."},
        {Tr::Vietnamese, "Nếu có các bảng điều khiển nhân viên khác đang chạy trên máy tính này, vui lòng đóng chúng trước khi tiếp tục."},
        {Tr::Chinese, "如果此计算机上还运行着其他操作员控制台，请在继续之前将其关闭。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::continueButton()
{
    static const Tr tr({
        {Tr::German, "Weiter"},
        {Tr::English, "Continue"},
        {Tr::French, "Continuer"},
        {Tr::Russian, "Продолжить"},
        {Tr::Vietnamese, "Tiếp tục"},
        {Tr::Chinese, "继续"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotRetrievePrefix()
{
    static const Tr tr({
        {Tr::German, "Fehler: Das Update der "},
        {Tr::English, "Error: Cannot retrieve "},
        {Tr::French, "Erreur : impossible de récupérer la mise à jour de "},
        {Tr::Russian, "Ошибка: не удаётся получить обновление "},
        {Tr::Vietnamese, "Lỗi: Không thể lấy bản cập nhật "},
        {Tr::Chinese, "错误：无法从服务器获取 "},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotRetrieveSuffix()
{
    static const Tr tr({
        {Tr::German, " kann nicht vom Server abgerufen werden."},
        {Tr::English, " update from server."},
        {Tr::French, " depuis le serveur."},
        {Tr::Russian, " с сервера."},
        {Tr::Vietnamese, " từ máy chủ."},
        {Tr::Chinese, " 的更新。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::upToDateTitle()
{
    static const Tr tr({
        {Tr::German, "Ihre %1 ist auf dem neuesten Stand"},
        {Tr::English, "Your %1 is up to date"},
        {Tr::French, "Votre %1 est à jour"},
        {Tr::Russian, "У вас установлена последняя версия %1"},
        {Tr::Vietnamese, "%1 của bạn đã là phiên bản mới nhất"},
        {Tr::Chinese, "您的 %1 已是最新版本"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::platformLabel()
{
    static const Tr tr({
        {Tr::German, ", Plattform: "},
        {Tr::English, ", Platform: "},
        {Tr::French, ", plateforme : "},
        {Tr::Russian, ", платформа: "},
        {Tr::Vietnamese, ", nền tảng: "},
        {Tr::Chinese, "，平台："},
    });
    return tr.text();
}

QString LiveUpdatePhrases::moreInformation()
{
    static const Tr tr({
        {Tr::German, "Weitere Informationen finden Sie auf der %1Download-Seite%2 unserer Website."},
        {Tr::English, "For more information please visit the %1download page%2 on our website."},
        {Tr::French, "Pour plus d'informations, consultez la %1page de téléchargement%2 de notre site web."},
        {Tr::Russian, "Подробнее см. на %1странице загрузки%2 нашего сайта."},
        {Tr::Vietnamese, "Để biết thêm thông tin, vui lòng truy cập %1trang tải xuống%2 trên trang web của chúng tôi."},
        {Tr::Chinese, "欲了解更多信息，请访问我们网站上的%1下载页面%2。"},
    });
    return tr.text();
}

QString LiveUpdatePhrases::cannotStartInstaller()
{
    static const Tr tr({
        {Tr::German, "Das Setup-Programm \"%1\" kann nicht gestartet werden: %2"},
        {Tr::English, "Cannot start the setup program \"%1\": %2"},
        {Tr::French, "Impossible de démarrer le programme d'installation \"%1\" : %2"},
        {Tr::Russian, "Не удаётся запустить программу установки \"%1\": %2"},
        {Tr::Vietnamese, "Không thể khởi chạy chương trình cài đặt \"%1\": %2"},
        {Tr::Chinese, "无法启动安装程序 \"%1\"：%2"},
    });
    return tr.text();
}

} // namespace live_update_impl
