/*
 * Announces visitors who have come to the site, in one of two forms. For a single id the
 * constructor looks the visitor up and shows place and IP address; for several it shows just their
 * number. The visitor's id is kept only in the first form, and showVisitor() uses it to find the
 * visitor again before it asks the view context to show the entry in the visitor list.
 */
#include "corner_notifications/impl/NewVisitorNotification.h"

#include "corner_notifications/impl/CornerNotificationsPhrases.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/NotificationText.h"

#include "config/EventsConfig.h"
#include "country_info/CountryInfo.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/Visitor.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace corner_notifications_impl {

namespace new_visitor_notification_cpp {

    // The body of one visitor: where from, when known, and the IP address.
    QString newVisitorBody(const Visitor& visitor)
    {
        // With country and city known the body reads flag, space, "France, Paris", a line break
        // and the address. Without a location it starts at the line break. The fields are cut
        // before they are escaped, so that no entity is cut in half.
        QString body;
        const GeoLocationInfo& location = visitor.geoLocationInfo();
        if (!location.isNull()) {
            const CountryInfo& country = findCountryInfoByCountryCode(location.countryCode());
            QString flag;
            QString name;
            if (!country.isNull()) {
                flag = QStringLiteral("<img src='") + country.countryFlagPath().toHtmlEscaped() + QStringLiteral("'>");
                name = country.countryName().toHtmlEscaped();
            }
            body = flag + QStringLiteral(" ") + name;
            if (!location.city().isEmpty())
                body += QStringLiteral(", ") + shownText(location.city()).toHtmlEscaped();
        }
        body += QStringLiteral("<br>") + CornerNotificationsPhrases::ipAddress() + QStringLiteral(" ")
            + shownText(visitor.ipAddress()).toHtmlEscaped();
        return body;
    }

} // namespace new_visitor_notification_cpp

NewVisitorNotification::NewVisitorNotification(ViewContext* viewContext, const QList<qint64>& visitorIds)
    : NotificationWidget(viewContext)
{
    using namespace new_visitor_notification_cpp;
    setIcon(NotificationIcons::toImage(NotificationIcons::instance().newVisitor, this));
    setWindowTitle(CornerNotificationsPhrases::newVisitor());
    if (visitorIds.size() == 1) {
        if (const Visitor* visitor = viewContext->model()->visitorPool()->visitorByVisitorId(visitorIds.first())) {
            // Taken only from a visitor found in the pool; otherwise the id stays -1 and no body
            // text is set.
            m_visitorId = visitor->visitorId();
            setText(newVisitorBody(*visitor));
        }
    } else {
        // Three ids, for example, give the phrase with 3 in it, and no visitor is looked up.
        setText(CornerNotificationsPhrases::newVisitorsEnterTheSite().arg(visitorIds.size()));
    }
    auto* show = new MButton(CornerNotificationsPhrases::show(), this);
    connect(show, &MButton::clicked, this, &NewVisitorNotification::showVisitor);
    addButton(show);
}

const EventConfig& NewVisitorNotification::eventConfig() const
{
    return EventsConfig::getFrom(viewContext()->profile()).newVisitor();
}

void NewVisitorNotification::showVisitor()
{
    if (m_visitorId == -1) {
        qCritical() << "visitorId is wrong";
        return;
    }
    // The visitor can leave the pool between the showing and the click. That is why an id is
    // stored instead of a pointer, and why it is looked up again here.
    if (viewContext()->model()->visitorPool()->visitorByVisitorId(m_visitorId) == nullptr) {
        qCritical() << "visitor is null";
        return;
    }
    // The main window comes up before the request, so the list is in view when the visitor is
    // shown in it, and this window closes last.
    bringUpMainWindow();
    emit viewContext()->showVisitorInVisitorListRequested(m_visitorId);
    closeNotification();
}

} // namespace corner_notifications_impl
