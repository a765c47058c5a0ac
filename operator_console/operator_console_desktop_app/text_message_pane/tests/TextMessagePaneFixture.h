#pragma once

#include "view_context/ViewContext.h"

#include "ModelFixture.h"
#include "TemporarySettingsStore.h"
#include "ViewTestNetwork.h"

#include "config/Config.h"
#include "config/TextMessagePaneConfig.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "network_events/NetworkNeeds.h"

#include <QDateTime>
#include <QTime>

#include <memory>

// Shared helpers of the message view tests: a window's context whose model
// holds rooms and messages put in by the test; the logged-in operator is
// number 7 and operators 1 and 2 are known.
namespace text_message_pane_test {

constexpr qint64 myOperatorNumber = 7;

struct Window
{
    Window()
    {
        context.reset(new ViewContext(
            Config::instance()->profiles().first(),
            &ViewTestNetwork::make,
            nullptr));
        model()->onStartOperatorConsoleStateLoading(myOperatorNumber, 1, QString(), QString(), false);
        model_fixture::setOperators(model(), {OperatorPresenceStatus::Online, OperatorPresenceStatus::Online});
    }

    Model* model() const { return context->model(); }

    Room* addRoom(qint64 roomId) const { return model_fixture::addRoom(model(), roomId); }

    void setLeftAlignedLayout(bool on) const
    {
        TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(context->profile());
        config.setUseLeftAlignedChatLayout(on);
        config.saveTo(context->profile());
    }

    TemporarySettingsStore store;
    std::unique_ptr<ViewContext> context;
};

// Today at the local time given, in milliseconds since the epoch.
inline qint64 localMillis(int hour, int minute)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute)).toMSecsSinceEpoch();
}

inline TextMessage message(qint64 id, TextMessageType type, qint64 authorId, const QString& nickName,
                           const QString& text, const QString& translated = QString(), qint64 edited = 0,
                           qint64 created = localMillis(14, 5))
{
    return TextMessage(id, 1, authorId, created, edited, 100 + id, nickName, 0, text, translated, type, 0);
}

} // namespace text_message_pane_test
