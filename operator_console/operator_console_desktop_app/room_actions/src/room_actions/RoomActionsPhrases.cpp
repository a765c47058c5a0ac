/*
 * Supplies the texts of the room actions and of the block-by-IP dialogs, one method per phrase.
 * Each method holds a function-local static table of eleven languages, built on the first call and
 * kept until the program ends, and returns the reference that Tr::text() gives. The static
 * matters, because a plain local table could be gone by the time the caller reads that reference.
 * C++ makes the first build thread-safe. Phrases with %1 are patterns which the caller has to fill
 * with QString::arg(); the others take no argument.
 */
#include "room_actions/RoomActionsPhrases.h"

#include "internationalization/Tr.h"

// The rows pair a language with its wording and stand in the same order in each method here, so a
// missing language is easy to spot when two tables are compared.
const QString& RoomActionsPhrases::copyNickname()
{
    // Initialised once, when the method is first called; later calls skip the table and go
    // straight to text().
    static const Tr tr({
        {Tr::German, "Spitzname kopieren"},
        {Tr::English, "Copy Nickname"},
        {Tr::Spanish, "Copiar apodo"},
        {Tr::French, "Copier le pseudo"},
        {Tr::Hungarian, "Becenév másolása"},
        {Tr::Romanian, "Copiază porecla"},
        {Tr::Russian, "Копировать ник"},
        {Tr::Turkish, "Takma adı kopyala"},
        {Tr::Ukrainian, "Копіювати нік"},
        {Tr::Vietnamese, "Sao chép biệt danh"},
        {Tr::Chinese, "复制昵称"},
    });
    return tr.text();
}

// Uses the same verb as copyNickname() in each language, such as "kopieren" in German and "Copier"
// in French. A new word for copying belongs in both tables.
const QString& RoomActionsPhrases::copyLastMessage()
{
    static const Tr tr({
        {Tr::German, "Letzte Nachricht kopieren"},
        {Tr::English, "Copy Last Message"},
        {Tr::Spanish, "Copiar último mensaje"},
        {Tr::French, "Copier le dernier message"},
        {Tr::Hungarian, "Utolsó üzenet másolása"},
        {Tr::Romanian, "Copiază ultimul mesaj"},
        {Tr::Russian, "Копировать последнее сообщение"},
        {Tr::Turkish, "Son mesajı kopyala"},
        {Tr::Ukrainian, "Копіювати останнє повідомлення"},
        {Tr::Vietnamese, "Sao chép tin nhắn cuối"},
        {Tr::Chinese, "复制最后一条消息"},
    });
    return tr.text();
}

// The word for room is the one in the other room phrases, for example "salon" in French and "sala"
// in Spanish. Changing it here alone would give one thing two names.
const QString& RoomActionsPhrases::leaveThisRoom()
{
    static const Tr tr({
        {Tr::German, "Diesen Raum verlassen"},
        {Tr::English, "Leave this room"},
        {Tr::Spanish, "Salir de esta sala"},
        {Tr::French, "Quitter ce salon"},
        {Tr::Hungarian, "Kilépés ebből a szobából"},
        {Tr::Romanian, "Părăsește această cameră"},
        {Tr::Russian, "Покинуть эту комнату"},
        {Tr::Turkish, "Bu odadan ayrıl"},
        {Tr::Ukrainian, "Залишити цю кімнату"},
        {Tr::Vietnamese, "Rời phòng này"},
        {Tr::Chinese, "离开此房间"},
    });
    return tr.text();
}

// Contains no %1, so a file name cannot be put in: QString::arg() would return the text unchanged
// and log a warning. chooseFileToSend() holds the longer wording that asks for the file.
const QString& RoomActionsPhrases::sendFile()
{
    static const Tr tr({
        {Tr::German, "Datei senden"},
        {Tr::English, "Send file"},
        {Tr::Spanish, "Enviar archivo"},
        {Tr::French, "Envoyer un fichier"},
        {Tr::Hungarian, "Fájl küldése"},
        {Tr::Romanian, "Trimite fișier"},
        {Tr::Russian, "Отправить файл"},
        {Tr::Turkish, "Dosya gönder"},
        {Tr::Ukrainian, "Надіслати файл"},
        {Tr::Vietnamese, "Gửi tệp"},
        {Tr::Chinese, "发送文件"},
    });
    return tr.text();
}

