/*
 * Holds the wording of the room actions, their tool tips and their boxes in eleven languages. An
 * OC_PHRASE entry ties a method declared in the header to its translations, one per language code,
 * and two further methods pass on texts shared with other views. Callers get a reference to a text
 * and either show it as it is or first fill in its %1 marker. A new phrase needs both a
 * declaration in the header and an entry here. The texts stand in the source as plain characters,
 * so the file's encoding has to survive editing.
 */
#include "room_actions/impl/RoomActionsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

// The language fields are designated initializers, which C++ requires in the order the fields are
// declared; keep the alphabetical order of codes used here, from .de to .zh. Where a text contains
// %1, each translation has to contain it too. QString::arg() replaces every occurrence of the
// marker in one call, so a phrase that uses it twice needs a single argument: with "Anna", "Cannot
// invite operator %1 to current room because %1 is you" becomes "Cannot invite operator Anna to
// current room because Anna is you". A second arg() call would find no marker left.
OC_PHRASE(RoomActionsPhrases, copyNickname, .de = "Spitzname kopieren", .en = "Copy Nickname", .es = "Copiar apodo",
          .fr = "Copier le pseudo", .hu = "Becenév másolása", .ro = "Copiază porecla", .ru = "Копировать ник",
          .tr = "Takma adı kopyala", .uk = "Копіювати нік", .vi = "Sao chép biệt danh", .zh = "复制昵称")
OC_PHRASE(RoomActionsPhrases, copyLastMessage, .de = "Letzte Nachricht kopieren", .en = "Copy Last Message",
          .es = "Copiar último mensaje", .fr = "Copier le dernier message", .hu = "Utolsó üzenet másolása",
          .ro = "Copiază ultimul mesaj", .ru = "Копировать последнее сообщение", .tr = "Son mesajı kopyala",
          .uk = "Копіювати останнє повідомлення", .vi = "Sao chép tin nhắn cuối", .zh = "复制最后一条消息")
OC_PHRASE(RoomActionsPhrases, leaveThisRoom, .de = "Diesen Raum verlassen", .en = "Leave this room",
          .es = "Salir de esta sala", .fr = "Quitter ce salon", .hu = "Kilépés ebből a szobából",
          .ro = "Părăsește această cameră", .ru = "Покинуть эту комнату", .tr = "Bu odadan ayrıl",
          .uk = "Залишити цю кімнату", .vi = "Rời phòng này", .zh = "离开此房间")
OC_PHRASE(RoomActionsPhrases, sendFile, .de = "Datei senden", .en = "Send file", .es = "Enviar archivo",
          .fr = "Envoyer un fichier", .hu = "Fájl küldése", .ro = "Trimite fișier", .ru = "Отправить файл",
          .tr = "Dosya gönder", .uk = "Надіслати файл", .vi = "Gửi tệp", .zh = "发送文件")
OC_PHRASE(RoomActionsPhrases, sendImageFromClipboard, .de = "Bild aus der Zwischenablage senden",
          .en = "Send image from Clipboard", .es = "Enviar imagen del portapapeles",
          .fr = "Envoyer l'image du presse-papiers", .hu = "Kép küldése a vágólapról",
          .ro = "Trimite imaginea din clipboard", .ru = "Отправить изображение из буфера обмена",
          .tr = "Panodaki resmi gönder", .uk = "Надіслати зображення з буфера обміну", .vi = "Gửi ảnh từ bộ nhớ tạm",
          .zh = "发送剪贴板中的图片")
OC_PHRASE(RoomActionsPhrases, inviteOperatorToCurrentRoom, .de = "Operator in den aktuellen Raum einladen",
          .en = "Invite operator to current room", .es = "Invitar a un operador a la sala actual",
          .fr = "Inviter un opérateur dans le salon actuel", .hu = "Operátor meghívása a jelenlegi szobába",
          .ro = "Invită un operator în camera curentă", .ru = "Пригласить оператора в текущую комнату",
          .tr = "Operatörü geçerli odaya davet et", .uk = "Запросити оператора до поточної кімнати",
          .vi = "Mời nhân viên vào phòng hiện tại", .zh = "邀请客服加入当前房间")
