/*
 * Fills the technology section through the base class: the constructor adds three rows, and each
 * setter passes its text to setRowText(), which the base uses to hide rows left empty.
 */
#include "side_bar/impl/RoomDetailsTechnologyInfo.h"

#include "side_bar/impl/RoomDetailsIcons.h"
#include "side_bar/impl/RoomDetailsInfoWidget.h"
#include "side_bar/impl/SideBarPhrases.h"

#include <QImage>

namespace side_bar_impl {

// The title goes in as a function pointer, so it is not read here. The rows exist once the
// initializer list is done, and the setters rely on that.
RoomDetailsTechnologyInfo::RoomDetailsTechnologyInfo(QWidget* parent)
    : RoomDetailsRowsSection(&SideBarPhrases::technology, parent)
    , m_browser(addRow(SideBarPhrases::browser()))
    , m_os(addRow(SideBarPhrases::os()))
    , m_userAgent(addRow(SideBarPhrases::userAgent()))
{
    // This row's icon is fixed here, while the other two rows get theirs with each value.
    m_userAgent->setIcon(RoomDetailsIcons::instance().userAgentString, QSize(16, 16));
}

void RoomDetailsTechnologyInfo::setBrowser(const QImage& icon, const QString& text)
{
    m_browser->setIconImage(icon, 16);
    setRowText(m_browser, text);
}

void RoomDetailsTechnologyInfo::setOperatingSystem(const QImage& icon, const QString& text)
{
    m_os->setIconImage(icon, 16);
    setRowText(m_os, text);
}

void RoomDetailsTechnologyInfo::setUserAgent(const QString& text)
{
    setRowText(m_userAgent, text);
}

} // namespace side_bar_impl