// Says where the image comes from, which sets it apart from sendFile(). Both use the same verb in
// each language, as with "senden" in German and "Enviar" in Spanish, so they should be edited
// together.
const QString& RoomActionsPhrases::sendImageFromClipboard()
{
    static const Tr tr({
        {Tr::German, "Bild aus der Zwischenablage senden"},
        {Tr::English, "Send image from Clipboard"},
        {Tr::Spanish, "Enviar imagen del portapapeles"},
        {Tr::French, "Envoyer l'image du presse-papiers"},
        {Tr::Hungarian, "Kép küldése a vágólapról"},
        {Tr::Romanian, "Trimite imaginea din clipboard"},
        {Tr::Russian, "Отправить изображение из буфера обмена"},
        {Tr::Turkish, "Panodaki resmi gönder"},
        {Tr::Ukrainian, "Надіслати зображення з буфера обміну"},
        {Tr::Vietnamese, "Gửi ảnh từ bộ nhớ tạm"},
        {Tr::Chinese, "发送剪贴板中的图片"},
    });
    return tr.text();
}

// The general form, which names no operator. It runs parallel to inviteOperatorNToCurrentRoom():
// "Invite operator to current room" here, "Invite operator %1 to current room" there. A change of
// wording in one belongs in the other.
const QString& RoomActionsPhrases::inviteOperatorToCurrentRoom()
{
    static const Tr tr({
        {Tr::German, "Operator in den aktuellen Raum einladen"},
        {Tr::English, "Invite operator to current room"},
        {Tr::Spanish, "Invitar a un operador a la sala actual"},
        {Tr::French, "Inviter un opérateur dans le salon actuel"},
        {Tr::Hungarian, "Operátor meghívása a jelenlegi szobába"},
        {Tr::Romanian, "Invită un operator în camera curentă"},
        {Tr::Russian, "Пригласить оператора в текущую комнату"},
        {Tr::Turkish, "Operatörü geçerli odaya davet et"},
        {Tr::Ukrainian, "Запросити оператора до поточної кімнати"},
        {Tr::Vietnamese, "Mời nhân viên vào phòng hiện tại"},
        {Tr::Chinese, "邀请客服加入当前房间"},
    });
    return tr.text();
}

// The wordings are written straight into the source, with accents and several scripts, so the file
// has to stay in UTF-8. Saved in a Western one-byte encoding, the Chinese row "截屏" could not be
// kept at all.
const QString& RoomActionsPhrases::takeAScreenshot()
{
    static const Tr tr({
        {Tr::German, "Bildschirmfoto aufnehmen"},
        {Tr::English, "Take a screenshot"},
        {Tr::Spanish, "Hacer una captura de pantalla"},
        {Tr::French, "Faire une capture d'écran"},
        {Tr::Hungarian, "Képernyőkép készítése"},
        {Tr::Romanian, "Fă o captură de ecran"},
        {Tr::Russian, "Сделать снимок экрана"},
        {Tr::Turkish, "Ekran görüntüsü al"},
        {Tr::Ukrainian, "Зробити знімок екрана"},
        {Tr::Vietnamese, "Chụp màn hình"},
        {Tr::Chinese, "截屏"},
    });
    return tr.text();
}

// The counterpart of showImagePreviews(). The two differ only in the verb, "ausblenden" here and
// "anzeigen" there in German, so a new term for the previews has to go into both.
const QString& RoomActionsPhrases::hideImagePreviews()
{
    static const Tr tr({
        {Tr::German, "Bildvorschauen ausblenden"},
        {Tr::English, "Hide image previews"},
        {Tr::Spanish, "Ocultar vistas previas de imágenes"},
        {Tr::French, "Masquer les aperçus d'images"},
        {Tr::Hungarian, "Képelőnézetek elrejtése"},
        {Tr::Romanian, "Ascunde previzualizările imaginilor"},
        {Tr::Russian, "Скрыть превью изображений"},
        {Tr::Turkish, "Resim önizlemelerini gizle"},
        {Tr::Ukrainian, "Сховати попередній перегляд зображень"},
        {Tr::Vietnamese, "Ẩn xem trước ảnh"},
        {Tr::Chinese, "隐藏图片预览"},
    });
    return tr.text();
}

