/*
 * Holds the translations of short texts that recur in user interfaces, such as button labels, menu
 * entries and brief status messages. Each entry names the class, then the phrase, then gives the
 * wording per language, keyed by language code. The entries are independent of one another and
 * none has a placeholder, so each text is complete as it stands. The wordings contain non-ASCII
 * characters written directly in the literals, so the file must stay in the encoding the compiler
 * reads it with.
 */
#include "qtaux_core/internationalization/CommonPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// Entries list their languages in one fixed order, alphabetical by code; keep to it when adding
// one, since C++ designated initializers, whose form these arguments have, must follow the
// declaration order of the members. Different phrases may share a wording in one language and
// differ in another: cancel and undo are both "Annuler" in French, paste and insert are both
// "Einfügen" in German. Such entries must not be merged, and a wording does not identify its
// phrase. The names defaultText and deleteText avoid the C++ keywords default and delete.
OC_PHRASE(CommonPhrases, areYouSure, .de = "Sind Sie sicher?", .en = "Are you sure?", .es = "¿Está seguro?",
          .fr = "Es-tu sûr?", .hu = "Biztos vagy benne?", .ro = "Ești sigur?", .ru = "Вы уверены?", .tr = "Emin misin?",
          .uk = "Ви впевнені?", .vi = "Bạn có chắc chắn không?", .zh = "您确定吗？")
OC_PHRASE(CommonPhrases, yes, .de = "Ja", .en = "Yes", .es = "Sí", .fr = "Oui", .hu = "Igen", .ro = "Da", .ru = "Да",
          .tr = "Evet", .uk = "Так", .vi = "Có", .zh = "是的")
OC_PHRASE(CommonPhrases, no, .de = "Nein", .en = "No", .es = "No", .fr = "Non", .hu = "Nem", .ro = "Nu", .ru = "Нет",
          .tr = "Hayır", .uk = "Ні", .vi = "Không", .zh = "非也。")
OC_PHRASE(CommonPhrases, ok, .de = "Ok", .en = "Ok", .es = "Aceptar", .fr = "Ok", .hu = "Rendben", .ro = "Ok",
          .ru = "Ok", .tr = "Tamam", .uk = "Гаразд", .vi = "OK", .zh = "确定")
OC_PHRASE(CommonPhrases, skip, .de = "Überspringen", .en = "Skip", .es = "Saltar", .fr = "Sauter", .hu = "Kihagyás",
          .ro = "Sari peste", .ru = "Пропустить", .tr = "Atlamak", .uk = "Пропустити", .vi = "Bỏ qua", .zh = "跳过")
OC_PHRASE(CommonPhrases, cancel, .de = "Abbrechen", .en = "Cancel", .es = "Cancelar", .fr = "Annuler", .hu = "Mégse",
          .ro = "Anulează", .ru = "Отмена", .tr = "İptal", .uk = "Скасувати", .vi = "Hủy bỏ", .zh = "取消")
OC_PHRASE(CommonPhrases, search, .de = "Suchen", .en = "Search", .es = "Buscar", .fr = "Recherche", .hu = "Keresés",
          .ro = "Căutare", .ru = "Поиск", .tr = "Ara", .uk = "Пошук", .vi = "Tìm kiếm", .zh = "搜索")
OC_PHRASE(CommonPhrases, defaultText, .de = "Standard", .en = "Default", .es = "Predeterminada", .fr = "Défaut",
          .hu = "Alapértelmezett", .ro = "Implicit", .ru = "По умолчанию", .tr = "Varsayılan", .uk = "За замовчуванням",
          .vi = "Mặc định", .zh = "默认")
OC_PHRASE(CommonPhrases, back, .de = "Zurück", .en = "Back", .es = "Atrás", .fr = "Retour", .hu = "Vissza",
          .ro = "Înapoi", .ru = "Назад", .tr = "Geri", .uk = "Назад", .vi = "Quay lại", .zh = "返回")
OC_PHRASE(CommonPhrases, next, .de = "Weiter", .en = "Next", .es = "Siguiente", .fr = "Suivant", .hu = "Következő",
          .ro = "Următor", .ru = "Далее", .tr = "Sonraki", .uk = "Далі", .vi = "Tiếp theo", .zh = "下一步")
