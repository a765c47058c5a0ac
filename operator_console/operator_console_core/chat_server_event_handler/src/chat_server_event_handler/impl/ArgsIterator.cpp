/*
 * Reads an event's arguments from front to back and builds numbers, texts and model records from
 * them. The overloads share one cursor, m_argIndex, so calls must follow the order in which the
 * fields stand; the larger readers are put together from the smaller ones. A failed read logs the
 * arguments and returns false without moving the cursor back, so the caller has to give up on the
 * rest. With Texts::Skipped the texts are still stepped over, but not stored.
 */
#include "chat_server_event_handler/impl/ArgsIterator.h"

#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"
#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/RoomTalker.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/TalkerDetails.h"
#include "model_core/model_entities/VisitorCustomFields.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "model_core/model_entities/WebPage.h"

namespace chat_server_event_handler_impl {

ArgsIterator::ArgsIterator(const Args& args, int argIndex, Texts texts)
    : m_args(args)
    , m_argIndex(argIndex)
    , m_texts(texts)
{
}

// When texts are skipped, the index is only checked against the list and *pValue keeps what it
// held, so a missing text still fails the read.
bool ArgsIterator::text(int index, QString* pValue) const
{
    if (m_texts == Texts::Skipped)
        return index >= 0 && index < m_args.size();
    return m_args.get(index, pValue);
}

bool ArgsIterator::nextInt32(int* pValue)
{
    // The cursor moves on even when the read fails: a second call would look at the following
    // argument, not try this one again.
    if (!m_args.getInt32(m_argIndex++, pValue)) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    return true;
}

bool ArgsIterator::nextInt64(qint64* pValue)
{
    if (!m_args.getInt64(m_argIndex++, pValue)) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    return true;
}

bool ArgsIterator::next(QString* pValue)
{
    if (!text(m_argIndex++, pValue)) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    return true;
}

bool ArgsIterator::next(StringToStringOrderedMap* pValue)
{
    // A map is a count followed by that many key and value pairs. With a count of 2 at index 5 the
    // pairs fill 6 to 9, and the cursor ends at 10.
    const int countIndex = m_argIndex++;
    if (!m_args.getOrderedMap(countIndex, m_texts == Texts::Skipped ? nullptr : pValue)) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    int count = 0;
    // Read again from its own argument, because in skipped mode there is no map to take the size
    // from. A count of zero leaves the cursor just behind the count.
    m_args.getInt32(countIndex, &count);
    if (count > 0) {
        m_argIndex += 2 * count;
    }
    return true;
}

bool ArgsIterator::next(WebPage* pValue)
{
    int index = 0;
    QString location;
    qint64 enterUtcMillis = 0;
    qint64 exitUtcMillis = 0;
    // The chain stops at the first bad field, and its order is the order of the arguments. *pValue
    // is written only once all four are read.
    if (!m_args.getInt32(m_argIndex++, &index) || !text(m_argIndex++, &location)
        || !m_args.getInt64(m_argIndex++, &enterUtcMillis) || !m_args.getInt64(m_argIndex++, &exitUtcMillis)) {
        logInvalidArgs(m_args);
        return false;
    }
    *pValue = WebPage(index, location.replace(QLatin1Char(' '), QLatin1Char('+')), enterUtcMillis, exitUtcMillis);
    return true;
}

bool ArgsIterator::next(QList<WebPage>* pValue)
{
    int count = 0;
    if (!nextInt32(&count)) {
        logInvalidArgs(m_args);
        return false;
    }
    // Collected in a local list, so a page that fails halfway leaves the caller's list untouched.
    QList<WebPage> pages;
    for (int i = 0; i < count; ++i) {
        WebPage page;
        if (!next(&page)) {
            // Not logged here, since the page reader has already done so.
            return false;
        }
        pages.append(page);
    }
    *pValue = pages;
    return true;
}

bool ArgsIterator::next(GeoLocationInfo* pValue)
{
    QString countryCode;
    QString region;
    QString city;
    float latitude = 0;
    float longitude = 0;
    QString zipCode;
    int timeZoneOffsetMins = 0;
    int dayLightSavingMins = 0;
    QString ispBusinessName;
    QString ispDomainName;
    // Ten arguments in fixed order; adding or moving one here shifts everything read after the
    // location.
    if (!text(m_argIndex++, &countryCode) || !text(m_argIndex++, &region)
        || !text(m_argIndex++, &city) || !m_args.getFloat(m_argIndex++, &latitude)
        || !m_args.getFloat(m_argIndex++, &longitude) || !text(m_argIndex++, &zipCode)
        || !m_args.getInt32(m_argIndex++, &timeZoneOffsetMins) || !m_args.getInt32(m_argIndex++, &dayLightSavingMins)
        || !text(m_argIndex++, &ispBusinessName) || !text(m_argIndex++, &ispDomainName)) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    // No time zone lies more than a day away from UTC; a larger offset is
    // not a time-zone offset (and the lowest int cannot be negated below).
    if (timeZoneOffsetMins < -kMaxTimeZoneOffsetMins || timeZoneOffsetMins > kMaxTimeZoneOffsetMins) {
        logInvalidArgsWithBlank(m_args);
        return false;
    }
    // The server sends the offset of South Africa with the wrong sign.
    if (countryCode == QLatin1String("ZA")) {
        // A sent -120 becomes 120, for instance.
        timeZoneOffsetMins = -timeZoneOffsetMins;
    }
    *pValue = GeoLocationInfo(latitude, longitude, countryCode, region, city, zipCode, timeZoneOffsetMins,
                              dayLightSavingMins, ispBusinessName, ispDomainName);
    return true;
}

bool ArgsIterator::next(VisitorSnapshot* pValue)
{
    qint64 visitorId = 0;
    int presenceStatus = 0;
    QString sessionId;
    QString userAgent;
    QString ipAddress;
    QString hostName;
    QString referrer;
    StringToStringOrderedMap customFieldMap;
    // Starting at index 0 with one custom field and two pages, the map's count is at 7, its pair
    // at 8 and 9, the page count at 10, the pages at 11 to 18, the location at 19 to 28 and the
    // creation time at 29.
    if (!nextInt64(&visitorId) || !nextInt32(&presenceStatus) || !next(&sessionId) || !next(&userAgent)
        || !next(&ipAddress) || !next(&hostName) || !next(&referrer) || !next(&customFieldMap)) {
        logInvalidArgs(m_args);
        return false;
    }
    QList<WebPage> pages;
    if (!next(&pages)) {
        logInvalidArgs(m_args);
        return false;
    }
    GeoLocationInfo geoLocationInfo;
    if (!next(&geoLocationInfo)) {
        logInvalidArgs(m_args);
        return false;
    }
    qint64 createdUtcMillis = 0;
    if (!nextInt64(&createdUtcMillis)) {
        logInvalidArgs(m_args);
        return false;
    }
    VisitorCustomFields customFields;
    for (const auto& pair : customFieldMap.pairs()) {
        customFields.add(pair.first, pair.second);
    }
    *pValue = VisitorSnapshot(visitorId, presenceStatus, sessionId, userAgent, ipAddress, hostName, referrer, pages,
                              customFields, geoLocationInfo, createdUtcMillis, Visitor::UserAgentSummary(),
                              Visitor::IconTextSummary());
    return true;
}

bool ArgsIterator::next(RoomTalkerList* pValue)
{
    int count = 0;
    if (!nextInt32(&count)) {
        logInvalidArgs(m_args);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        qint64 sessionId = 0;
        QString nickName;
        StringToStringOrderedMap detailMap;
        if (!nextInt64(&sessionId) || !next(&nickName) || !next(&detailMap)) {
            logInvalidArgs(m_args);
            return false;
        }
        TalkerDetails talkerDetails;
        for (const auto& pair : detailMap.pairs()) {
            talkerDetails.add(pair.first, pair.second);
        }
        // Goes straight into the caller's list: after a false return the talkers read before the
        // bad one are still in it.
        pValue->append(RoomTalker(sessionId, nickName, talkerDetails, true));
    }
    return true;
}

bool ArgsIterator::next(QList<AccessRestrictionsIpAddress*>* pValue)
{
    int count = 0;
    if (!nextInt32(&count)) {
        logInvalidArgs(m_args);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        QString ipAddress;
        QString description;
        if (!next(&ipAddress) || !next(&description)) {
            logInvalidArgs(m_args);
            return false;
        }
        // Created only after both texts are read, so a failed read leaves no stray object. Whoever
        // holds the list has to delete the entries, including those already added when a later one
        // fails.
        pValue->append(new AccessRestrictionsIpAddress(ipAddress, description));
    }
    return true;
}

} // namespace chat_server_event_handler_impl
