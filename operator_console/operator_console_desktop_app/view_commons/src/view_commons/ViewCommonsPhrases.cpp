/*
 * Holds the wording of the shared phrases, one entry for each accessor of the class. A call gives
 * the text of the language set in Tr at that time, and English where an entry has no text for that
 * language, so an entry must not go without its English text. Most entries carry German, English,
 * French, Russian, Vietnamese and Chinese; errorPrefix and ipAddressLabel add Spanish, Hungarian,
 * Romanian, Turkish and Ukrainian. With Spanish set, dateAndTime therefore shows "Date & Time",
 * while errorPrefix has a Spanish text of its own.
 */
#include "view_commons/ViewCommonsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// A new phrase needs an entry here and a declaration of the same name in the class. The languages
// are designated initialisers, which C++ wants in member order; the entries keep them alphabetical
// by code, so .es goes between .en and .fr. Punctuation belongs to the text: French puts a space
// before a colon, Chinese uses a full-width one, and errorPrefix ends in a space, except in
// Chinese, because the error text follows directly. Entries alike in English may differ elsewhere:
// location and visitorLocation are "Localisation" and "Emplacement" in French, so they cannot be
// merged.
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
OC_PHRASE(ViewCommonsPhrases, visitorLocation, .de = "Standort", .en = "Location", .fr = "Emplacement",
          .ru = "Местоположение", .vi = "Vị trí", .zh = "位置")
OC_PHRASE(ViewCommonsPhrases, localTime, .de = "Ortszeit", .en = "Local time", .fr = "Heure locale",
          .ru = "Местное время", .vi = "Giờ địa phương", .zh = "当地时间")
OC_PHRASE(ViewCommonsPhrases, ip, .de = "IP", .en = "IP", .fr = "IP", .ru = "IP", .vi = "IP", .zh = "IP")
OC_PHRASE(ViewCommonsPhrases, ipAddress, .de = "IP-Adresse", .en = "IP Address", .fr = "Adresse IP", .ru = "IP-адрес",
          .vi = "Địa chỉ IP", .zh = "IP 地址")
OC_PHRASE(ViewCommonsPhrases, ipAddressLabel, .de = "IP-Adresse:", .en = "IP address:", .es = "Dirección IP:",
          .fr = "Adresse IP :", .hu = "IP-cím:", .ro = "Adresă IP:", .ru = "IP-адрес:", .tr = "IP adresi:",
          .uk = "IP-адреса:", .vi = "Địa chỉ IP:", .zh = "IP 地址：")
OC_PHRASE(ViewCommonsPhrases, host, .de = "Host", .en = "Host", .fr = "Hôte", .ru = "Хост", .vi = "Máy chủ", .zh = "主机")
OC_PHRASE(ViewCommonsPhrases, referrer, .de = "Verweis", .en = "Referrer", .fr = "Référent", .ru = "Источник перехода",
          .vi = "Nguồn giới thiệu", .zh = "来源")
OC_PHRASE(ViewCommonsPhrases, browser, .de = "Browser", .en = "Browser", .fr = "Navigateur", .ru = "Браузер",
          .vi = "Trình duyệt", .zh = "浏览器")
OC_PHRASE(ViewCommonsPhrases, os, .de = "BS", .en = "OS", .fr = "SE", .ru = "ОС", .vi = "HĐH", .zh = "操作系统")
OC_PHRASE(ViewCommonsPhrases, userAgent, .de = "User-Agent", .en = "User Agent", .fr = "Agent utilisateur",
          .ru = "User Agent", .vi = "User Agent", .zh = "用户代理")
OC_PHRASE(ViewCommonsPhrases, navigations, .de = "Navigation", .en = "Navigations", .fr = "Navigations",
          .ru = "Переходы", .vi = "Điều hướng", .zh = "浏览记录")
OC_PHRASE(ViewCommonsPhrases, currentPage, .de = "Aktuelle Seite", .en = "Current Page", .fr = "Page actuelle",
          .ru = "Текущая страница", .vi = "Trang hiện tại", .zh = "当前页面")
