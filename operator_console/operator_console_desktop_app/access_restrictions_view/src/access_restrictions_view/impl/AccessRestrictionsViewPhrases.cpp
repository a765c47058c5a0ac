/*
 * Defines the texts of the blocked-IP list and of its unblock boxes in eleven languages, one
 * accessor for each text. All but the address label are written out here through OC_PHRASE; that
 * label is borrowed from the common view phrases. The language fields are designated initializers,
 * which C++ requires in the order of their declaration, so a new language has to go in at its
 * proper place in each phrase.
 */
#include "access_restrictions_view/impl/AccessRestrictionsViewPhrases.h"

#include "qtaux_core/internationalization/Tr.h"
#include "view_commons/ViewCommonsPhrases.h"

// The title and the hint below are never shown together: the view hides the title while the list
// is empty and the hint otherwise. The dialog's test compares the English hint word for word, as
// it does the confirmation title and the progress text.
OC_PHRASE(AccessRestrictionsViewPhrases, blockedIps, .de = "Gesperrte IPs", .en = "Blocked IPs", .es = "IP bloqueadas",
          .fr = "IP bloquées", .hu = "Letiltott IP-címek", .ro = "IP-uri blocate", .ru = "Заблокированные IP",
          .tr = "Engellenen IP'ler", .uk = "Заблоковані IP", .vi = "IP bị chặn", .zh = "已屏蔽的 IP")
OC_PHRASE(AccessRestrictionsViewPhrases, emptyListHint,
          .de = "Die Liste der in Ihrem Konto gesperrten IPs wird in diesem Fenster angezeigt",
          .en = "The list of IPs blocked in your account will be displayed in this window",
          .es = "La lista de IP bloqueadas en su cuenta se mostrará en esta ventana",
          .fr = "La liste des IP bloquées dans votre compte s'affichera dans cette fenêtre",
          .hu = "A fiókjában letiltott IP-címek listája ebben az ablakban jelenik meg",
          .ro = "Lista IP-urilor blocate în contul dvs. va fi afișată în această fereastră",
          .ru = "Здесь будет показан список IP, заблокированных в вашей учётной записи",
          .tr = "Hesabınızda engellenen IP'lerin listesi bu pencerede görüntülenecek",
          .uk = "Тут буде показано список IP, заблокованих у вашому обліковому записі",
          .vi = "Danh sách IP bị chặn trong tài khoản của bạn sẽ hiển thị trong cửa sổ này",
          .zh = "您账户中被屏蔽的 IP 列表将显示在此窗口中")
OC_PHRASE(AccessRestrictionsViewPhrases, unblockThisIp, .de = "Diese IP entsperren", .en = "Unblock this IP",
          .es = "Desbloquear esta IP", .fr = "Débloquer cette IP", .hu = "IP-cím feloldása",
          .ro = "Deblochează acest IP", .ru = "Разблокировать этот IP", .tr = "Bu IP'nin engelini kaldır",
          .uk = "Розблокувати цей IP", .vi = "Bỏ chặn IP này", .zh = "解除屏蔽此 IP")
OC_PHRASE(AccessRestrictionsViewPhrases, unblockThisIpAddress, .de = "Diese IP-Adresse entsperren?",
          .en = "Unblock this IP address?", .es = "¿Desbloquear esta dirección IP?",
          .fr = "Débloquer cette adresse IP ?", .hu = "Feloldja ezt az IP-címet?", .ro = "Deblocați această adresă IP?",
          .ru = "Разблокировать этот IP-адрес?", .tr = "Bu IP adresinin engeli kaldırılsın mı?",
          .uk = "Розблокувати цю IP-адресу?", .vi = "Bỏ chặn địa chỉ IP này?", .zh = "解除屏蔽此 IP 地址？")

const QString& AccessRestrictionsViewPhrases::ipAddressLabel()
{
    // Shared, so that the label reads the same wherever it is used. The confirmation adds the
    // space between label and address itself.
    return ViewCommonsPhrases::ipAddressLabel();
}

// The button's text names the action, while the next phrase, with its dots, is shown as long as
// the request runs.
OC_PHRASE(AccessRestrictionsViewPhrases, unblock, .de = "Entsperren", .en = "Unblock", .es = "Desbloquear",
          .fr = "Débloquer", .hu = "Feloldás", .ro = "Deblochează", .ru = "Разблокировать", .tr = "Engeli kaldır",
          .uk = "Розблокувати", .vi = "Bỏ chặn", .zh = "解除屏蔽")
OC_PHRASE(AccessRestrictionsViewPhrases, unblockingIp, .de = "IP wird entsperrt...", .en = "Unblocking IP...",
          .es = "Desbloqueando IP...", .fr = "Déblocage de l'IP...", .hu = "IP-cím feloldása...",
          .ro = "Se deblochează IP-ul...", .ru = "Разблокировка IP...", .tr = "IP engeli kaldırılıyor...",
          .uk = "Розблокування IP...", .vi = "Đang bỏ chặn IP...", .zh = "正在解除屏蔽 IP...")
