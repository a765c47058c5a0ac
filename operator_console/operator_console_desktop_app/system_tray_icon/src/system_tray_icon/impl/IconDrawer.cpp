/*
 * Turns the current network, presence, visitor and diagnostics state into one picture. A
 * diagnostic note comes first and is laid over the state's picture; failing that, a visitor count
 * replaces the picture; failing that, the picture chosen by selectSvgIcon is shown plain. Nothing
 * is cached: each call reads the view context again, so a drawer may be a short-lived local
 * object, and its user must redraw when the state changes.
 */
#include "system_tray_icon/impl/IconDrawer.h"

#include "system_tray_icon/impl/TrayIcons.h"
#include "system_tray_icon/impl/TwinkTimer.h"

#include "view_context/ViewContext.h"

#include "config/DiagnosticsConfig.h"
#include "config/GeneralConfig.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"

#include "qtaux_gui/ImageUtil.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_gui/SvgIcon.h"

#include <QDebug>
#include <QPainter>
#include <QPixmap>

namespace system_tray_icon_impl {

IconDrawer::IconDrawer(ViewContext* viewContext)
    : m_viewContext(viewContext)
{
}

QIcon IconDrawer::icon() const
{
    return QIcon(QPixmap::fromImage(image()));
}

QImage IconDrawer::image() const
{
    const QString note = diagnosticInfo();
    if (!note.isEmpty()) {
        QImage picture = selectSvgIcon().toImage(m_iconSize, Qt::IgnoreAspectRatio);
        const QImage badge = badgeImage(note, QColor(0xFF, 0, 0), Qt::transparent);
        QPainter painter(&picture);
        // Badge and picture are both made at m_iconSize, so they line up at 0, 0; the badge's
        // transparent background lets the picture show around the red letters.
        painter.drawImage(0, 0, badge);
        return picture;
    }
    const int visitors = numberOfVisitors();
    // -1 stands for no number; 0 goes on to the badge, so an empty site shows "0".
    if (visitors == -1)
        return selectSvgIcon().toImage(m_iconSize, Qt::IgnoreAspectRatio);
    const bool isAway = m_viewContext->model()->myPresenceStatus() == OperatorPresenceStatus::Away;
    return isAway ? badgeImage(QString::number(visitors), QColor(0xFFDA00), QColor(0x473B00))
                  : badgeImage(QString::number(visitors), QColor(0x58FF00), QColor(0x234809));
}

const SvgIcon& IconDrawer::selectSvgIcon() const
{
    const TrayIcons& icons = TrayIcons::instance();
    const NetworkState state = m_viewContext->network()->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return icons.m_offline;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
        // The phase is read from the shared clock, so the picture alternates only if the caller
        // redraws on its ticks.
        return TwinkTimer::instance()->phase() ? icons.m_connecting1 : icons.m_connecting2;
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        return m_viewContext->model()->myPresenceStatus() == OperatorPresenceStatus::Away ? icons.m_away
                                                                                          : icons.m_online;
    }
    // Reached by a state with no case above; the log names it, and the offline picture gives the
    // returned reference something valid to point to.
    qCritical().noquote() << "Unhandled case:" << state.name();
    return icons.m_offline;
}

QString IconDrawer::diagnosticInfo() const
{
    if (!DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven())
        return QString();
    NetworkDiagnostics* diagnostics = m_viewContext->network()->networkDiagnostics();
    // If there is a diagnostics object, the newest entry of its history counts; constLast needs a
    // list that is not empty.
    const HttpChannelState state = diagnostics != nullptr ? diagnostics->httpChannelStateHistory().constLast()
                                                          : m_viewContext->network()->httpChannelState();
    switch (state.value()) {
    case HttpChannelState::StreamStart:
        return QStringLiteral("SS");
    case HttpChannelState::StreamAndPoll:
        return QStringLiteral("SP");
    case HttpChannelState::Poll:
        return QStringLiteral("Poll");
    case HttpChannelState::Idle:
    case HttpChannelState::Stream:
    case HttpChannelState::Fail:
        return QString();
    }
    qCritical().noquote() << "Unhandled case:" << state.name();
    return QString();
}

int IconDrawer::numberOfVisitors() const
{
    const GeneralConfig& general = GeneralConfig::getFrom(m_viewContext->profile());
    const VisitorPool* pool = m_viewContext->model()->visitorPool();
    // While reconnecting, the count is withheld, though selectSvgIcon goes on showing the online
    // or away picture as after login.
    if (!general.showNumberOfVisitorsInSystemTrayIcon() || !pool->isVisitorMonitoringOn()
        || m_viewContext->network()->networkState() != NetworkState(NetworkState::LoggedIn))
        return -1;
    return pool->onSiteVisitorCount();
}

QImage IconDrawer::badgeImage(const QString& text, const QColor& textColor, const QColor& backgroundColor) const
{
    QImage scratch(m_iconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so it is cleared to transparent before the text is
    // drawn.
    scratch.fill(0);
    {
        // The block ends the painter before scratch is read below.
        QPainter painter(&scratch);
        painter.setPen(textColor);
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        PaintUtil::drawTextFittingRect(scratch.rect(), 0, text, &painter);
    }
    const QImage cropped = ImageUtil::trimmed(scratch);

    QImage result(m_iconSize, QImage::Format_ARGB32_Premultiplied);
    result.fill(backgroundColor);
    // A null cut leaves the plain background.
    if (!cropped.isNull()) {
        QPainter painter(&result);
        // Centres what is left after trimming: a 40 × 30 cut goes to ((64 - 40) / 2, (64 - 30) /
        // 2) = (12, 17).
        painter.drawImage((m_iconSize.width() - cropped.width()) / 2, (m_iconSize.height() - cropped.height()) / 2,
                          cropped);
    }
    return result;
}

} // namespace system_tray_icon_impl
