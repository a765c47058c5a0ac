/*
 * Answers the message editor's questions about its view from the profile's settings, keeping no
 * copy of them. When the profile changes, the old and new settings are compared and the editor is
 * told only if a section it depends on differs. Both fonts are built by the same steps and differ
 * only in their family.
 */
#include "input_pane/impl/TextMessageEditorViewConfigImpl.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_widgets_middle/zoom_and_font/ZoomAndFontWidget.h"
#include "qtaux_gui/Typography.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/RegionalConfig.h"
#include "config/TextMessageEditorConfig.h"

#include <QGuiApplication>

namespace input_pane_impl {

TextMessageEditorViewConfigImpl::TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent)
    : TextMessageEditorViewConfig(parent)
    , m_profile(profile)
{
    connect(m_profile, &Profile::profileUpdated, this,
            [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
}

void TextMessageEditorViewConfigImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const ConfigSections& oldSections = event.oldConfigSections();
    const ConfigSections& newSections = event.newConfigSections();
    // Other sections may change in the same profile update; they do not trigger updated(), so the
    // editor is not refreshed for nothing.
    if (TextMessageEditorConfig::getFrom(oldSections) != TextMessageEditorConfig::getFrom(newSections)
        || RegionalConfig::getFrom(oldSections) != RegionalConfig::getFrom(newSections))
        emit updated();
}

EnterKeyBehavior TextMessageEditorViewConfigImpl::enterKeyBehavior()
{
    // The profile stores the behaviour as an integer, which is converted on each call.
    return EnterKeyBehavior::fromInt(TextMessageEditorConfig::getFrom(m_profile).enterKeyBehavior());
}

// Starts from the application's font, enlarges it by two steps, sets the family and applies the
// zoom last, so that the zoom scales the enlarged size. The device is passed on for the stepping.
QFont TextMessageEditorViewConfigImpl::editorFont(const QString& family, const QPaintDevice* device) const
{
    QFont font = QGuiApplication::font();
    FontUtil::stepFontSize(2, &font, device);
    font.setFamily(family);
    // The stored percentage is brought within the zoom widget's bounds before use, whatever the
    // profile holds.
    const int zoom = ZoomAndFontWidget::boundedZoom(TextMessageEditorConfig::getFrom(m_profile).zoomPercent());
    // The division must be in floating point: 150 gives a factor of 1.5, where integer division
    // would give 1.
    FontUtil::scaleFontSize(zoom / 100.0, &font);
    return font;
}

QFont TextMessageEditorViewConfigImpl::font(const QPaintDevice* device)
{
    return editorFont(TextMessageEditorConfig::getFrom(m_profile).fontFamily(), device);
}

QFont TextMessageEditorViewConfigImpl::secondaryFont(const QPaintDevice* device)
{
    return editorFont(Typography::instance()->monospaceFont().family(), device);
}

bool TextMessageEditorViewConfigImpl::isRightToLeft()
{
    return RegionalConfig::getFrom(m_profile).useRTL();
}

void TextMessageEditorViewConfigImpl::setLayoutDirection(Qt::LayoutDirection direction)
{
    // Changes a copy of the section and saves it whole, so the other regional settings keep their
    // values. No updated() is emitted here; that is left to onProfileUpdated().
    RegionalConfig config = RegionalConfig::getFrom(m_profile);
    config.setUseRTL(direction == Qt::RightToLeft);
    config.saveTo(m_profile);
}

bool TextMessageEditorViewConfigImpl::useSymbolicEmoticons()
{
    return true;
}

bool TextMessageEditorViewConfigImpl::isFileDropEnabled()
{
    return true;
}

} // namespace input_pane_impl