OC_PHRASE(CommonPhrases, open, .de = "Öffnen", .en = "Open", .es = "Abrir", .fr = "Ouvrir", .hu = "Megnyitás",
          .ro = "Deschide", .ru = "Открыть", .tr = "Aç", .uk = "Відкрити", .vi = "Mở", .zh = "打开")
OC_PHRASE(CommonPhrases, close, .de = "Schließen", .en = "Close", .es = "Cerrar", .fr = "Fermer", .hu = "Bezárás",
          .ro = "Închide", .ru = "Закрыть", .tr = "Kapat", .uk = "Закрити", .vi = "Đóng", .zh = "关闭")
OC_PHRASE(CommonPhrases, closed, .de = "Geschlossen", .en = "Closed", .es = "Cerrado", .fr = "Fermé", .hu = "Zárt",
          .ro = "Închis", .ru = "Закрыто", .tr = "Kapalı", .uk = "Закрито", .vi = "Đã đóng", .zh = "已关闭")
OC_PHRASE(CommonPhrases, apply, .de = "Anwenden", .en = "Apply", .es = "Aplicar", .fr = "Appliquer", .hu = "Alkalmaz",
          .ro = "Aplică", .ru = "Применить", .tr = "Uygula", .uk = "Застосувати", .vi = "Áp dụng", .zh = "应用")
OC_PHRASE(CommonPhrases, clear, .de = "Löschen", .en = "Clear", .es = "Limpiar", .fr = "Effacer", .hu = "Törlés",
          .ro = "Șterge", .ru = "Очистить", .tr = "Temizle", .uk = "Очистити", .vi = "Xóa", .zh = "清除")
OC_PHRASE(CommonPhrases, cut, .de = "Ausschneiden", .en = "Cut", .es = "Cortar", .fr = "Couper", .hu = "Kivágás",
          .ro = "Taie", .ru = "Вырезать", .tr = "Kes", .uk = "Вирізати", .vi = "Cắt", .zh = "剪切")
OC_PHRASE(CommonPhrases, copy, .de = "Kopieren", .en = "Copy", .es = "Copiar", .fr = "Copier", .hu = "Másolás",
          .ro = "Copiază", .ru = "Копировать", .tr = "Kopyala", .uk = "Копіювати", .vi = "Sao chép", .zh = "复制")
OC_PHRASE(CommonPhrases, copyToClipboard, .de = "In die Zwischenablage kopieren", .en = "Copy to Clipboard",
          .es = "Copiar al portapapeles", .fr = "Copier dans le presse-papiers", .hu = "Másolás a vágólapra",
          .ro = "Copiază în clipboard", .ru = "Скопировать в буфер обмена", .tr = "Panoya kopyala",
          .uk = "Копіювати в буфер обміну", .vi = "Sao chép vào bộ nhớ tạm", .zh = "复制到剪贴板")
OC_PHRASE(CommonPhrases, paste, .de = "Einfügen", .en = "Paste", .es = "Pegar", .fr = "Coller", .hu = "Beillesztés",
          .ro = "Lipește", .ru = "Вставить", .tr = "Yapıştır", .uk = "Вставити", .vi = "Dán", .zh = "粘贴")
OC_PHRASE(CommonPhrases, userProfile, .de = "Benutzerprofil", .en = "User Profile", .es = "Perfil de usuario",
          .fr = "Profil d'utilisateur", .hu = "Felhasználói profil", .ro = "Profil utilizator",
          .ru = "Профиль пользователя", .tr = "Kullanıcı profili", .uk = "Профіль користувача",
          .vi = "Hồ sơ người dùng", .zh = "用户资料")
OC_PHRASE(CommonPhrases, save, .de = "Speichern", .en = "Save", .es = "Guardar", .fr = "Sauvegarder", .hu = "Mentés",
          .ro = "Salvează", .ru = "Сохранить", .tr = "Kaydet", .uk = "Зберегти", .vi = "Lưu", .zh = "保存")
OC_PHRASE(CommonPhrases, dontSave, .de = "Nicht speichern", .en = "Don't Save", .es = "No guardar",
          .fr = "Ne pas enregistrer", .hu = "Ne mentse", .ro = "Nu salva", .ru = "Не сохранять", .tr = "Kaydetme",
          .uk = "Не зберігати", .vi = "Không lưu", .zh = "不保存")
