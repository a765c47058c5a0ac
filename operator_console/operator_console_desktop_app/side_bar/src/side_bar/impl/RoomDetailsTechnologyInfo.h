/*
 * Declares the section that holds a browser, a system and a user agent row, made once and then
 * refilled through the setters.
 */
#pragma once

#include "side_bar/impl/RoomDetailsRowsSection.h"

namespace side_bar_impl {

// The room details' browser, operating system and user agent.
class RoomDetailsTechnologyInfo : public RoomDetailsRowsSection
{
public:
    explicit RoomDetailsTechnologyInfo(QWidget* parent);

    void setBrowser(const QImage& icon, const QString& text);
    void setOperatingSystem(const QImage& icon, const QString& text);
    void setUserAgent(const QString& text);

    RoomDetailsInfoWidget* browserRow() const { return m_browser; }
    RoomDetailsInfoWidget* osRow() const { return m_os; }
    RoomDetailsInfoWidget* userAgentRow() const { return m_userAgent; }

private:
    // Members are initialized in this order, and each initializer calls addRow(), so moving a
    // declaration also changes the order in which the rows are added.
    RoomDetailsInfoWidget* m_browser;
    RoomDetailsInfoWidget* m_os;
    RoomDetailsInfoWidget* m_userAgent;
};

} // namespace side_bar_impl
