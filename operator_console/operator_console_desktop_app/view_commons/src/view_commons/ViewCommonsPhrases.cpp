#include "view_commons/ViewCommonsPhrases.h"

#include "internationalization/Tr.h"

OC_PHRASE(ViewCommonsPhrases, login, .de = "Anmelden", .en = "Login", .fr = "Connexion", .ru = "Вход",
          .vi = "Đăng nhập", .zh = "登录")
OC_PHRASE(ViewCommonsPhrases, logout, .de = "Abmelden", .en = "Logout", .fr = "Déconnexion", .ru = "Выход",
          .vi = "Đăng xuất", .zh = "注销")
OC_PHRASE(ViewCommonsPhrases, cancelLogin, .de = "Anmeldung abbrechen", .en = "Cancel Login",
          .fr = "Annuler la connexion", .ru = "Отменить вход", .vi = "Hủy đăng nhập", .zh = "取消登录")
OC_PHRASE(ViewCommonsPhrases, cancel, .de = "Abbrechen", .en = "Cancel", .fr = "Annuler", .ru = "Отмена", .vi = "Hủy",
          .zh = "取消")
OC_PHRASE(ViewCommonsPhrases, information, .de = "Information", .en = "Information", .fr = "Information",
          .ru = "Информация", .vi = "Thông tin", .zh = "信息")
OC_PHRASE(ViewCommonsPhrases, chats, .de = "Chats", .en = "Chats", .fr = "Discussions", .ru = "Чаты",
          .vi = "Trò chuyện", .zh = "聊天")
OC_PHRASE(ViewCommonsPhrases, team, .de = "Team", .en = "Team", .fr = "Équipe", .ru = "Команда", .vi = "Nhóm",
          .zh = "团队")
OC_PHRASE(ViewCommonsPhrases, visitors, .de = "Besucher", .en = "Visitors", .fr = "Visiteurs", .ru = "Посетители",
          .vi = "Khách truy cập", .zh = "访客")
OC_PHRASE(ViewCommonsPhrases, location, .de = "Standort", .en = "Location", .fr = "Localisation",
          .ru = "Местоположение", .vi = "Vị trí", .zh = "位置")
OC_PHRASE(ViewCommonsPhrases, events, .de = "Ereignisse", .en = "Events", .fr = "Événements", .ru = "События",
          .vi = "Sự kiện", .zh = "事件")
OC_PHRASE(ViewCommonsPhrases, options, .de = "Optionen", .en = "Options", .fr = "Options", .ru = "Настройки",
          .vi = "Tùy chọn", .zh = "选项")
OC_PHRASE(ViewCommonsPhrases, optionsEllipsis, .de = "Optionen...", .en = "Options...", .fr = "Options...",
          .ru = "Настройки...", .vi = "Tùy chọn...", .zh = "选项...")
OC_PHRASE(ViewCommonsPhrases, offline, .de = "Offline", .en = "Offline", .fr = "Hors ligne", .ru = "Не в сети",
          .vi = "Ngoại tuyến", .zh = "离线")
OC_PHRASE(ViewCommonsPhrases, choosingServer, .de = "Server wird ausgewählt", .en = "Choosing server",
          .fr = "Choix du serveur", .ru = "Выбор сервера", .vi = "Đang chọn máy chủ", .zh = "正在选择服务器")
OC_PHRASE(ViewCommonsPhrases, connecting, .de = "Verbindung wird hergestellt", .en = "Connecting",
          .fr = "Connexion en cours", .ru = "Подключение", .vi = "Đang kết nối", .zh = "正在连接")
OC_PHRASE(ViewCommonsPhrases, reconnecting, .de = "Verbindung wird wiederhergestellt", .en = "Reconnecting",
          .fr = "Reconnexion", .ru = "Переподключение", .vi = "Đang kết nối lại", .zh = "正在重新连接")
OC_PHRASE(ViewCommonsPhrases, authenticating, .de = "Authentifizierung", .en = "Authenticating",
          .fr = "Authentification", .ru = "Проверка подлинности", .vi = "Đang xác thực", .zh = "正在验证")
OC_PHRASE(ViewCommonsPhrases, online, .de = "Online", .en = "Online", .fr = "En ligne", .ru = "В сети",
          .vi = "Trực tuyến", .zh = "在线")
OC_PHRASE(ViewCommonsPhrases, away, .de = "Abwesend", .en = "Away", .fr = "Absent", .ru = "Отошёл", .vi = "Vắng mặt",
          .zh = "离开")
OC_PHRASE(ViewCommonsPhrases, dateAndTime, .de = "Datum & Uhrzeit", .en = "Date & Time", .fr = "Date et heure",
          .ru = "Дата и время", .vi = "Ngày & giờ", .zh = "日期和时间")
OC_PHRASE(ViewCommonsPhrases, details, .de = "Details", .en = "Details", .fr = "Détails", .ru = "Подробности",
          .vi = "Chi tiết", .zh = "详细信息")
OC_PHRASE(ViewCommonsPhrases, errorPrefix, .de = "Fehler: ", .en = "Error: ", .es = "Error: ", .fr = "Erreur : ",
          .hu = "Hiba: ", .ro = "Eroare: ", .ru = "Ошибка: ", .tr = "Hata: ", .uk = "Помилка: ", .vi = "Lỗi: ",
          .zh = "错误：")
