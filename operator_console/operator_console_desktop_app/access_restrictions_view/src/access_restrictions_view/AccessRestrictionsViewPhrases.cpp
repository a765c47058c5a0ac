/*
 * Supplies the texts of the blocked IPs window in eleven languages. Each method keeps its own
 * static table, which is built on the first call and then reused, and asks that table for the text
 * on every call. Callers receive a reference and not a copy. The literals contain raw non-ASCII
 * characters, so an edit must preserve the encoding of the file.
 */
#include "access_restrictions_view/AccessRestrictionsViewPhrases.h"

#include "internationalization/Tr.h"

// Serves as the window title of AccessRestrictionsDialog.
const QString& AccessRestrictionsViewPhrases::blockedIps()
{
    // The static lifetime keeps the table alive after the return, which matters because the caller
    // holds a reference. The same holds for the tables below, and all of them list the same
    // languages in the same order, so a new language needs an entry in each.
    static const Tr tr({
        {Tr::German, "Gesperrte IPs"},
        {Tr::English, "Blocked IPs"},
        {Tr::Spanish, "IP bloqueadas"},
        {Tr::French, "IP bloquées"},
        {Tr::Hungarian, "Letiltott IP-címek"},
        {Tr::Romanian, "IP-uri blocate"},
        {Tr::Russian, "Заблокированные IP"},
        {Tr::Turkish, "Engellenen IP'ler"},
        {Tr::Ukrainian, "Заблоковані IP"},
        {Tr::Vietnamese, "IP bị chặn"},
        {Tr::Chinese, "已屏蔽的 IP"},
    });
    return tr.text();
}

// A full sentence, but without a final stop in any language; keep new translations the same.
const QString& AccessRestrictionsViewPhrases::emptyListHint()
{
    static const Tr tr({
        {Tr::German, "Die Liste der in Ihrem Konto gesperrten IPs wird in diesem Fenster angezeigt"},
        {Tr::English, "The list of IPs blocked in your account will be displayed in this window"},
        {Tr::Spanish, "La lista de IP bloqueadas en su cuenta se mostrará en esta ventana"},
        {Tr::French, "La liste des IP bloquées dans votre compte s'affichera dans cette fenêtre"},
        {Tr::Hungarian, "A fiókjában letiltott IP-címek listája ebben az ablakban jelenik meg"},
        {Tr::Romanian, "Lista IP-urilor blocate în contul dvs. va fi afișată în această fereastră"},
        {Tr::Russian, "Здесь будет показан список IP, заблокированных в вашей учётной записи"},
        {Tr::Turkish, "Hesabınızda engellenen IP'lerin listesi bu pencerede görüntülenecek"},
        {Tr::Ukrainian, "Тут буде показано список IP, заблокованих у вашому обліковому записі"},
        {Tr::Vietnamese, "Danh sách IP bị chặn trong tài khoản của bạn sẽ hiển thị trong cửa sổ này"},
        {Tr::Chinese, "您账户中被屏蔽的 IP 列表将显示在此窗口中"},
    });
    return tr.text();
}

// Tooltip of the button in each address row. It is worded as a command, unlike the question in
// unblockThisIpAddress().
const QString& AccessRestrictionsViewPhrases::unblockThisIp()
{
    static const Tr tr({
        {Tr::German, "Diese IP entsperren"},
        {Tr::English, "Unblock this IP"},
        {Tr::Spanish, "Desbloquear esta IP"},
        {Tr::French, "Débloquer cette IP"},
        {Tr::Hungarian, "IP-cím feloldása"},
        {Tr::Romanian, "Deblochează acest IP"},
        {Tr::Russian, "Разблокировать этот IP"},
        {Tr::Turkish, "Bu IP'nin engelini kaldır"},
        {Tr::Ukrainian, "Розблокувати цей IP"},
        {Tr::Vietnamese, "Bỏ chặn IP này"},
        {Tr::Chinese, "解除屏蔽此 IP"},
    });
    return tr.text();
}

// The question mark belongs to the translation, because its form differs: Spanish also opens with
// one, French puts a space before it and Chinese uses the full-width sign. Code that shows the
// text should not add its own.
const QString& AccessRestrictionsViewPhrases::unblockThisIpAddress()
{
    static const Tr tr({
        {Tr::German, "Diese IP-Adresse entsperren?"},
        {Tr::English, "Unblock this IP address?"},
        {Tr::Spanish, "¿Desbloquear esta dirección IP?"},
        {Tr::French, "Débloquer cette adresse IP ?"},
        {Tr::Hungarian, "Feloldja ezt az IP-címet?"},
        {Tr::Romanian, "Deblocați această adresă IP?"},
        {Tr::Russian, "Разблокировать этот IP-адрес?"},
        {Tr::Turkish, "Bu IP adresinin engeli kaldırılsın mı?"},
        {Tr::Ukrainian, "Розблокувати цю IP-адресу?"},
        {Tr::Vietnamese, "Bỏ chặn địa chỉ IP này?"},
        {Tr::Chinese, "解除屏蔽此 IP 地址？"},
    });
    return tr.text();
}

// The colon is part of the text for the same reason: French has a space before it and Chinese uses
// the full-width form. Appending one in code would double it.
const QString& AccessRestrictionsViewPhrases::ipAddressLabel()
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

// The bare verb, without an object, so it is shorter than unblockThisIp() and does not say what is
// unblocked.
const QString& AccessRestrictionsViewPhrases::unblock()
{
    static const Tr tr({
        {Tr::German, "Entsperren"},
        {Tr::English, "Unblock"},
        {Tr::Spanish, "Desbloquear"},
        {Tr::French, "Débloquer"},
        {Tr::Hungarian, "Feloldás"},
        {Tr::Romanian, "Deblochează"},
        {Tr::Russian, "Разблокировать"},
        {Tr::Turkish, "Engeli kaldır"},
        {Tr::Ukrainian, "Розблокувати"},
        {Tr::Vietnamese, "Bỏ chặn"},
        {Tr::Chinese, "解除屏蔽"},
    });
    return tr.text();
}

// Describes an operation still in progress, and the three dots are part of every translation. In
// Hungarian they are the only difference from unblockThisIp(), so they must not be trimmed.
const QString& AccessRestrictionsViewPhrases::unblockingIp()
{
    static const Tr tr({
        {Tr::German, "IP wird entsperrt..."},
        {Tr::English, "Unblocking IP..."},
        {Tr::Spanish, "Desbloqueando IP..."},
        {Tr::French, "Déblocage de l'IP..."},
        {Tr::Hungarian, "IP-cím feloldása..."},
        {Tr::Romanian, "Se deblochează IP-ul..."},
        {Tr::Russian, "Разблокировка IP..."},
        {Tr::Turkish, "IP engeli kaldırılıyor..."},
        {Tr::Ukrainian, "Розблокування IP..."},
        {Tr::Vietnamese, "Đang bỏ chặn IP..."},
        {Tr::Chinese, "正在解除屏蔽 IP..."},
    });
    return tr.text();
}
