/*
 * Chooses the chat web to use and keeps track of those that failed. A new list or a discarded chat
 * web leads to a selection: bad ids are filtered out, the lowest metric wins, and a random draw
 * weighted by lbf decides among equals. Bad chat webs are probed on a repeating timer, and a
 * revived one rejoins the candidates through a delayed selection. Every change of the current chat
 * web passes through setSelectedChatWebConfig, which tells the owner. All of this state is shared
 * between the two timers and the probes' signals, so stop() must silence each of them.
 */
#include "network_profile/impl/ChatWebSelector.h"

#include "network_profile/NetworkProfileNeeds.h"
#include "network_profile/impl/ChatWebChecker.h"
#include "network_profile/impl/LbfMath.h"
#include "network_profile/impl/NetworkProfileImpl.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <limits>

namespace network_profile_impl {

namespace chat_web_selector_cpp {

    // Whole seconds, rounded down: 2999 ms gives 2, and an inactive timer gives -1, which sets it
    // apart from one about to fire.
    int remainingSeconds(const QTimer *timer)
    {
        return timer->isActive() ? timer->remainingTime() / 1000 : -1;
    }

} // namespace chat_web_selector_cpp

ChatWebSelector::ChatWebSelector(NetworkProfileImpl *owner)
    : QObject(owner)
    , m_owner(owner)
    , m_checkBadChatWebsTimer(new QTimer(this))
    , m_selectChatWebTimer(new QTimer(this))
{
    m_checkBadChatWebsTimer->setInterval(CheckBadChatWebsIntervalMillis);
    connect(m_checkBadChatWebsTimer, &QTimer::timeout, this, &ChatWebSelector::startCheckBadChatWebs);
    m_selectChatWebTimer->setSingleShot(true);
    connect(m_selectChatWebTimer, &QTimer::timeout, this, &ChatWebSelector::selectChatWebConfig);
}

void ChatWebSelector::stop()
{
    // Stopping the timers does not cancel probes already sent; the flag keeps their late answers
    // from starting the selection timer again.
    m_stopped = true;
    m_checkBadChatWebsTimer->stop();
    m_selectChatWebTimer->stop();
}

void ChatWebSelector::setChatWebConfigs(const ChatWebConfigList &chatWebConfigs)
{
    // The comparison covers order and every field, so the same chat webs listed in another order
    // count as a change.
    if (chatWebConfigs == m_chatWebConfigs) {
        qDebug() << "ChatWebConfig(s) not modified. Do nothing.";
        return;
    }
    m_chatWebConfigs = chatWebConfigs;
    qDebug() << "ChatWebConfig(s) updated.";
    // Without a current chat web the choice is made at once; otherwise the present one stays in
    // use until the random delay has passed.
    if (m_currentChatWebConfig.isNull())
        selectChatWebConfig();
    else
        scheduleSelectChatWebConfigInRandomDelay();
    // An empty list takes effect immediately, without waiting for the delayed selection.
    if (chatWebConfigs.isEmpty()) {
        setSelectedChatWebConfig(ChatWebConfig());
        m_badChatWebIds.clear();
    }
}

void ChatWebSelector::discardChatWeb(const QString &chatWebId)
{
    if (chatWebId.isEmpty()) {
        qCritical() << "chatWebId.isEmpty()";
        return;
    }
    if (m_chatWebConfigs.findByChatWebId(chatWebId).isNull()) {
        qCritical() << "ChatWebConfig not found by chatWebId=" << chatWebId;
        return;
    }
    m_badChatWebIds.append(chatWebId);
    // Restarting a running timer would push the next check back with each further failure.
    if (!m_checkBadChatWebsTimer->isActive())
        m_checkBadChatWebsTimer->start();
    // The discarded id is already excluded here. If no good chat web is left, the selection
    // becomes the null config.
    selectChatWebConfig();
}

ChatWebConfigList ChatWebSelector::goodChatWebConfigs() const
{
    ChatWebConfigList good = m_chatWebConfigs;
    good.removeByChatWebIds(m_badChatWebIds);
    return good;
}

int ChatWebSelector::secondsUntilBadChatWebsCheck() const
{
    using namespace chat_web_selector_cpp;
    return remainingSeconds(m_checkBadChatWebsTimer);
}

int ChatWebSelector::secondsUntilSelectChatWeb() const
{
    using namespace chat_web_selector_cpp;
    return remainingSeconds(m_selectChatWebTimer);
}

// Keeps all entries that share the lowest metric, in list order: metrics 10, 20, 10 leave the
// first and the third.
ChatWebConfigList ChatWebSelector::selectChatWebConfigsWithMinMetrics(const ChatWebConfigList &chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return {};
    }
    int minMetric = std::numeric_limits<int>::max();
    for (const ChatWebConfig &config : chatWebConfigList)
        minMetric = qMin(minMetric, config.metric());
    ChatWebConfigList selected;
    for (const ChatWebConfig &config : chatWebConfigList) {
        if (config.metric() == minMetric)
            selected.append(config);
    }
    return selected;
}

