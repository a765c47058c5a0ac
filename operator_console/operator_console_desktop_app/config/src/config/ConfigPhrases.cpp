/*
 * Defines the texts that ConfigPhrases declares, one OC_PHRASE entry for each declared function,
 * worded in German, English, French, Russian, Vietnamese and Chinese. Callers get a const QString
 * reference from the function named in the entry, so an entry and its declaration must be spelled
 * alike. The eight texts from visitorCall to operatorGoesAway name alarm events: EventsConfig
 * keeps pointers to those functions in its row table and calls them while a section is being
 * built, which copies the result into the records. A record therefore keeps the wording it was
 * built with, even if the display language changes later.
 */
#include "config/ConfigPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The languages are given as designated initializers, which C++20 accepts only in the order the
// fields are declared, so every entry keeps de, en, fr, ru, vi, zh; swapping two of them stops the
// build. Commas inside a text do no harm, because the preprocessor does not split macro arguments
// within string literals. A placeholder has to stand in each translation:
// soundDirectoryNotFoundDetails carries %1 in all six, and a language without it would show the
// notice without the folder's path. The quotation marks around %1 follow the language, and the
// straight ones in English and Vietnamese need a backslash.
OC_PHRASE(ConfigPhrases, cannotCreateTempDirectory, .de = "Temporäres Verzeichnis kann nicht erstellt werden",
          .en = "Cannot create temp directory", .fr = "Impossible de créer le répertoire temporaire",
          .ru = "Не удаётся создать временный каталог", .vi = "Không thể tạo thư mục tạm", .zh = "无法创建临时目录")
OC_PHRASE(ConfigPhrases, criticalProblemApplicationWillBeTerminated,
          .de = "Dies ist ein kritisches Problem. Die Anwendung wird beendet.",
          .en = "This is critical problem. Application will be terminated.",
          .fr = "Il s'agit d'un problème critique. L'application va être fermée.",
          .ru = "Это критическая проблема. Приложение будет закрыто.",
          .vi = "Đây là sự cố nghiêm trọng. Ứng dụng sẽ bị đóng.", .zh = "这是一个严重问题。应用程序将被终止。")
OC_PHRASE(ConfigPhrases, soundDirectoryNotFound, .de = "Soundverzeichnis nicht gefunden",
          .en = "Sound directory not found", .fr = "Répertoire des sons introuvable", .ru = "Каталог звуков не найден",
          .vi = "Không tìm thấy thư mục âm thanh", .zh = "未找到声音目录")
OC_PHRASE(ConfigPhrases, soundDirectoryNotFoundDetails,
          .de = "Das Soundverzeichnis „%1“ wurde nicht gefunden. Töne sind nicht verfügbar.",
          .en = "The sound directory \"%1\" not found. Sounds will not be available.",
          .fr = "Le répertoire des sons « %1 » est introuvable. Les sons ne seront pas disponibles.",
          .ru = "Каталог звуков «%1» не найден. Звуки будут недоступны.",
          .vi = "Không tìm thấy thư mục âm thanh \"%1\". Âm thanh sẽ không khả dụng.", .zh = "未找到声音目录“%1”。声音将不可用。")
OC_PHRASE(ConfigPhrases, reinstallingMayFixThisProblem,
          .de = "Eine Neuinstallation der Anwendung kann dieses Problem beheben.",
          .en = "Reinstalling this application may fix this problem.",
          .fr = "Réinstaller cette application peut résoudre ce problème.",
          .ru = "Переустановка приложения может устранить эту проблему.",
          .vi = "Cài đặt lại ứng dụng này có thể khắc phục sự cố.", .zh = "重新安装此应用程序可能会解决此问题。")
OC_PHRASE(ConfigPhrases, visitorCall, .de = "Besucheranruf", .en = "Visitor call", .fr = "Appel de visiteur",
          .ru = "Вызов посетителя", .vi = "Cuộc gọi của khách truy cập", .zh = "访客呼叫")
OC_PHRASE(ConfigPhrases, operatorToOperatorCall, .de = "Anruf von Operator zu Operator",
          .en = "Operator To Operator call", .fr = "Appel d'opérateur à opérateur",
          .ru = "Вызов от оператора оператору", .vi = "Cuộc gọi giữa các nhân viên hỗ trợ", .zh = "操作员之间的呼叫")
OC_PHRASE(ConfigPhrases, userMessage, .de = "Benutzernachricht", .en = "User message", .fr = "Message de l'utilisateur",
          .ru = "Сообщение пользователя", .vi = "Tin nhắn người dùng", .zh = "用户消息")
OC_PHRASE(ConfigPhrases, systemMessage, .de = "Systemnachricht", .en = "System message", .fr = "Message système",
          .ru = "Системное сообщение", .vi = "Tin nhắn hệ thống", .zh = "系统消息")
OC_PHRASE(ConfigPhrases, newVisitorEnteredTheSite, .de = "Neuer Besucher auf der Website",
          .en = "New Visitor entered the site", .fr = "Un nouveau visiteur est arrivé sur le site",
          .ru = "Новый посетитель на сайте", .vi = "Khách truy cập mới vào trang web", .zh = "新访客进入网站")
OC_PHRASE(ConfigPhrases, operatorComesOnline, .de = "Operator ist online", .en = "Operator comes Online",
          .fr = "Un opérateur se connecte", .ru = "Оператор в сети", .vi = "Nhân viên hỗ trợ trực tuyến", .zh = "操作员上线")
OC_PHRASE(ConfigPhrases, operatorGoesOffline, .de = "Operator geht offline", .en = "Operator goes Offline",
          .fr = "Un opérateur se déconnecte", .ru = "Оператор вышел из сети", .vi = "Nhân viên hỗ trợ ngoại tuyến",
          .zh = "操作员下线")
OC_PHRASE(ConfigPhrases, operatorGoesAway, .de = "Operator ist abwesend", .en = "Operator goes Away",
          .fr = "Un opérateur s'absente", .ru = "Оператор отошёл", .vi = "Nhân viên hỗ trợ vắng mặt", .zh = "操作员离开")
OC_PHRASE(ConfigPhrases, showPassword, .de = "Passwort anzeigen", .en = "Show password",
          .fr = "Afficher le mot de passe", .ru = "Показать пароль", .vi = "Hiện mật khẩu", .zh = "显示密码")
OC_PHRASE(ConfigPhrases, rememberPassword, .de = "Mein Operator-Passwort auf diesem Computer speichern",
          .en = "Remember my operator password on this computer",
          .fr = "Mémoriser mon mot de passe d'opérateur sur cet ordinateur",
          .ru = "Запомнить мой пароль оператора на этом компьютере",
          .vi = "Ghi nhớ mật khẩu nhân viên của tôi trên máy tính này", .zh = "在此计算机上记住我的客服密码")
