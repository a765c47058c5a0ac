/*
 * Ties a main window to its profile and model through three independent watchers: one for colours
 * and icon, one for new-message counts, one for the auto-accept setting. Each connects to signals
 * in its constructor and does its work in an adjust() that reads the current state again, so
 * running it twice does no harm.
 */
#include "main_window/impl/MainWindowWatchers.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/MainWindowResources.h"

#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"
#include "application_config_core/Profile.h"
#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/model_events/ModelEvent.h"
#include "palette_settings/PaletteConfig.h"
#include "view_context/CurrentViewIndex.h"
#include "view_context/ViewContext.h"

#include <QIcon>
#include <QPixmap>

namespace main_window_impl {

PaletteConfigWatcher::PaletteConfigWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    auto* palette = new MPalette(m_viewContext->profile());
    // Has to precede the adjust() at the end of the constructor, which gets the palette back from
    // the window with MPalette::fromObject().
    MPalette::attach(palette, m_viewContext->mainWindow());
    // The palette belongs to the profile but lives no longer than the window,
    // so that opening the profile's window again does not pile up palettes.
    connect(m_viewContext->mainWindow(), &QObject::destroyed, palette, &QObject::deleteLater);
    connect(m_viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        // Other profile settings change too; comparing the old and new palette sections spares a
        // rebuild for those.
        if (PaletteConfig::getFrom(event.oldConfigSections()) != PaletteConfig::getFrom(event.newConfigSections()))
            adjust();
    });
    adjust();
}

QByteArray PaletteConfigWatcher::windowIconSvg(const QByteArray& lightSvg, bool isDark, const QColor& panelColor)
{
    if (!isDark)
        return lightSvg;
    QString text = QString::fromUtf8(lightSvg);
    // White has to be replaced first. With a panel colour of #202020 the square becomes #202020
    // and then the #010101 dots become #ffffff; in the reverse order the dots, already white,
    // would take the panel colour as well and vanish into it.
    text.replace(QStringLiteral("#ffffff"), panelColor.name(QColor::HexRgb), Qt::CaseInsensitive);
    text.replace(QStringLiteral("#010101"), QStringLiteral("#ffffff"), Qt::CaseInsensitive);
    return text.toUtf8();
}

void PaletteConfigWatcher::adjust()
{
    const PaletteConfig& config = PaletteConfig::getFrom(m_viewContext->profile());
    QWidget* window = m_viewContext->mainWindow();
    MPalette* palette = MPalette::fromObject(window);

    const bool isDark = config.isDarkMode();
    QColor baseColor = isDark ? config.tintColorDark() : config.tintColorLight();
    HslFilter(0, isDark ? config.saturationDark() : config.saturationLight(),
              isDark ? config.lightnessDark() : config.lightnessLight(), QColor())
        .apply(&baseColor);
    if (isDark)
        palette->buildDark(baseColor);
    else
        palette->buildLight(baseColor);

    // Comes after the palette is built, because bg2() supplies the icon's panel colour.
    const QByteArray svg = windowIconSvg(MainWindowResources::instance().mainWindowIcon().data(), isDark, palette->bg2());
    const SvgIcon icon = SvgIcon::fromData(svg);
    QIcon windowIcon;
    for (int side : {16, 24, 32, 48, 64})
        windowIcon.addPixmap(QPixmap::fromImage(icon.toImage(QSize(side, side), Qt::IgnoreAspectRatio)));
    window->setWindowIcon(windowIcon);
}

RoomsIncomingMessagesWatcher::RoomsIncomingMessagesWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(m_viewContext, &ViewContext::currentRoomChanged, this, &RoomsIncomingMessagesWatcher::adjust);
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        // A message in any room leads here, but adjust() clears the current room's count alone.
        if (event.type() == ModelEventType::TextMessageCreatedModelEvent)
            adjust();
    });
    connect(m_viewContext, &ViewContext::currentViewChanged, this, &RoomsIncomingMessagesWatcher::adjust);
}

void RoomsIncomingMessagesWatcher::adjust()
{
    // While another view is shown the count stays, and returning to "Chats" clears it through
    // currentViewChanged.
    if (m_viewContext->currentViewIndex() != CurrentViewIndex::Chats)
        return;
    if (Room* room = m_viewContext->currentRoom())
        room->setNewIncomingMessagesCount(0);
}

MyOperatorPermissionsWatcher::MyOperatorPermissionsWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChangedModelEvent)
            adjust();
    });
    // Brings the stored setting in line at once, before any permission change is reported.
    adjust();
}

void MyOperatorPermissionsWatcher::adjust()
{
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(m_viewContext->profile());
    const bool permitted = m_viewContext->model()->myOperatorPermissions()->canAutoAcceptChats();
    // The setting follows the permission both ways, on when granted and off when withdrawn. When
    // they already agree, the profile is not written.
    if (config.acceptVisitorCallsAutomaticallyEnabled() == permitted)
        return;
    config.setAcceptVisitorCallsAutomaticallyEnabled(permitted);
    config.saveTo(m_viewContext->profile());
}

} // namespace main_window_impl