OC_PHRASE(RoomActionsPhrases, takeAScreenshot, .de = "Bildschirmfoto aufnehmen", .en = "Take a screenshot",
          .es = "Hacer una captura de pantalla", .fr = "Faire une capture d'écran", .hu = "Képernyőkép készítése",
          .ro = "Fă o captură de ecran", .ru = "Сделать снимок экрана", .tr = "Ekran görüntüsü al",
          .uk = "Зробити знімок екрана", .vi = "Chụp màn hình", .zh = "截屏")
OC_PHRASE(RoomActionsPhrases, hideImagePreviews, .de = "Bildvorschauen ausblenden", .en = "Hide image previews",
          .es = "Ocultar vistas previas de imágenes", .fr = "Masquer les aperçus d'images",
          .hu = "Képelőnézetek elrejtése", .ro = "Ascunde previzualizările imaginilor",
          .ru = "Скрыть превью изображений", .tr = "Resim önizlemelerini gizle",
          .uk = "Сховати попередній перегляд зображень", .vi = "Ẩn xem trước ảnh", .zh = "隐藏图片预览")
OC_PHRASE(RoomActionsPhrases, showImagePreviews, .de = "Bildvorschauen anzeigen", .en = "Show image previews",
          .es = "Mostrar vistas previas de imágenes", .fr = "Afficher les aperçus d'images",
          .hu = "Képelőnézetek megjelenítése", .ro = "Afișează previzualizările imaginilor",
          .ru = "Показать превью изображений", .tr = "Resim önizlemelerini göster",
          .uk = "Показати попередній перегляд зображень", .vi = "Hiện xem trước ảnh", .zh = "显示图片预览")
OC_PHRASE(RoomActionsPhrases, blockThisVisitorByIp, .de = "Diesen Besucher per IP sperren",
          .en = "Block this visitor by IP", .es = "Bloquear a este visitante por IP",
          .fr = "Bloquer ce visiteur par IP", .hu = "Látogató letiltása IP alapján",
          .ro = "Blochează acest vizitator după IP", .ru = "Заблокировать этого посетителя по IP",
          .tr = "Bu ziyaretçiyi IP ile engelle", .uk = "Заблокувати цього відвідувача за IP",
          .vi = "Chặn khách này theo IP", .zh = "按 IP 屏蔽此访客")
OC_PHRASE(RoomActionsPhrases, invite, .de = "Einladen", .en = "Invite", .es = "Invitar", .fr = "Inviter",
          .hu = "Meghívás", .ro = "Invită", .ru = "Пригласить", .tr = "Davet et", .uk = "Запросити", .vi = "Mời",
          .zh = "邀请")
OC_PHRASE(RoomActionsPhrases, optionDisabledByAdmin,
          .de = "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden",
          .en = "This option is currently disabled for you and can be enabled by the account admin",
          .es = "Esta opción está desactivada para usted y el administrador de la cuenta puede activarla",
          .fr = "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte",
          .hu = "Ez a lehetőség jelenleg ki van kapcsolva az Ön számára; a fiók adminisztrátora kapcsolhatja be",
          .ro = "Această opțiune este dezactivată pentru dvs. și poate fi activată de administratorul contului",
          .ru = "Эта функция сейчас отключена для вас; её может включить администратор учётной записи",
          .tr = "Bu seçenek şu anda sizin için kapalı; hesap yöneticisi açabilir",
          .uk = "Ця функція зараз вимкнена для вас; її може увімкнути адміністратор облікового запису",
          .vi = "Tùy chọn này hiện bị tắt với bạn và quản trị viên tài khoản có thể bật nó",
          .zh = "此选项目前对您禁用，可由账户管理员启用")
