#pragma once

#include "side_bar/impl/RoomDetailsRowsSection.h"

namespace side_bar_impl {

// The room details' network and place: IP address, host, location, local time and referrer.
class RoomDetailsGeneralInfo : public RoomDetailsRowsSection
{
public:
    explicit RoomDetailsGeneralInfo(QWidget* parent);

    void setIpAddress(const QString& text);
    void setHostName(const QString& text);
    void setLocation(const QImage& flag, const QString& text);
    void setLocalTime(const QString& text);
    // html: markup built by the pane from escaped values.
    void setReferrer(const QImage& icon, const QString& html);

    RoomDetailsInfoWidget* ipRow() const { return m_ip; }
    RoomDetailsInfoWidget* hostRow() const { return m_host; }
    RoomDetailsInfoWidget* locationRow() const { return m_location; }
    RoomDetailsInfoWidget* localTimeRow() const { return m_localTime; }
    RoomDetailsInfoWidget* referrerRow() const { return m_referrer; }

private:
    RoomDetailsInfoWidget* m_ip;
    RoomDetailsInfoWidget* m_host;
    RoomDetailsInfoWidget* m_location;
    RoomDetailsInfoWidget* m_localTime;
    RoomDetailsInfoWidget* m_referrer;
};

} // namespace side_bar_impl
