/*
 * Turns one operator's presence status from the model's pool into a title, a rich-text body and an
 * icon, and picks the event settings record that goes with that status. The constructor and
 * eventConfig() both go through findOperator(), which looks the operator up afresh by the stored
 * number, so no operator pointer is kept between calls. The wording and icon are fixed at
 * construction, while the record follows the status at the time of the call.
 */
#include "corner_notifications/impl/OperatorPresenceChangedNotification.h"

#include "corner_notifications/impl/CornerNotificationsPhrases.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/NotificationText.h"

#include "config/EventsConfig.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/OperatorPool.h"
#include "model_core/model_entities/Operator.h"
#include "view_context/ViewContext.h"

namespace corner_notifications_impl {

OperatorPresenceChangedNotification::OperatorPresenceChangedNotification(ViewContext* viewContext,
                                                                         qint64 operatorNumber)
    : NotificationWidget(viewContext)
    , m_operatorNumber(operatorNumber)
{
    const Operator* op = findOperator();
    // The lookup has already logged the miss. Title, body and icon stay unset here, and
    // eventConfig() answers the default record for as long as the operator is missing.
    if (op == nullptr)
        return;
    const QString name = shownText(op->nickName());
    QString title = CornerNotificationsPhrases::operatorIsNow().arg(name) + QStringLiteral(" ");
    // The body is rich text, so the name is escaped here, while the window title takes it plain.
    // The status word is appended after arg() has run, so a name that itself holds "%1" is not
    // substituted a second time.
    QString body = CornerNotificationsPhrases::operatorIsNow().arg(QStringLiteral(" <b>") + name.toHtmlEscaped()
                                                                   + QStringLiteral("</b>"))
        + QStringLiteral(" ");
    const NotificationIcons& icons = NotificationIcons::instance();
    switch (op->presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        title += QStringLiteral("Online");
        body += QStringLiteral("<b style=\"color:#008000\">Online</b>");
        setIcon(NotificationIcons::toImage(icons.operatorOnline, this));
        break;
    case OperatorPresenceStatus::Offline:
        title += QStringLiteral("Offline");
        body += QStringLiteral("<b style=\"color:#b00000\">Offline</b>");
        setIcon(NotificationIcons::toImage(icons.operatorOffline, this));
        break;
    case OperatorPresenceStatus::Away:
        title += QStringLiteral("Away");
        body += QStringLiteral("<b style=\"color:#fcc000\">Away</b>");
        setIcon(NotificationIcons::toImage(icons.operatorAway, this));
        break;
    default:
        qCritical().noquote() << "Unexpected PresenceStatus:" << op->presenceStatus().displayName();
        // Leaves before the title, body and height are set, since a status outside the three cases
        // has no wording.
        return;
    }
    setWindowTitle(title);
    setText(body);
    setBodyAreaHeight(80);
}

const Operator* OperatorPresenceChangedNotification::findOperator() const
{
    // Call this only while the view context lives: viewContext() answers null after that.
    const Operator* op = viewContext()->model()->operatorPool()->operatorByOperatorNumber(m_operatorNumber);
    if (op == nullptr)
        qCritical().noquote() << ModelUtil::operatorNotFoundText(m_operatorNumber);
    return op;
}

const EventConfig& OperatorPresenceChangedNotification::eventConfig() const
{
    const Operator* op = findOperator();
    if (op == nullptr)
        return defaultEventConfig();
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    switch (op->presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        return events.operatorOnline();
    case OperatorPresenceStatus::Offline:
        return events.operatorOffline();
    case OperatorPresenceStatus::Away:
        return events.operatorAway();
    default:
        qCritical().noquote() << "Unexpected PresenceStatus:" << op->presenceStatus().displayName();
        return defaultEventConfig();
    }
}

} // namespace corner_notifications_impl