OC_PHRASE(RoomActionsPhrases, cannotInviteOperatorIsYou,
          .de = "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 Sie selbst sind",
          .en = "Cannot invite operator %1 to current room because %1 is you",
          .es = "No se puede invitar al operador %1 a la sala actual porque %1 es usted",
          .fr = "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1, c'est vous",
          .hu = "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 Ön",
          .ro = "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 sunteți dvs.",
          .ru = "Нельзя пригласить оператора %1 в текущую комнату: %1 — это вы",
          .tr = "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 sizsiniz",
          .uk = "Не можна запросити оператора %1 до поточної кімнати: %1 — це ви",
          .vi = "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 là bạn", .zh = "无法邀请客服 %1 加入当前房间，因为 %1 就是您")
OC_PHRASE(RoomActionsPhrases, cannotInviteOperatorIsOffline,
          .de = "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 offline ist",
          .en = "Cannot invite operator %1 to current room because %1 is Offline",
          .es = "No se puede invitar al operador %1 a la sala actual porque %1 está desconectado",
          .fr = "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 est hors ligne",
          .hu = "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 offline",
          .ro = "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 este offline",
          .ru = "Нельзя пригласить оператора %1 в текущую комнату: %1 не в сети",
          .tr = "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 çevrimdışı",
          .uk = "Не можна запросити оператора %1 до поточної кімнати: %1 не в мережі",
          .vi = "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đang ngoại tuyến",
          .zh = "无法邀请客服 %1 加入当前房间，因为 %1 已离线")
OC_PHRASE(RoomActionsPhrases, cannotInviteOperatorIsAlreadyInRoom,
          .de = "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 bereits im aktuellen Raum ist",
          .en = "Cannot invite operator %1 to current room because %1 is already in current room",
          .es = "No se puede invitar al operador %1 a la sala actual porque %1 ya está en la sala actual",
          .fr = "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 est déjà dans le salon actuel",
          .hu = "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 már a jelenlegi szobában van",
          .ro = "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 este deja în camera curentă",
          .ru = "Нельзя пригласить оператора %1 в текущую комнату: %1 уже в текущей комнате",
          .tr = "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 zaten geçerli odada",
          .uk = "Не можна запросити оператора %1 до поточної кімнати: %1 вже в поточній кімнаті",
          .vi = "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đã ở trong phòng hiện tại",
          .zh = "无法邀请客服 %1 加入当前房间，因为 %1 已在当前房间中")
OC_PHRASE(RoomActionsPhrases, inviteOperatorNToCurrentRoom, .de = "Operator %1 in den aktuellen Raum einladen",
          .en = "Invite operator %1 to current room", .es = "Invitar al operador %1 a la sala actual",
          .fr = "Inviter l'opérateur %1 dans le salon actuel", .hu = "%1 operátor meghívása a jelenlegi szobába",
          .ro = "Invită operatorul %1 în camera curentă", .ru = "Пригласить оператора %1 в текущую комнату",
          .tr = "%1 operatörünü geçerli odaya davet et", .uk = "Запросити оператора %1 до поточної кімнати",
          .vi = "Mời nhân viên %1 vào phòng hiện tại", .zh = "邀请客服 %1 加入当前房间")
OC_PHRASE(RoomActionsPhrases, chooseFileToSend, .de = "Zu sendende Datei auswählen", .en = "Choose file to send",
          .es = "Elegir el archivo para enviar", .fr = "Choisir le fichier à envoyer",
          .hu = "Válassza ki a küldendő fájlt", .ro = "Alegeți fișierul de trimis", .ru = "Выберите файл для отправки",
          .tr = "Gönderilecek dosyayı seçin", .uk = "Виберіть файл для надсилання", .vi = "Chọn tệp để gửi",
          .zh = "选择要发送的文件")
