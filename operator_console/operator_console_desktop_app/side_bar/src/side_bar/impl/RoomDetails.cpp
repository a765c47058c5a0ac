/*
 * Shows who the current room's visitor is, in a survey, a general and a technology block, or a "no
 * chat" label when there is no room. The data has two sources: the name and value pairs of the
 * room's visitor talker, and the model's visitor record. refresh() clears the blocks and reads
 * both, on a change of room or palette; model events reread just the source they concern, without
 * clearing. For the IP address, host name and user agent the record is used only while the room
 * has no talker.
 */
#include "side_bar/impl/RoomDetails.h"

#include "side_bar/impl/RoomDetailsContextMenu.h"
#include "side_bar/impl/RoomDetailsGeneralInfo.h"
#include "side_bar/impl/RoomDetailsLayoutMetrics.h"
#include "side_bar/impl/RoomDetailsPreChatSurveyInfo.h"
#include "side_bar/impl/RoomDetailsTechnologyInfo.h"
#include "side_bar/impl/RoomDetailsTextLabel.h"
#include "side_bar/impl/SideBarPhrases.h"

#include "country_info/CountryInfo.h"
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_entities/Visitor.h"
#include "model_core/model_events/ModelEvents.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/WallClock.h"
#include "view_context/ViewContext.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLocale>
#include <QSet>

namespace side_bar_impl {

namespace room_details_cpp {

    // Details that are not shown to the operator. The names are compared with case and without a
    // trailing colon, as updateFromVisitorTalker() strips it first.
    const QSet<QString>& hiddenTalkerDetailNames()
    {
        static const QSet<QString> names{
            QStringLiteral("Referrer"), QStringLiteral("visitorSessionId"), QStringLiteral("btnHash"),
            QStringLiteral("companyLogin"), QStringLiteral("location"), QStringLiteral("extraFields"),
            QStringLiteral("isLoadAfterLeavingRoom"), QStringLiteral("isLoadedFromBanner"), QStringLiteral("family"),
            QStringLiteral("display"), QStringLiteral("called-from-url")};
        return names;
    }

