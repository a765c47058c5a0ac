/*
 * Supplies three translated sentences that tell an operator why a message cannot be edited. Each
 * function holds its own table of six languages and returns the text the table picks for it.
 */
#include "view_context/ViewContextPhrases.h"

#include "internationalization/Tr.h"

const QString& ViewContextPhrases::youMustBeLoggedIn()
{
    // The table is static, so it is built once, on the first call, and lives until the program
    // ends. The function returns a reference, which must not point into a table that dies with the
    // call.
    static const Tr tr({
        {Tr::German, "Sie müssen angemeldet sein, um diese Aktion auszuführen"},
        {Tr::English, "You must be logged in to perform this action"},
        {Tr::French, "Vous devez être connecté pour effectuer cette action"},
        {Tr::Russian, "Чтобы выполнить это действие, необходимо войти в систему"},
        {Tr::Vietnamese, "Bạn phải đăng nhập để thực hiện thao tác này"},
        {Tr::Chinese, "您必须登录才能执行此操作"},
    });
    return tr.text();
}

const QString& ViewContextPhrases::editingDisabledByAccountAdmin()
{
    // The edit-permission tests compare the English sentence word for word, so a new wording has
    // to be repeated there.
    static const Tr tr({
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator aktiviert werden"},
        {Tr::English, "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::French, "Cette option est actuellement désactivée pour vous et peut être activée par l'administrateur du compte"},
        {Tr::Russian, "Эта функция сейчас отключена для вас; её может включить администратор учётной записи"},
        {Tr::Vietnamese, "Tùy chọn này hiện đang bị tắt đối với bạn và có thể được quản trị viên tài khoản bật"},
        {Tr::Chinese, "此选项目前对您不可用，可由账户管理员启用"},
    });
    return tr.text();
}

const QString& ViewContextPhrases::youCanEditThreeLatestMessages()
{
    // The number is spelled out in each language; a different limit means changing all six texts.
    static const Tr tr({
        {Tr::German, "Sie können die drei neuesten Textnachrichten bearbeiten"},
        {Tr::English, "You can edit three latest text messages"},
        {Tr::French, "Vous pouvez modifier les trois derniers messages"},
        {Tr::Russian, "Можно редактировать три последних сообщения"},
        {Tr::Vietnamese, "Bạn có thể chỉnh sửa ba tin nhắn gần nhất"},
        {Tr::Chinese, "您可以编辑最近的三条消息"},
    });
    return tr.text();
}
