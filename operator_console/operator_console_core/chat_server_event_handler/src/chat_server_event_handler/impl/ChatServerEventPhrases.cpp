#include "chat_server_event_handler/impl/ChatServerEventPhrases.h"

#include "internationalization/Tr.h"

namespace chat_server_event_handler_impl {

const QString& ChatServerEventPhrases::visitorIsCalling()
{
    static const Tr tr({{Tr::English, "Visitor %1 is calling..."},
                        {Tr::German, "Besucher %1 ruft an..."},
                        {Tr::French, "Le visiteur %1 appelle..."},
                        {Tr::Russian, "Посетитель %1 вызывает..."},
                        {Tr::Chinese, "访问者 %1 正在呼叫..."}});
    return tr.text();
}

const QString& ChatServerEventPhrases::visitorNickname()
{
    static const Tr tr({{Tr::English, "Visitor nickname:"},
                        {Tr::German, "Name des Besuchers:"},
                        {Tr::French, "Pseudonyme du visiteur :"},
                        {Tr::Russian, "Имя посетителя:"},
                        {Tr::Chinese, "访问者昵称："}});
    return tr.text();
}

const QString& ChatServerEventPhrases::visitorCallAcceptedByOtherOperator()
{
    static const Tr tr({{Tr::English, "Visitor call accepted by other operator."},
                        {Tr::German, "Besucheranruf wurde von einem anderen Operator angenommen."},
                        {Tr::French, "Appel du visiteur accepté par un autre agent."},
                        {Tr::Russian, "Звонок посетителя принят другим оператором."},
                        {Tr::Chinese, "访问者呼叫已被其他操作员接受。"}});
    return tr.text();
}

} // namespace chat_server_event_handler_impl
