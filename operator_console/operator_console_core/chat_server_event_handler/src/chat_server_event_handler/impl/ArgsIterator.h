#pragma once

#include "network_events/Args.h"

#include <QList>
#include <QString>

class AccessRestrictionsIpAddress;
class GeoLocationInfo;
class RoomTalkerList;
class VisitorSnapshot;
class WebPage;

namespace chat_server_event_handler_impl {

// A cursor over an event's argument list that reads one typed field or one
// whole composite record after another. Every read returns true when the
// whole value was read; on failure it logs and the cursor stands behind the
// argument that failed. Records and the page list are assigned as a whole
// only on success; talkers and blocked addresses are appended as they are
// read.
//
// With texts skipped the cursor checks the arguments exactly as it reads
// them (and logs the same lines), but copies no text: every text it gives
// is empty. That is for records that are only looked at for their numbers.
class ArgsIterator
{
public:
    enum class Texts
    {
        Read,
        Skipped
    };

    // The largest time-zone offset a geo-location record may carry, in
    // minutes either side of UTC; a record beyond it is invalid.
    static constexpr int kMaxTimeZoneOffsetMins = 24 * 60;

    ArgsIterator(const Args& args, int argIndex, Texts texts = Texts::Read);

    bool nextInt32(int* pValue);
    bool nextInt64(qint64* pValue);
    bool next(QString* pValue);
    bool next(StringToStringOrderedMap* pValue);
    bool next(WebPage* pValue);
    bool next(QList<WebPage>* pValue);
    bool next(GeoLocationInfo* pValue);
    bool next(VisitorSnapshot* pValue);
    bool next(RoomTalkerList* pValue);
    // The caller owns every object in the list, also after a failure.
    bool next(QList<AccessRestrictionsIpAddress*>* pValue);

private:
    // The text at index, or only whether there is one when texts are skipped.
    bool text(int index, QString* pValue) const;

    Args m_args;
    int m_argIndex;
    Texts m_texts;
};

} // namespace chat_server_event_handler_impl