OC_PHRASE(CommonPhrases, fileSaved, .de = "Datei gespeichert", .en = "File saved", .es = "Archivo guardado",
          .fr = "Fichier enregistré", .hu = "Fájl mentve", .ro = "Fișier salvat", .ru = "Файл сохранён",
          .tr = "Dosya kaydedildi", .uk = "Файл збережено", .vi = "Tệp đã được lưu", .zh = "文件已保存")
OC_PHRASE(CommonPhrases, savedOnServer, .de = "Auf dem Server gespeichert", .en = "Saved on server",
          .es = "Guardado en el servidor", .fr = "Enregistré sur le serveur", .hu = "A szerveren mentve",
          .ro = "Salvat pe server", .ru = "Сохранено на сервере", .tr = "Sunucuda kaydedildi",
          .uk = "Збережено на сервері", .vi = "Đã lưu trên máy chủ", .zh = "已保存到服务器")
OC_PHRASE(CommonPhrases, login, .de = "Anmelden", .en = "Login", .es = "Iniciar sesión", .fr = "Se connecter",
          .hu = "Bejelentkezés", .ro = "Autentificare", .ru = "Войти", .tr = "Giriş yap", .uk = "Увійти",
          .vi = "Đăng nhập", .zh = "登录")
OC_PHRASE(CommonPhrases, loginToServer, .de = "Am Server anmelden", .en = "Login to Server",
          .es = "Iniciar sesión en el servidor", .fr = "Se connecter au serveur", .hu = "Bejelentkezés a szerverre",
          .ro = "Autentificare la server", .ru = "Войти на сервер", .tr = "Sunucuya giriş", .uk = "Увійти на сервер",
          .vi = "Đăng nhập vào máy chủ", .zh = "登录服务器")
OC_PHRASE(CommonPhrases, options, .de = "Optionen", .en = "Options", .es = "Opciones", .fr = "Options",
          .hu = "Beállítások", .ro = "Opțiuni", .ru = "Настройки", .tr = "Seçenekler", .uk = "Налаштування",
          .vi = "Tùy chọn", .zh = "设置")
OC_PHRASE(CommonPhrases, send, .de = "Senden", .en = "Send", .es = "Enviar", .fr = "Envoyer", .hu = "Küldés",
          .ro = "Trimite", .ru = "Отправить", .tr = "Gönder", .uk = "Надіслати", .vi = "Gửi", .zh = "发送")
OC_PHRASE(CommonPhrases, insert, .de = "Einfügen", .en = "Insert", .es = "Insertar", .fr = "Insérer", .hu = "Beszúrás",
          .ro = "Inserare", .ru = "Вставить", .tr = "Ekle", .uk = "Вставити", .vi = "Chèn", .zh = "插入")
OC_PHRASE(CommonPhrases, update, .de = "Aktualisieren", .en = "Update", .es = "Actualizar", .fr = "Mettre à jour",
          .hu = "Frissítés", .ro = "Actualiza", .ru = "Обновить", .tr = "Güncelle", .uk = "Оновити", .vi = "Cập nhật",
          .zh = "更新")
OC_PHRASE(CommonPhrases, deleteText, .de = "Löschen", .en = "Delete", .es = "Eliminar", .fr = "Supprimer",
          .hu = "Törlés", .ro = "Șterge", .ru = "Удалить", .tr = "Sil", .uk = "Видалити", .vi = "Xóa", .zh = "删除")
OC_PHRASE(CommonPhrases, reset, .de = "Zurücksetzen", .en = "Reset", .es = "Restablecer", .fr = "Réinitialiser",
          .hu = "Visszaállítás", .ro = "Resetare", .ru = "Сброс", .tr = "Sıfırla", .uk = "Скинути", .vi = "Đặt lại",
          .zh = "重置")
OC_PHRASE(CommonPhrases, gotIt, .de = "Verstanden", .en = "Got it", .es = "Entendido", .fr = "Compris",
          .hu = "Értettem", .ro = "Am înțeles", .ru = "Понял", .tr = "Anladım", .uk = "Зрозумів", .vi = "Đã hiểu",
          .zh = "明白了")