// Names what a click would do, not the present state: "Show image previews" fits while the
// previews are hidden, and hideImagePreviews() fits while they are visible.
const QString& RoomActionsPhrases::showImagePreviews()
{
    static const Tr tr({
        {Tr::German, "Bildvorschauen anzeigen"},
        {Tr::English, "Show image previews"},
        {Tr::Spanish, "Mostrar vistas previas de imágenes"},
        {Tr::French, "Afficher les aperçus d'images"},
        {Tr::Hungarian, "Képelőnézetek megjelenítése"},
        {Tr::Romanian, "Afișează previzualizările imaginilor"},
        {Tr::Russian, "Показать превью изображений"},
        {Tr::Turkish, "Resim önizlemelerini göster"},
        {Tr::Ukrainian, "Показати попередній перегляд зображень"},
        {Tr::Vietnamese, "Hiện xem trước ảnh"},
        {Tr::Chinese, "显示图片预览"},
    });
    return tr.text();
}

// Becomes the text of BlockVisitorByIPAction, handed over when the action is built. QAction keeps
// its own copy, so asking for the phrase again later does not alter an action that already exists.
const QString& RoomActionsPhrases::blockThisVisitorByIp()
{
    static const Tr tr({
        {Tr::German, "Diesen Besucher per IP sperren"},
        {Tr::English, "Block this visitor by IP"},
        {Tr::Spanish, "Bloquear a este visitante por IP"},
        {Tr::French, "Bloquer ce visiteur par IP"},
        {Tr::Hungarian, "Látogató letiltása IP alapján"},
        {Tr::Romanian, "Blochează acest vizitator după IP"},
        {Tr::Russian, "Заблокировать этого посетителя по IP"},
        {Tr::Turkish, "Bu ziyaretçiyi IP ile engelle"},
        {Tr::Ukrainian, "Заблокувати цього відвідувача за IP"},
        {Tr::Vietnamese, "Chặn khách này theo IP"},
        {Tr::Chinese, "按 IP 屏蔽此访客"},
    });
    return tr.text();
}

// Names neither the operator nor the room, so it makes sense only beside something that does. The
// two longer invite phrases stand on their own.
const QString& RoomActionsPhrases::invite()
{
    static const Tr tr({
        {Tr::German, "Einladen"},
        {Tr::English, "Invite"},
        {Tr::Spanish, "Invitar"},
        {Tr::French, "Inviter"},
        {Tr::Hungarian, "Meghívás"},
        {Tr::Romanian, "Invită"},
        {Tr::Russian, "Пригласить"},
        {Tr::Turkish, "Davet et"},
        {Tr::Ukrainian, "Запросити"},
        {Tr::Vietnamese, "Mời"},
        {Tr::Chinese, "邀请"},
    });
    return tr.text();
}