OC_PHRASE(ViewCommonsPhrases, currentPageLabel, .de = "Aktuelle Seite:", .en = "Current page:", .fr = "Page actuelle :",
          .ru = "Текущая страница:", .vi = "Trang hiện tại:", .zh = "当前页面：")
OC_PHRASE(ViewCommonsPhrases, duration, .de = "Dauer", .en = "Duration", .fr = "Durée", .ru = "Длительность",
          .vi = "Thời lượng", .zh = "时长")
OC_PHRASE(ViewCommonsPhrases, customFields, .de = "Benutzerdefinierte Felder", .en = "Custom Fields",
          .fr = "Champs personnalisés", .ru = "Пользовательские поля", .vi = "Trường tùy chỉnh", .zh = "自定义字段")
OC_PHRASE(ViewCommonsPhrases, ascendingOrder, .de = "Aufsteigend sortieren", .en = "Ascending Order",
          .fr = "Ordre croissant", .ru = "По возрастанию", .vi = "Thứ tự tăng dần", .zh = "升序")
OC_PHRASE(ViewCommonsPhrases, descendingOrder, .de = "Absteigend sortieren", .en = "Descending Order",
          .fr = "Ordre décroissant", .ru = "По убыванию", .vi = "Thứ tự giảm dần", .zh = "降序")
OC_PHRASE(ViewCommonsPhrases, hideColumn, .de = "Spalte ausblenden", .en = "Hide Column", .fr = "Masquer la colonne",
          .ru = "Скрыть столбец", .vi = "Ẩn cột", .zh = "隐藏列")
OC_PHRASE(ViewCommonsPhrases, selectAll, .de = "Alles auswählen", .en = "Select all", .fr = "Tout sélectionner",
          .ru = "Выделить всё", .vi = "Chọn tất cả", .zh = "全选")
OC_PHRASE(ViewCommonsPhrases, copyToClipboard, .de = "In die Zwischenablage kopieren", .en = "Copy to clipboard",
          .fr = "Copier dans le presse-papiers", .ru = "Копировать в буфер обмена", .vi = "Sao chép vào bộ nhớ tạm",
          .zh = "复制到剪贴板")
OC_PHRASE(ViewCommonsPhrases, general, .de = "Allgemein", .en = "General", .fr = "Général", .ru = "Общие",
          .vi = "Chung", .zh = "常规")
OC_PHRASE(ViewCommonsPhrases, close, .de = "Schließen", .en = "Close", .fr = "Fermer", .ru = "Закрыть", .vi = "Đóng",
          .zh = "关闭")
OC_PHRASE(ViewCommonsPhrases, send, .de = "Senden", .en = "Send", .fr = "Envoyer", .ru = "Отправить", .vi = "Gửi",
          .zh = "发送")
OC_PHRASE(ViewCommonsPhrases, room, .de = "Raum", .en = "Room", .fr = "Salon", .ru = "Комната", .vi = "Phòng",
          .zh = "房间")
OC_PHRASE(ViewCommonsPhrases, departments, .de = "Abteilungen", .en = "Departments", .fr = "Services", .ru = "Отделы",
          .vi = "Phòng ban", .zh = "部门")
OC_PHRASE(ViewCommonsPhrases, myStatus, .de = "Mein Status", .en = "My Status", .fr = "Mon statut",
          .ru = "Сетевой статус", .vi = "Trạng thái của tôi", .zh = "我的状态")
OC_PHRASE(ViewCommonsPhrases, statusLabel, .de = "Status:", .en = "Status:", .fr = "Statut :", .ru = "Статус:",
          .vi = "Trạng thái:", .zh = "状态：")
OC_PHRASE(ViewCommonsPhrases, operatorLogin, .de = "Operator-Login:", .en = "Operator Login:",
          .fr = "Identifiant de l'opérateur :", .ru = "Логин оператора:", .vi = "Tên đăng nhập nhân viên:",
          .zh = "客服登录名：")
OC_PHRASE(ViewCommonsPhrases, darkMode, .de = "Dunkelmodus", .en = "Dark Mode", .fr = "Mode sombre",
          .ru = "Тёмная тема", .vi = "Chế độ tối", .zh = "深色模式")
