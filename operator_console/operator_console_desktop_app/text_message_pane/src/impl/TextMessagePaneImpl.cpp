/*
 * Builds the pane and keeps its font and layout direction in step with the profile. The
 * constructor applies the configuration, then creates the scroll area and the typing indicator.
 * Later profile updates come through onProfileUpdated(), which calls applyConfig() again when a
 * relevant section differs.
 */
#include "impl/TextMessagePaneImpl.h"

#include "impl/TextMessageWidgetsScrollArea.h"
#include "impl/TypingIndicatorWidget.h"

#include "FontUtil.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/RegionalConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QVBoxLayout>

namespace text_message_pane_impl {

TextMessagePaneImpl::TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : TextMessagePane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    applyConfig();
    m_scrollArea = new TextMessageWidgetsScrollArea(roomId, viewContext, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scrollArea, 0);
    // Left out of the layout, so it takes no room from the scroll area.
    new TypingIndicatorWidget(roomId, viewContext, this);
    connect(viewContext->profile(), &Profile::profileUpdated, this, &TextMessagePaneImpl::onProfileUpdated);
}

void TextMessagePaneImpl::applyConfig()
{
    Profile* profile = m_viewContext->profile();
    // Without RTL the direction is unset, not forced to left-to-right, so the pane inherits its
    // parent's direction again.
    if (RegionalConfig::getFrom(profile).useRTL())
        setLayoutDirection(Qt::RightToLeft);
    else
        unsetLayoutDirection();
    const TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(profile);
    // Starting from the application font keeps repeated calls from adding up: steps and zoom apply
    // to the same base each time. A zoom of 150 multiplies the stepped size by 1.5.
    QFont font = QApplication::font();
    FontUtil::stepFontSize(2, &font, this);
    font.setFamily(config.fontFamily());
    FontUtil::scaleFontSize(config.zoomPercent() / 100.0, &font);
    setFont(font);
}

void TextMessagePaneImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Compares parsed sections, so updates to other settings cause no new font or layout pass.
    const bool regionalChanged = !(RegionalConfig::getFrom(event.oldConfigSections())
                                   == RegionalConfig::getFrom(event.newConfigSections()));
    const bool paneChanged = !(TextMessagePaneConfig::getFrom(event.oldConfigSections())
                               == TextMessagePaneConfig::getFrom(event.newConfigSections()));
    if (regionalChanged || paneChanged)
        applyConfig();
}

} // namespace text_message_pane_impl
