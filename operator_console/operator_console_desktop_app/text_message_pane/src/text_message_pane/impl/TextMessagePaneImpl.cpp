/*
 * Builds the pane of one room from a scroll area that fills a margin-free layout and a typing
 * strip laid over it. An event filter on the strip keeps the list's bottom reserve equal to the
 * strip's current height, and a profile change sets font and direction anew.
 */
#include "text_message_pane/impl/TextMessagePaneImpl.h"

#include "text_message_pane/impl/TextMessageWidgets.h"
#include "text_message_pane/impl/TextMessageWidgetsScrollArea.h"
#include "text_message_pane/impl/TypingIndicatorWidget.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/RegionalConfig.h"
#include "config/TextMessagePaneConfig.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace text_message_pane_impl {

TextMessagePaneImpl::TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : TextMessagePane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // Runs before the children exist, so that they are created with the pane's font and direction
    // instead of having to react to a change.
    applyConfig();
    m_scrollArea = new TextMessageWidgetsScrollArea(roomId, viewContext, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scrollArea, 0);
    // Not added to the layout, so it takes no space there; made after the scroll area, it is
    // stacked above it.
    m_typingIndicator = new TypingIndicatorWidget(roomId, viewContext, this);
    m_typingIndicator->installEventFilter(this);
    // The filter reports later changes only, so the first reserve is set by hand.
    reserveTypingIndicatorRoom();
    connect(viewContext->profile(), &Profile::profileUpdated, this, &TextMessagePaneImpl::onProfileUpdated);
}

bool TextMessagePaneImpl::eventFilter(QObject* watched, QEvent* event)
{
    // ShowToParent and HideToParent also arrive while the pane itself is not on screen.
    if (watched == m_typingIndicator
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
            || event->type() == QEvent::Resize))
        reserveTypingIndicatorRoom();
    return TextMessagePane::eventFilter(watched, event);
}

void TextMessagePaneImpl::reserveTypingIndicatorRoom()
{
    // isHidden() and not !isVisible(): the latter is also true when a parent is hidden and would
    // drop the reserve then.
    m_scrollArea->textMessageWidgets()->setBottomReserve(m_typingIndicator->isHidden() ? 0
                                                                                       : m_typingIndicator->height());
}

void TextMessagePaneImpl::applyConfig()
{
    Profile* profile = m_viewContext->profile();
    if (RegionalConfig::getFrom(profile).useRTL())
        setLayoutDirection(Qt::RightToLeft);
    else
        unsetLayoutDirection();
    const TextMessagePaneConfig config = TextMessagePaneConfig::getFrom(profile);
    // Starts from the application font each time; starting from font() would add the step and the
    // zoom again at every profile update. A bounded zoom of 150 gives the factor 1.5.
    QFont font = QApplication::font();
    FontUtil::stepFontSize(2, &font, this);
    font.setFamily(config.fontFamily());
    FontUtil::scaleFontSize(ZoomAndFontWidget::boundedZoom(config.zoomPercent()) / 100.0, &font);
    setFont(font);
}

void TextMessagePaneImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const bool regionalChanged = !(RegionalConfig::getFrom(event.oldConfigSections())
                                   == RegionalConfig::getFrom(event.newConfigSections()));
    const bool paneChanged = !(TextMessagePaneConfig::getFrom(event.oldConfigSections())
                               == TextMessagePaneConfig::getFrom(event.newConfigSections()));
    // Other profile changes leave the font alone, which spares the messages a new layout.
    if (regionalChanged || paneChanged)
        applyConfig();
}

} // namespace text_message_pane_impl
