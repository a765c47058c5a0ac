/*
 * Defines three phrases of the view context through one macro call each, with the text given in
 * six languages. The calls hold only data; choosing the language is left to what the macro expands
 * to.
 */
#include "view_context/impl/ViewContextPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

// The language is named by a designated initializer, and C++ wants those in the order in which the
// fields are declared. Keep the sequence de, en, fr, ru, vi, zh when editing a phrase. Commas
// inside the quoted texts do not split the macro's arguments.
OC_PHRASE(ViewContextPhrases, youMustBeLoggedIn, .de = "Sie müssen angemeldet sein, um diese Aktion auszuführen",
          .en = "You must be logged in to perform this action",
          .fr = "Vous devez être connecté pour effectuer cette action",
          .ru = "Чтобы выполнить это действие, необходимо войти в систему",
          .vi = "Bạn phải đăng nhập để thực hiện thao tác này", .zh = "您必须登录才能执行此操作")
OC_PHRASE(ViewContextPhrases, editingDisabledByAccountAdmin,
          .de = "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden",
          .en = "This option is currently disabled for you and can be enabled by the account admin",
          .fr = "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte",
          .ru = "Эта функция сейчас отключена для вас; её может включить администратор учётной записи",
          .vi = "Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật",
          .zh = "此选项目前对您不可用，可由账户管理员启用")
OC_PHRASE(ViewContextPhrases, youCanEditThreeLatestMessages,
          .de = "Sie können die drei neuesten Textnachrichten bearbeiten",
          .en = "You can edit three latest text messages", .fr = "Vous pouvez modifier les trois derniers messages",
          .ru = "Можно редактировать три последних сообщения", .vi = "Bạn có thể chỉnh sửa ba tin nhắn gần nhất",
          .zh = "您可以编辑最近的三条消息")