ChatWebConfig ChatWebSelector::selectChatWebConfigRandomlyByLbf(const ChatWebConfigList &chatWebConfigList)
{
    if (chatWebConfigList.isEmpty()) {
        qDebug() << "chatWebConfigList.isEmpty()";
        return ChatWebConfig();
    }
    // Weights are added in list order, so the index drawn by LbfMath can be used directly on the
    // same list.
    LbfMath lbfMath;
    for (const ChatWebConfig &config : chatWebConfigList)
        lbfMath.addLbf(config.lbf());
    // With no weight at all there is nothing to draw by, so the null config is returned even
    // though candidates exist.
    if (lbfMath.lbfSum() == 0) {
        qCritical() << "lbfMath.lbfSum() == 0; (i.e. sum of values of \"lbf\" attributes equals to 0); No "
                       "ChatWebConfig selected.";
        return ChatWebConfig();
    }
    return chatWebConfigList.at(lbfMath.selectChatWebIndexByRandomAndLbf());
}

void ChatWebSelector::selectChatWebConfig()
{
    setSelectedChatWebConfig(
        selectChatWebConfigRandomlyByLbf(selectChatWebConfigsWithMinMetrics(goodChatWebConfigs())));
}

void ChatWebSelector::scheduleSelectChatWebConfigInRandomDelay()
{
    // Yields 10000 to 29999 ms: a remainder of 0 gives 10 seconds, 19999 gives just under 30.
    const int delay = int(QRandomGenerator::global()->generate() % 20000) + 10000;
    // Starting the single-shot timer again replaces a pending run, so at most one delayed
    // selection is waiting.
    m_selectChatWebTimer->start(delay);
    qDebug() << "New ChatWeb will be selected in:" << delay << "millis.";
}

void ChatWebSelector::setSelectedChatWebConfig(const ChatWebConfig &chatWebConfig)
{
    // Drawing the same chat web again is no change and must not notify the owner.
    if (chatWebConfig == m_currentChatWebConfig)
        return;
    // Stored before the owner is told, so the new selection is already in place during the
    // callback.
    m_currentChatWebConfig = chatWebConfig;
    qDebug() << "m_currentChatWebConfig updated:" << m_currentChatWebConfig.toString();
    m_owner->needs()->onSelectedChatWebChanged();
}

void ChatWebSelector::startCheckBadChatWebs()
{
    // Works on a copy because the loop removes ids from the member list.
    const QStringList badIds = m_badChatWebIds;
    for (const QString &id : badIds) {
        const ChatWebConfig config = m_chatWebConfigs.findByChatWebId(id);
        // An id that a newer list no longer contains cannot be probed and is forgotten.
        if (config.isNull()) {
            m_badChatWebIds.removeAll(id);
            continue;
        }
        auto *checker = new ChatWebChecker(config, m_owner->needs());
        // The checker has no parent and deletes itself after reporting, so it is not kept here.
        connect(checker, &ChatWebChecker::chatWebRevived, this, &ChatWebSelector::onChatWebRevived);
        checker->check();
    }
}

void ChatWebSelector::onChatWebRevived(const QString &chatWebId)
{
    // A probe sent before the selector stopped.
    if (m_stopped)
        return;
    m_badChatWebIds.removeAll(chatWebId);
    // The revived chat web becomes a candidate again but is not switched to at once; the draw may
    // also pick another one.
    scheduleSelectChatWebConfigInRandomDelay();
    // With no bad chat webs left there is nothing to probe; the next discard starts the timer
    // again.
    if (m_badChatWebIds.isEmpty())
        m_checkBadChatWebsTimer->stop();
}

} // namespace network_profile_impl