OC_PHRASE(CommonPhrases, start, .de = "Starten", .en = "Start", .es = "Iniciar", .fr = "Démarrer", .hu = "Indítás",
          .ro = "Pornire", .ru = "Запустить", .tr = "Başlat", .uk = "Запустити", .vi = "Bắt đầu", .zh = "启动")
OC_PHRASE(CommonPhrases, stop, .de = "Stoppen", .en = "Stop", .es = "Detener", .fr = "Arrêter", .hu = "Leállítás",
          .ro = "Oprire", .ru = "Остановить", .tr = "Durdur", .uk = "Зупинити", .vi = "Dừng", .zh = "停止")
OC_PHRASE(CommonPhrases, revert, .de = "Zurück", .en = "Revert", .es = "Restaurar", .fr = "Restaurer", .hu = "Vissza",
          .ro = "Restaurează", .ru = "Вернуть", .tr = "Geri", .uk = "Повернути", .vi = "Hoàn nguyên", .zh = "还原")
OC_PHRASE(CommonPhrases, selectAll, .de = "Alles auswählen", .en = "Select All", .es = "Seleccionar todo",
          .fr = "Tout sélectionner", .hu = "Összes kijelölése", .ro = "Selectează tot", .ru = "Выбрать всё",
          .tr = "Tümünü seç", .uk = "Вибрати все", .vi = "Chọn tất cả", .zh = "全选")
OC_PHRASE(CommonPhrases, undo, .de = "Rückgängig", .en = "Undo", .es = "Deshacer", .fr = "Annuler", .hu = "Visszavonás",
          .ro = "Anulează", .ru = "Отменить", .tr = "Geri Al", .uk = "Скасувати", .vi = "Hoàn tác", .zh = "撤销")
OC_PHRASE(CommonPhrases, redo, .de = "Wiederholen", .en = "Redo", .es = "Rehacer", .fr = "Rétablir", .hu = "Ismét",
          .ro = "Refă", .ru = "Повторить", .tr = "Yeniden Yap", .uk = "Повторити", .vi = "Làm lại", .zh = "重做")
OC_PHRASE(CommonPhrases, rename, .de = "Umbenennen", .en = "Rename", .es = "Renombrar", .fr = "Renommer",
          .hu = "Átnevezés", .ro = "Redenumește", .ru = "Переименовать", .tr = "Yeniden Adlandır",
          .uk = "Перейменувати", .vi = "Đổi tên", .zh = "重命名")
OC_PHRASE(CommonPhrases, profile, .de = "Profil", .en = "Profile", .es = "Perfil", .fr = "Profil", .hu = "Profil",
          .ro = "Profil", .ru = "Профайл", .tr = "Profil", .uk = "Профіль", .vi = "Hồ sơ", .zh = "配置文件")
OC_PHRASE(CommonPhrases, profiles, .de = "Profile", .en = "Profiles", .es = "Perfiles", .fr = "Profils",
          .hu = "Profilok", .ro = "Profiluri", .ru = "Профайлы", .tr = "Profiller", .uk = "Профілі", .vi = "Hồ sơ",
          .zh = "配置文件")
OC_PHRASE(CommonPhrases, create, .de = "Erstellen", .en = "Create", .es = "Crear", .fr = "Créer", .hu = "Létrehozás",
          .ro = "Creează", .ru = "Создать", .tr = "Oluştur", .uk = "Створити", .vi = "Tạo", .zh = "创建")
OC_PHRASE(CommonPhrases, undefined, .de = "Nicht definiert", .en = "Undefined", .es = "No definido", .fr = "Non défini",
          .hu = "Nincs meghatározva", .ro = "Nedefinit", .ru = "Не определено", .tr = "Tanımsız", .uk = "Не визначено",
          .vi = "Chưa xác định", .zh = "未定义")
OC_PHRASE(CommonPhrases, undock, .de = "Abdocken", .en = "Undock", .es = "Desacoplar", .fr = "Détacher",
          .hu = "Leválasztás", .ro = "Decuplare", .ru = "Открепить", .tr = "Ayır", .uk = "Відкріпити", .vi = "Bỏ neo",
          .zh = "取消停靠")
OC_PHRASE(CommonPhrases, seconds, .de = "Sekunden", .en = "seconds", .fr = "secondes", .ru = "секунд", .vi = "giây",
          .zh = "秒")
