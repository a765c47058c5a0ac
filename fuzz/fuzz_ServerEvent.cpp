// One chat-server event, "<event name> <arguments>", handled against a model
// as the console handles what the server sends: the argument reader, the
// records it builds (visitors, geo-locations, talkers, messages) and the
// model's pools all take part, and the time stays linear in the event. The
// model lives on between inputs, so events also meet the state earlier ones
// left.
#include "FuzzSupport.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "chat_server_event_handler/RoomSyncRequester.h"
#include "model_core/Model.h"
#include "QuietNetwork.h"

#include <QGuiApplication>

namespace fuzz_server_event_cpp {

class QuietSyncRequester : public RoomSyncRequester
{
public:
    void sync(const QList<qint64>&) override { }
};

struct Session
{
    Model model;
    QuietNetwork network;
    QuietSyncRequester syncRequester;
    ChatServerEventHandler handler{&model, &syncRequester, &network, nullptr};
};

Session* s_session = nullptr;

void handle(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? text : text.left(blank);
    const QString args = blank < 0 ? QString() : text.mid(blank + 1);
    s_session->handler.onChatServerEvent(name, args);
}

} // namespace fuzz_server_event_cpp

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_support::silenceMessages();
    // Message texts are decoded through the rich-text document, which wants
    // a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    fuzz_server_event_cpp::s_session = new fuzz_server_event_cpp::Session;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_server_event_cpp::handle(fuzz_support::textOf(data, size));
    fuzz_support::checkLinear(data, size, 1024,
                              [](const QByteArray& input) { fuzz_server_event_cpp::handle(QString::fromUtf8(input)); });
    // A model that grew without bound would only measure its pools.
    static int s_inputs = 0;
    if (++s_inputs % 1000 == 0)
        fuzz_server_event_cpp::s_session->model.reset();
    return 0;
}