    // Turns markup characters into entities, so "<b>" is shown as these three characters and does
    // not make the text bold.
    QString escapedHtml(const QString& text)
    {
        return text.toHtmlEscaped();
    }

} // namespace room_details_cpp

RoomDetails::RoomDetails(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_layout(new QVBoxLayout(this))
    , m_noChatLabel(new RoomDetailsTextLabel(this))
    , m_preChatSurveyInfo(new RoomDetailsPreChatSurveyInfo(this))
    , m_generalInfo(new RoomDetailsGeneralInfo(this))
    , m_technologyInfo(new RoomDetailsTechnologyInfo(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->setAlignment(Qt::AlignTop);
    const QMargins margins = RoomDetailsLayoutMetrics(this).contentsMargins;
    auto* noChatLayout = new QHBoxLayout;
    noChatLayout->setSpacing(0);
    noChatLayout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    noChatLayout->addWidget(m_noChatLabel);
    m_layout->addLayout(noChatLayout);
    m_layout->addWidget(m_preChatSurveyInfo);
    m_layout->addWidget(m_generalInfo);
    m_layout->addWidget(m_technologyInfo);

    FontUtil::stepFontSize(1, m_noChatLabel);
    m_noChatLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_noChatLabel->setPlainText(SideBarPhrases::noChat());
    m_noChatLabel->setAlignment(Qt::AlignCenter);

    connect(m_viewContext, &ViewContext::currentRoomChanged, this, &RoomDetails::refresh);
    connect(m_viewContext->model(), &Model::modelEvent, this, &RoomDetails::onModelEvent);
    // The colours are written into the HTML of labels and links, so a palette change needs the
    // texts built again.
    connect(MPalette::fromObject(this), &MPalette::changed, this, &RoomDetails::refresh);
    // The connections only report later changes, so the room that is current now is shown here.
    refresh();
}

// The blocks follow in the order in which they are shown, with a blank line between them; the
// separators are added even if a block has no text.
QString RoomDetails::toText() const
{
    return m_preChatSurveyInfo->toText() + QStringLiteral("\n\n") + m_generalInfo->toText()
        + QStringLiteral("\n\n") + m_technologyInfo->toText();
}

void RoomDetails::contextMenuEvent(QContextMenuEvent*)
{
    (new RoomDetailsContextMenu(this))->popup();
}

void RoomDetails::refresh()
{
    // Clearing comes first because both updates can return early, for a null talker or a missing
    // visitor, and would leave the former room's values on display.
    m_preChatSurveyInfo->clear();
    m_generalInfo->clear();
    m_technologyInfo->clear();
    updateFromVisitorTalker();
    updateFromVisitor();
}

// Returns true when there is no room, and the caller must then stop, since it goes on to
// dereference the current room. With a room it changes nothing; hiding the label is left to the
// caller.
bool RoomDetails::showNoChatUnlessRoom()
{
    if (m_viewContext->currentRoom())
        return false;
    m_preChatSurveyInfo->clear();
    m_generalInfo->clear();
    m_technologyInfo->clear();
    m_noChatLabel->setVisible(true);
    return true;
}

void RoomDetails::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::TalkersUpdatedModelEvent:
        // Talkers of other rooms are ignored.
        if (static_cast<const TalkersUpdatedModelEvent&>(event).roomId() == m_viewContext->currentRoomId())
            updateFromVisitorTalker();
        break;
    case ModelEventType::VisitorPoolClearedModelEvent:
        updateFromVisitorTalker();
        updateFromVisitor();
        break;
    // These events are not filtered by room; updateFromVisitor() looks up the current room's
    // visitor itself, so an event about another visitor just shows the same data again.
    case ModelEventType::VisitorPoolUpdatedModelEvent:
    case ModelEventType::VisitorPoolLoadingFinishedModelEvent:
    case ModelEventType::VisitorMonitoringChangedModelEvent:
    case ModelEventType::VisitorToRoomRelationUpdatedModelEvent:
        updateFromVisitor();
        break;
    default:
        break;
    }
}

void RoomDetails::updateFromVisitorTalker()
{
    if (showNoChatUnlessRoom())
        return;
    m_noChatLabel->setVisible(false);
    const RoomTalker talker = m_viewContext->currentRoom()->visitorTalker();
    // Without a talker the address, host name and browser are filled by updateFromVisitor()
    // instead.
    if (talker.isNull())
        return;
    RoomDetailsPreChatSurveyInfo::Fields surveyFields;
    for (const auto& [name, value] : talker.talkerDetails()) {
        // With the colon removed, "IP Address:" and "IP Address" match the same branch below.
        const QString key = StringUtil::rightTrimmed(name, QStringLiteral(":"));
        // An empty value is skipped, not written, so it does not wipe a field that is already
        // filled.
        if (value.isEmpty() || room_details_cpp::hiddenTalkerDetailNames().contains(key))
            continue;
        if (key == QLatin1String("IP Address")) {
            m_generalInfo->setIpAddress(value);
        } else if (key == QLatin1String("Browser/OS")) {
            // One header value fills three fields: the system and browser parsed from it and the
            // raw text itself.
            const UserAgentInfo info = user_agent_http_header_parser::parse(value);
            m_technologyInfo->setOperatingSystem(info.osIcon(), info.osDisplayText());
            m_technologyInfo->setBrowser(info.browserIcon(), info.browserDisplayText());
            m_technologyInfo->setUserAgent(value);
        } else if (key == QLatin1String("Called From")) {
            m_preChatSurveyInfo->setCalledFrom(paragraphHtml(SideBarPhrases::calledFrom(), value));
        } else if (key == QLatin1String("Host Name")) {
            m_generalInfo->setHostName(value);
        } else {
            // Names without a branch of their own end up as survey fields, with the colon put back
            // for display.
            surveyFields.append({labelHtml(key + QLatin1Char(':')), value});
        }
    }
    m_preChatSurveyInfo->setPreChatSurveyFields(surveyFields);
}

void RoomDetails::updateFromVisitor()
{
    if (showNoChatUnlessRoom())
        return;
    m_noChatLabel->setVisible(false);
    Room* room = m_viewContext->currentRoom();
    const Visitor* visitor = m_viewContext->model()->visitorToRoomRelations()->visitorByRoomId(room->roomId());
    if (!visitor)
        return;
    // Set before the presence check, so the last page is shown for a visitor who has left the site
    // too.
    m_preChatSurveyInfo->setCurrentPage(
        paragraphHtml(SideBarPhrases::currentPage(), visitor->navigations().lastPage().location()));
    // The rest is updated only while the visitor is on the site; values already shown are left as
    // they are.
    if (visitor->presenceStatus() != VisitorPresenceStatus::OnSite)
        return;

    const GeoLocationInfo& geo = visitor->geoLocationInfo();
    const CountryInfo& country = findCountryInfoByCountryCode(geo.countryCode());
    QStringList parts;
    // An unknown country falls back to its code, and empty parts are dropped so that no stray
    // commas appear: code "XX", no region, city "Springfield" and no zip code give "XX,
    // Springfield".
    for (const QString& part : {country.isNull() ? geo.countryCode() : country.countryName(), geo.region(), geo.city(),
                                geo.zipCode()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    m_generalInfo->setLocation(country.countryFlag(), parts.join(QStringLiteral(", ")));

    // Both offsets are in minutes and are added up before conversion: 120 and 60 give 180 minutes
    // or 10800 seconds, so 12:00 UTC is shown as 15:00. The cast makes the sum and the product 64
    // bits wide. The result still counts as UTC, which does not matter as only its time of day is
    // used.
    const QDateTime localTime = QDateTime::fromMSecsSinceEpoch(WallClock::nowMillis(), Qt::UTC).addSecs((static_cast<qint64>(geo.timeZoneOffsetMins()) + geo.dayLightSavingMins()) * 60);
    m_generalInfo->setLocalTime(QLocale().toString(localTime.time(), QLocale::ShortFormat));

    const Visitor::IconTextSummary& referrerSummary = visitor->referrerSummary();
    QString referrerHtml;
    // For an "Unknown" referrer the text stays empty and there is no link; the icon is still set.
    // Otherwise the summary's text is the link text, or the address itself when that is empty.
    if (visitor->referrer() != QLatin1String("Unknown")) {
        const QString& phrase = referrerSummary.text();
        referrerHtml = linkHtml(visitor->referrer(), phrase.isEmpty() ? visitor->referrer() : phrase);
    }
    m_generalInfo->setReferrer(referrerSummary.icon(), referrerHtml);

    RoomDetailsPreChatSurveyInfo::Fields customFields;
    for (const auto& [name, value] : visitor->customFields())
        customFields.append({labelHtml(name + QLatin1Char(':')), value});
    m_preChatSurveyInfo->setCustomFields(customFields);

    // With a talker present, these fields belong to updateFromVisitorTalker(). Writing them here
    // as well would let a visitor event replace the talker's values.
    if (room->visitorTalker().isNull()) {
        const Visitor::UserAgentSummary& summary = visitor->userAgentSummary();
        m_generalInfo->setIpAddress(visitor->ipAddress());
        m_generalInfo->setHostName(visitor->hostName());
        m_technologyInfo->setOperatingSystem(summary.osIcon(), summary.osDisplayText());
        m_technologyInfo->setBrowser(summary.browserIcon(), summary.browserDisplayText());
        m_technologyInfo->setUserAgent(visitor->userAgent());
    }
}

// The address is escaped for the quoted attribute, where a quote in it would otherwise end the
// href. The text goes through shownText() before it is escaped, so that step never sees or alters
// the entities; the href keeps the address as given.
QString RoomDetails::linkHtml(const QString& address, const QString& text) const
{
    using room_details_cpp::escapedHtml;
    const QString color = MPalette::fromObject(this)->link().name(QColor::HexRgb);
    return QStringLiteral("<a style=\"color:") + color + QStringLiteral("\" href=\"") + escapedHtml(address)
        + QStringLiteral("\">") + escapedHtml(RoomDetailsTextLabel::shownText(text)) + QStringLiteral("</a>");
}

// Names can come from the visitor's custom fields or the talker's details, so they are escaped
// like other text. The colour is written as #aarrggbb, with its alpha, unlike the link colour.
QString RoomDetails::labelHtml(const QString& text) const
{
    const QString color = MPalette::fromObject(this)->text2().name(QColor::HexArgb);
    return QStringLiteral("<font color=") + color + QLatin1Char('>')
        + room_details_cpp::escapedHtml(RoomDetailsTextLabel::shownText(text))
        + QStringLiteral("</font>");
}

// The address serves as both the target and the text of the link. The space after the label is
// part of the label's own element.
QString RoomDetails::paragraphHtml(const QString& label, const QString& address) const
{
    return QStringLiteral("<p>") + labelHtml(label + QLatin1Char(' ')) + linkHtml(address, address)
        + QStringLiteral("</p>");
}

} // namespace side_bar_impl
