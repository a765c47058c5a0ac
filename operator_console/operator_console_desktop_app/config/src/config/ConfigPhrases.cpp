#include "config/ConfigPhrases.h"

#include "internationalization/Tr.h"

const QString& ConfigPhrases::cannotCreateTempDirectory()
{
    static const Tr tr({
        {Tr::German, "Temporäres Verzeichnis kann nicht erstellt werden"},
        {Tr::English, "Cannot create temp directory"},
        {Tr::French, "Impossible de créer le répertoire temporaire"},
        {Tr::Russian, "Не удаётся создать временный каталог"},
        {Tr::Vietnamese, "Không thể tạo thư mục tạm"},
        {Tr::Chinese, "无法创建临时目录"},
    });
    return tr.text();
}

const QString& ConfigPhrases::criticalProblemApplicationWillBeTerminated()
{
    static const Tr tr({
        {Tr::German, "Dies ist ein kritisches Problem. Die Anwendung wird beendet."},
        {Tr::English, "This is critical problem. Application will be terminated."},
        {Tr::French, "Il s'agit d'un problème critique. L'application va être fermée."},
        {Tr::Russian, "Это критическая проблема. Приложение будет закрыто."},
        {Tr::Vietnamese, "Đây là sự cố nghiêm trọng. Ứng dụng sẽ bị đóng."},
        {Tr::Chinese, "这是一个严重问题。应用程序将被终止。"},
    });
    return tr.text();
}

const QString& ConfigPhrases::soundDirectoryNotFound()
{
    static const Tr tr({
        {Tr::German, "Soundverzeichnis nicht gefunden"},
        {Tr::English, "Sound directory not found"},
        {Tr::French, "Répertoire des sons introuvable"},
        {Tr::Russian, "Каталог звуков не найден"},
        {Tr::Vietnamese, "Không tìm thấy thư mục âm thanh"},
        {Tr::Chinese, "未找到声音目录"},
    });
    return tr.text();
}

const QString& ConfigPhrases::soundDirectoryNotFoundDetails()
{
    static const Tr tr({
        {Tr::German, "Das Soundverzeichnis „%1“ wurde nicht gefunden. Töne sind nicht verfügbar."},
        {Tr::English, "The sound directory \"%1\" not found. Sounds will not be available."},
        {Tr::French, "Le répertoire des sons « %1 » est introuvable. Les sons ne seront pas disponibles."},
        {Tr::Russian, "Каталог звуков «%1» не найден. Звуки будут недоступны."},
        {Tr::Vietnamese, "Không tìm thấy thư mục âm thanh \"%1\". Âm thanh sẽ không khả dụng."},
        {Tr::Chinese, "未找到声音目录“%1”。声音将不可用。"},
    });
    return tr.text();
}

const QString& ConfigPhrases::reinstallingMayFixThisProblem()
{
    static const Tr tr({
        {Tr::German, "Eine Neuinstallation der Anwendung kann dieses Problem beheben."},
        {Tr::English, "Reinstalling this application may fix this problem."},
        {Tr::French, "Réinstaller cette application peut résoudre ce problème."},
        {Tr::Russian, "Переустановка приложения может устранить эту проблему."},
        {Tr::Vietnamese, "Cài đặt lại ứng dụng này có thể khắc phục sự cố."},
        {Tr::Chinese, "重新安装此应用程序可能会解决此问题。"},
    });
    return tr.text();
}

const QString& ConfigPhrases::visitorCall()
{
    static const Tr tr({
        {Tr::German, "Besucheranruf"},
        {Tr::English, "Visitor call"},
        {Tr::French, "Appel de visiteur"},
        {Tr::Russian, "Вызов посетителя"},
        {Tr::Vietnamese, "Cuộc gọi của khách truy cập"},
        {Tr::Chinese, "访客呼叫"},
    });
    return tr.text();
}

const QString& ConfigPhrases::operatorToOperatorCall()
{
    static const Tr tr({
        {Tr::German, "Anruf von Operator zu Operator"},
        {Tr::English, "Operator To Operator call"},
        {Tr::French, "Appel d'opérateur à opérateur"},
        {Tr::Russian, "Вызов от оператора оператору"},
        {Tr::Vietnamese, "Cuộc gọi giữa các nhân viên hỗ trợ"},
        {Tr::Chinese, "操作员之间的呼叫"},
    });
    return tr.text();
}

const QString& ConfigPhrases::userMessage()
{
    static const Tr tr({
        {Tr::German, "Benutzernachricht"},
        {Tr::English, "User message"},
        {Tr::French, "Message de l'utilisateur"},
        {Tr::Russian, "Сообщение пользователя"},
        {Tr::Vietnamese, "Tin nhắn người dùng"},
        {Tr::Chinese, "用户消息"},
    });
    return tr.text();
}

const QString& ConfigPhrases::systemMessage()
{
    static const Tr tr({
        {Tr::German, "Systemnachricht"},
        {Tr::English, "System message"},
        {Tr::French, "Message système"},
        {Tr::Russian, "Системное сообщение"},
        {Tr::Vietnamese, "Tin nhắn hệ thống"},
        {Tr::Chinese, "系统消息"},
    });
    return tr.text();
}

const QString& ConfigPhrases::newVisitorEnteredTheSite()
{
    static const Tr tr({
        {Tr::German, "Neuer Besucher auf der Website"},
        {Tr::English, "New Visitor entered the site"},
        {Tr::French, "Un nouveau visiteur est arrivé sur le site"},
        {Tr::Russian, "Новый посетитель на сайте"},
        {Tr::Vietnamese, "Khách truy cập mới vào trang web"},
        {Tr::Chinese, "新访客进入网站"},
    });
    return tr.text();
}

const QString& ConfigPhrases::operatorComesOnline()
{
    static const Tr tr({
        {Tr::German, "Operator ist online"},
        {Tr::English, "Operator comes Online"},
        {Tr::French, "Un opérateur se connecte"},
        {Tr::Russian, "Оператор в сети"},
        {Tr::Vietnamese, "Nhân viên hỗ trợ trực tuyến"},
        {Tr::Chinese, "操作员上线"},
    });
    return tr.text();
}

const QString& ConfigPhrases::operatorGoesOffline()
{
    static const Tr tr({
        {Tr::German, "Operator geht offline"},
        {Tr::English, "Operator goes Offline"},
        {Tr::French, "Un opérateur se déconnecte"},
        {Tr::Russian, "Оператор вышел из сети"},
        {Tr::Vietnamese, "Nhân viên hỗ trợ ngoại tuyến"},
        {Tr::Chinese, "操作员下线"},
    });
    return tr.text();
}

const QString& ConfigPhrases::operatorGoesAway()
{
    static const Tr tr({
        {Tr::German, "Operator ist abwesend"},
        {Tr::English, "Operator goes Away"},
        {Tr::French, "Un opérateur s'absente"},
        {Tr::Russian, "Оператор отошёл"},
        {Tr::Vietnamese, "Nhân viên hỗ trợ vắng mặt"},
        {Tr::Chinese, "操作员离开"},
    });
    return tr.text();
}
