/*
 * Defines the model's user-visible phrases as accessors that share one pattern. Each keeps a
 * static Tr, built by phrase() on the first call and reused afterwards, and returns the result of
 * its text(). Since text() is called anew each time, the choice of the language to show is left to
 * Tr and isn't fixed when the phrase is built.
 */
#include "model_entities/ModelPhrases.h"

#include "internationalization/Tr.h"

namespace
{

// A phrase in the languages the model's texts carry.
Tr phrase(const char* german, const char* english, const char* french, const char* russian, const char* chinese)
{
    // Pairs each text with its language. The five parameters have the same type, so only the order
    // German, English, French, Russian, Chinese keeps a text with its language; a swapped pair
    // compiles and shows the wrong language.
    return Tr({{Tr::German, german}, {Tr::English, english}, {Tr::French, french}, {Tr::Russian, russian},
               {Tr::Chinese, chinese}});
}

} // namespace

const QString& ModelPhrases::online()
{
    // The static makes the Tr outlive the call, which matters because the accessor returns a
    // reference. C++ guarantees that its initialization runs once, even if several threads make
    // the first call together.
    static const Tr tr = phrase("Online", "Online", "En ligne", "В сети", "在线");
    return tr.text();
}

const QString& ModelPhrases::offline()
{
    static const Tr tr = phrase("Offline", "Offline", "Hors ligne", "Не в сети", "离线");
    return tr.text();
}

const QString& ModelPhrases::away()
{
    static const Tr tr = phrase("Abwesend", "Away", "Absent", "Нет на месте", "离开");
    return tr.text();
}

const QString& ModelPhrases::visitorCallMissed()
{
    static const Tr tr = phrase("Besucheranruf wurde verpasst.", "Visitor call missed.", "Appel du visiteur manqué.",
                                "Звонок посетителя пропущен.", "访问者丢失。");
    return tr.text();
}

const QString& ModelPhrases::visitorCallAccepted()
{
    static const Tr tr = phrase("Besucherruf wurde angenommen.", "Visitor call accepted.",
                                "Appel du visiteur accepté.", "Звонок посетителя принят.", "访问者呼叫已接受。");
    return tr.text();
}

const QString& ModelPhrases::nickname()
{
    static const Tr tr = phrase("Name:", "Nickname:", "Pseudonyme :", "Имя:", "昵称：");
    return tr.text();
}

const QString& ModelPhrases::operatorIsNow()
{
    // Every translation must keep "%1", as the caller fills it in after fetching the text. Its
    // position is free: the French text has it in the middle, the German one just before the
    // colon.
    static const Tr tr = phrase("Mitarbeiterstatus %1:", "Operator %1 is now", "Agent %1 est",
                                "Статус оператора %1:", "操作员 %1 现在");
    return tr.text();
}

// Kept apart from cannotInitiateProactiveChat() because the English and Russian wordings differ:
// the title has no full stop, and in English it is capitalized. The German, French and Chinese
// texts are the same in both.
const QString& ModelPhrases::cannotInitiateProactiveChatTitle()
{
    static const Tr tr = phrase("Senden der Chat-Einladung ist unmöglich", "Cannot Initiate Proactive Chat",
                                "Impossible d'initier un chat proactif", "Невозможно инициировать приглашение в чат",
                                "无法启动主动聊天");
    return tr.text();
}

const QString& ModelPhrases::proactiveChatNotPossibleWhenAway()
{
    // The quotes around the Russian status name are part of the text, hence the escapes. The name
    // matches the Russian text of away(), so change the two together.
    static const Tr tr = phrase(
        "Es ist unmöglich eine Chat-Einladung zu senden, wenn sich die Operatorkonsole im Abwesenheitsstatus befindet",
        "Initiating Proactive Chat is not possible when Operator Console is in Away status.",
        "Il n'est pas possible d'initier un chat proactif lorsque le statut de l'App d'Agent est Absent.",
        "Приглашение в чат невозможно когда Консоль Оператора в режиме \"Нет на месте\".",
        "当操作员控制台处于离开状态时，无法启动主动聊天。");
    return tr.text();
}

const QString& ModelPhrases::changeConsoleStatusToOnlineFirst()
{
    // The French and Russian texts quote the status as online() words it, so a new wording there
    // should be carried over here.
    static const Tr tr = phrase("Bitte ändern Sie den Konsolenstatus zuerst auf Online",
                                "Please change the console status to Online first.",
                                "Veuillez d'abord passer en mode En ligne.",
                                "Пожалуйста, сначала переключитесь в режим \"В сети\".",
                                "请先将控制台状态更改为在线。");
    return tr.text();
}

const QString& ModelPhrases::cannotInitiateProactiveChat()
{
    static const Tr tr = phrase("Senden der Chat-Einladung ist unmöglich", "Cannot initiate proactive chat.",
                                "Impossible d'initier un chat proactif",
                                "Невозможно инициировать приглашение в чат.", "无法启动主动聊天");
    return tr.text();
}

const QString& ModelPhrases::visitorAlreadyChatting()
{
    // Has no placeholder: the text doesn't say which operator is in the chat, so callers can show
    // it as it is.
    static const Tr tr = phrase("Dieser Besucher chattet bereits mit einem anderen Operator",
                                "This visitor is already chatting with other operator(s).",
                                "Ce visiteur est déjà en chat avec un autre agent.",
                                "Этот посетитель уже в чате с другим оператором.", "此访问者已在与其他操作员聊天。");
    return tr.text();
}