// BlockVisitorByIPAction sets this as its tool tip while the operator may not block visitors, and
// an empty one otherwise. The wording speaks of "this option" and not of blocking, so it fits
// other actions that the account admin can switch on.
const QString& RoomActionsPhrases::optionDisabledByAdmin()
{
    static const Tr tr({
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden"},
        {Tr::English, "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::Spanish, "Esta opción está desactivada para usted y el administrador de la cuenta puede activarla"},
        {Tr::French, "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte"},
        {Tr::Hungarian, "Ez a lehetőség jelenleg ki van kapcsolva az Ön számára; a fiók adminisztrátora kapcsolhatja be"},
        {Tr::Romanian, "Această opțiune este dezactivată pentru dvs. și poate fi activată de administratorul contului"},
        {Tr::Russian, "Эта функция сейчас отключена для вас; её может включить администратор учётной записи"},
        {Tr::Turkish, "Bu seçenek şu anda sizin için kapalı; hesap yöneticisi açabilir"},
        {Tr::Ukrainian, "Ця функція зараз вимкнена для вас; її може увімкнути адміністратор облікового запису"},
        {Tr::Vietnamese, "Tùy chọn này hiện bị tắt với bạn và quản trị viên tài khoản có thể bật nó"},
        {Tr::Chinese, "此选项目前对您禁用，可由账户管理员启用"},
    });
    return tr.text();
}

// A pattern with %1 twice. A single arg() call fills both, because QString::arg() replaces each
// occurrence of the lowest-numbered marker: arg("Ann") gives "Cannot invite operator Ann to
// current room because Ann is you". A second call would find no marker left and log a warning.
const QString& RoomActionsPhrases::cannotInviteOperatorIsYou()
{
    static const Tr tr({
        {Tr::German, "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 Sie selbst sind"},
        {Tr::English, "Cannot invite operator %1 to current room because %1 is you"},
        {Tr::Spanish, "No se puede invitar al operador %1 a la sala actual porque %1 es usted"},
        {Tr::French, "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1, c'est vous"},
        {Tr::Hungarian, "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 Ön"},
        {Tr::Romanian, "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 sunteți dvs."},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 — это вы"},
        {Tr::Turkish, "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 sizsiniz"},
        {Tr::Ukrainian, "Не можна запросити оператора %1 до поточної кімнати: %1 — це ви"},
        {Tr::Vietnamese, "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 là bạn"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 就是您"},
    });
    return tr.text();
}

// Differs from cannotInviteOperatorIsYou() only in the reason at the end, and is filled in the
// same way with one arg(). The Russian and Ukrainian rows give the reason after a colon instead of
// a word for "because", and the name stands there uninflected.
const QString& RoomActionsPhrases::cannotInviteOperatorIsOffline()
{
    static const Tr tr({
        {Tr::German, "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 offline ist"},
        {Tr::English, "Cannot invite operator %1 to current room because %1 is Offline"},
        {Tr::Spanish, "No se puede invitar al operador %1 a la sala actual porque %1 está desconectado"},
        {Tr::French, "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 est hors ligne"},
        {Tr::Hungarian, "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 offline"},
        {Tr::Romanian, "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 este offline"},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 не в сети"},
        {Tr::Turkish, "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 çevrimdışı"},
        {Tr::Ukrainian, "Не можна запросити оператора %1 до поточної кімнати: %1 не в мережі"},
        {Tr::Vietnamese, "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đang ngoại tuyến"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 已离线"},
    });
    return tr.text();
}

// The third reason for refusing an invitation, beside being oneself and being offline. The tables
// set no priority among the three, so when two reasons hold, the caller's order of checks decides
// which one the operator reads.
const QString& RoomActionsPhrases::cannotInviteOperatorIsAlreadyInRoom()
{
    static const Tr tr({
        {Tr::German, "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 bereits im aktuellen Raum ist"},
        {Tr::English, "Cannot invite operator %1 to current room because %1 is already in current room"},
        {Tr::Spanish, "No se puede invitar al operador %1 a la sala actual porque %1 ya está en la sala actual"},
        {Tr::French, "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 est déjà dans le salon actuel"},
        {Tr::Hungarian, "%1 operátor nem hívható meg a jelenlegi szobába, mert %1 már a jelenlegi szobában van"},
        {Tr::Romanian, "Operatorul %1 nu poate fi invitat în camera curentă deoarece %1 este deja în camera curentă"},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 уже в текущей комнате"},
        {Tr::Turkish, "%1 operatörü geçerli odaya davet edilemiyor çünkü %1 zaten geçerli odada"},
        {Tr::Ukrainian, "Не можна запросити оператора %1 до поточної кімнати: %1 вже в поточній кімнаті"},
        {Tr::Vietnamese, "Không thể mời nhân viên %1 vào phòng hiện tại vì %1 đã ở trong phòng hiện tại"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 已在当前房间中"},
    });
    return tr.text();
}

// A pattern with %1 once, for the operator; shown unfilled, it would display a bare "%1". The
// place of the marker depends on the language: the Hungarian and Turkish rows begin with it, so
// joining the name on by hand would not work for all rows.
const QString& RoomActionsPhrases::inviteOperatorNToCurrentRoom()
{
    static const Tr tr({
        {Tr::German, "Operator %1 in den aktuellen Raum einladen"},
        {Tr::English, "Invite operator %1 to current room"},
        {Tr::Spanish, "Invitar al operador %1 a la sala actual"},
        {Tr::French, "Inviter l'opérateur %1 dans le salon actuel"},
        {Tr::Hungarian, "%1 operátor meghívása a jelenlegi szobába"},
        {Tr::Romanian, "Invită operatorul %1 în camera curentă"},
        {Tr::Russian, "Пригласить оператора %1 в текущую комнату"},
        {Tr::Turkish, "%1 operatörünü geçerli odaya davet et"},
        {Tr::Ukrainian, "Запросити оператора %1 до поточної кімнати"},
        {Tr::Vietnamese, "Mời nhân viên %1 vào phòng hiện tại"},
        {Tr::Chinese, "邀请客服 %1 加入当前房间"},
    });
    return tr.text();
}

// Some rows are polite requests, such as "Выберите" in Russian, and others are infinitives, such
// as "Choisir" in French. The form belongs to the language, so an edit to one row should not be
// copied into the others word for word.
const QString& RoomActionsPhrases::chooseFileToSend()
{
    static const Tr tr({
        {Tr::German, "Zu sendende Datei auswählen"},
        {Tr::English, "Choose file to send"},
        {Tr::Spanish, "Elegir el archivo para enviar"},
        {Tr::French, "Choisir le fichier à envoyer"},
        {Tr::Hungarian, "Válassza ki a küldendő fájlt"},
        {Tr::Romanian, "Alegeți fișierul de trimis"},
        {Tr::Russian, "Выберите файл для отправки"},
        {Tr::Turkish, "Gönderilecek dosyayı seçin"},
        {Tr::Ukrainian, "Виберіть файл для надсилання"},
        {Tr::Vietnamese, "Chọn tệp để gửi"},
        {Tr::Chinese, "选择要发送的文件"},
    });
    return tr.text();
}

// A complete question with its own punctuation: Spanish opens with "¿", French has a space before
// "?", and Chinese uses the full-width mark. Callers should add none. It speaks of closing the
// room, where leaveThisRoom() speaks of leaving it.
const QString& RoomActionsPhrases::areYouSureToCloseThisRoom()
{
    static const Tr tr({
        {Tr::German, "Möchten Sie diesen Raum wirklich schließen?"},
        {Tr::English, "Are you sure you want to close this room?"},
        {Tr::Spanish, "¿Seguro que desea cerrar esta sala?"},
        {Tr::French, "Voulez-vous vraiment fermer ce salon ?"},
        {Tr::Hungarian, "Biztosan bezárja ezt a szobát?"},
        {Tr::Romanian, "Sigur doriți să închideți această cameră?"},
        {Tr::Russian, "Вы уверены, что хотите закрыть эту комнату?"},
        {Tr::Turkish, "Bu odayı kapatmak istediğinizden emin misiniz?"},
        {Tr::Ukrainian, "Ви впевнені, що хочете закрити цю кімнату?"},
        {Tr::Vietnamese, "Bạn có chắc muốn đóng phòng này không?"},
        {Tr::Chinese, "确定要关闭此房间吗？"},
    });
    return tr.text();
}

// The window title of the confirmation box, put as a question that its Block and Cancel buttons
// answer. The address itself is not in the text; the box shows it in a label of its own.
const QString& RoomActionsPhrases::blockThisVisitorsIpAddress()
{
    static const Tr tr({
        {Tr::German, "Die IP-Adresse dieses Besuchers sperren?"},
        {Tr::English, "Block this visitor's IP address?"},
        {Tr::Spanish, "¿Bloquear la dirección IP de este visitante?"},
        {Tr::French, "Bloquer l'adresse IP de ce visiteur ?"},
        {Tr::Hungarian, "Letiltja a látogató IP-címét?"},
        {Tr::Romanian, "Blocați adresa IP a acestui vizitator?"},
        {Tr::Russian, "Заблокировать IP-адрес этого посетителя?"},
        {Tr::Turkish, "Bu ziyaretçinin IP adresi engellensin mi?"},
        {Tr::Ukrainian, "Заблокувати IP-адресу цього відвідувача?"},
        {Tr::Vietnamese, "Chặn địa chỉ IP của khách này?"},
        {Tr::Chinese, "屏蔽此访客的 IP 地址？"},
    });
    return tr.text();
}

// The colon is part of the phrase because its form varies, full-width in Chinese and after a space
// in French. This caption is separate from the fixed "IP Address:" label that
// BlockVisitorByIPAction::ipAddressOf() searches for, so rewording it does not affect that lookup.
const QString& RoomActionsPhrases::ipAddressLabel()
{
    static const Tr tr({
        {Tr::German, "IP-Adresse:"},
        {Tr::English, "IP address:"},
        {Tr::Spanish, "Dirección IP:"},
        {Tr::French, "Adresse IP :"},
        {Tr::Hungarian, "IP-cím:"},
        {Tr::Romanian, "Adresă IP:"},
        {Tr::Russian, "IP-адрес:"},
        {Tr::Turkish, "IP adresi:"},
        {Tr::Ukrainian, "IP-адреса:"},
        {Tr::Vietnamese, "Địa chỉ IP:"},
        {Tr::Chinese, "IP 地址："},
    });
    return tr.text();
}

// Stands before the comment field in the confirmation box. Like ipAddressLabel() it brings its own
// colon, which the box does not add, so both captions have to keep it.
const QString& RoomActionsPhrases::commentLabel()
{
    static const Tr tr({
        {Tr::German, "Kommentar:"},
        {Tr::English, "Comment:"},
        {Tr::Spanish, "Comentario:"},
        {Tr::French, "Commentaire :"},
        {Tr::Hungarian, "Megjegyzés:"},
        {Tr::Romanian, "Comentariu:"},
        {Tr::Russian, "Комментарий:"},
        {Tr::Turkish, "Yorum:"},
        {Tr::Ukrainian, "Коментар:"},
        {Tr::Vietnamese, "Ghi chú:"},
        {Tr::Chinese, "备注："},
    });
    return tr.text();
}

// The text of the button that confirms the blocking. It shares its word stem with the action text
// and the box title, as in "Sperren" and "sperren" in German, so the operator meets one term
// throughout.
const QString& RoomActionsPhrases::block()
{
    static const Tr tr({
        {Tr::German, "Sperren"},
        {Tr::English, "Block"},
        {Tr::Spanish, "Bloquear"},
        {Tr::French, "Bloquer"},
        {Tr::Hungarian, "Letiltás"},
        {Tr::Romanian, "Blochează"},
        {Tr::Russian, "Заблокировать"},
        {Tr::Turkish, "Engelle"},
        {Tr::Ukrainian, "Заблокувати"},
        {Tr::Vietnamese, "Chặn"},
        {Tr::Chinese, "屏蔽"},
    });
    return tr.text();
}

// Shown in the progress widget while the job runs, and replaced by the error text if the job
// fails. The three dots belong to the phrase and mark work still going on.
const QString& RoomActionsPhrases::blockingVisitorByIp()
{
    static const Tr tr({
        {Tr::German, "Besucher wird per IP gesperrt..."},
        {Tr::English, "Blocking visitor by IP..."},
        {Tr::Spanish, "Bloqueando al visitante por IP..."},
        {Tr::French, "Blocage du visiteur par IP..."},
        {Tr::Hungarian, "Látogató letiltása IP alapján..."},
        {Tr::Romanian, "Se blochează vizitatorul după IP..."},
        {Tr::Russian, "Блокировка посетителя по IP..."},
        {Tr::Turkish, "Ziyaretçi IP ile engelleniyor..."},
        {Tr::Ukrainian, "Блокування відвідувача за IP..."},
        {Tr::Vietnamese, "Đang chặn khách theo IP..."},
        {Tr::Chinese, "正在按 IP 屏蔽访客..."},
    });
    return tr.text();
}

// The trailing space is part of the phrase, because the error text is joined on directly: "Error:
// " and "timeout" give "Error: timeout". Trimming it would run the two together. The Chinese row
// ends in a full-width colon and has no space.
const QString& RoomActionsPhrases::errorPrefix()
{
    static const Tr tr({
        {Tr::German, "Fehler: "},
        {Tr::English, "Error: "},
        {Tr::Spanish, "Error: "},
        {Tr::French, "Erreur : "},
        {Tr::Hungarian, "Hiba: "},
        {Tr::Romanian, "Eroare: "},
        {Tr::Russian, "Ошибка: "},
        {Tr::Turkish, "Hata: "},
        {Tr::Ukrainian, "Помилка: "},
        {Tr::Vietnamese, "Lỗi: "},
        {Tr::Chinese, "错误："},
    });
    return tr.text();
}