OC_PHRASE(RoomActionsPhrases, areYouSureToCloseThisRoom, .de = "Möchten Sie diesen Raum wirklich schließen?",
          .en = "Are you sure you want to close this room?", .es = "¿Seguro que desea cerrar esta sala?",
          .fr = "Voulez-vous vraiment fermer ce salon ?", .hu = "Biztosan bezárja ezt a szobát?",
          .ro = "Sigur doriți să închideți această cameră?", .ru = "Вы уверены, что хотите закрыть эту комнату?",
          .tr = "Bu odayı kapatmak istediğinizden emin misiniz?", .uk = "Ви впевнені, що хочете закрити цю кімнату?",
          .vi = "Bạn có chắc muốn đóng phòng này không?", .zh = "确定要关闭此房间吗？")
OC_PHRASE(RoomActionsPhrases, blockThisVisitorsIpAddress, .de = "Die IP-Adresse dieses Besuchers sperren?",
          .en = "Block this visitor's IP address?", .es = "¿Bloquear la dirección IP de este visitante?",
          .fr = "Bloquer l'adresse IP de ce visiteur ?", .hu = "Letiltja a látogató IP-címét?",
          .ro = "Blocați adresa IP a acestui vizitator?", .ru = "Заблокировать IP-адрес этого посетителя?",
          .tr = "Bu ziyaretçinin IP adresi engellensin mi?", .uk = "Заблокувати IP-адресу цього відвідувача?",
          .vi = "Chặn địa chỉ IP của khách này?", .zh = "屏蔽此访客的 IP 地址？")

const QString& RoomActionsPhrases::ipAddressLabel()
{
    // Forwards to the common view phrases, so this label has one set of translations to maintain.
    // A change of wording belongs there and shows wherever that phrase is used, not just in the
    // room actions. The forwarding keeps the callers here dependent on RoomActionsPhrases alone.
    return ViewCommonsPhrases::ipAddressLabel();
}

// The punctuation is part of the translation, because it differs between languages: "Comment:" in
// English, "Commentaire :" with a space in French, and a full-width colon in Chinese. Code that
// shows the label must not append a colon of its own. The same holds for the question marks of the
// confirmation texts above and for the three dots that end the progress text below.
OC_PHRASE(RoomActionsPhrases, commentLabel, .de = "Kommentar:", .en = "Comment:", .es = "Comentario:",
          .fr = "Commentaire :", .hu = "Megjegyzés:", .ro = "Comentariu:", .ru = "Комментарий:", .tr = "Yorum:",
          .uk = "Коментар:", .vi = "Ghi chú:", .zh = "备注：")
OC_PHRASE(RoomActionsPhrases, block, .de = "Sperren", .en = "Block", .es = "Bloquear", .fr = "Bloquer",
          .hu = "Letiltás", .ro = "Blochează", .ru = "Заблокировать", .tr = "Engelle", .uk = "Заблокувати",
          .vi = "Chặn", .zh = "屏蔽")
OC_PHRASE(RoomActionsPhrases, blockingVisitorByIp, .de = "Besucher wird per IP gesperrt...",
          .en = "Blocking visitor by IP...", .es = "Bloqueando al visitante por IP...",
          .fr = "Blocage du visiteur par IP...", .hu = "Látogató letiltása IP alapján...",
          .ro = "Se blochează vizitatorul după IP...", .ru = "Блокировка посетителя по IP...",
          .tr = "Ziyaretçi IP ile engelleniyor...", .uk = "Блокування відвідувача за IP...",
          .vi = "Đang chặn khách theo IP...", .zh = "正在按 IP 屏蔽访客...")

const QString& RoomActionsPhrases::errorPrefix()
{
    // Also taken from the common view phrases. It returns their reference unchanged, without a
    // copy, so the result is valid for as long as theirs is; text to follow the prefix has to go
    // into a new string.
    return ViewCommonsPhrases::errorPrefix();
}
