/*
 * Keeps one settings row in step with the audio device it stands for: setAudioDevice() is the
 * single place that writes both the stored MediaDeviceInfo and the label text. A left click goes
 * from the click watcher to onClicked(), which opens a menu built with the current device. The
 * menu's changed signal feeds the pick back into setAudioDevice() and is also passed on as
 * dialogDataModified.
 */
#include "options_dialog/impl/SelectSpeakerOptionWidget.h"

#include "options_dialog/impl/OptionsDialogPhrases.h"
#include "options_dialog/impl/SelectSpeakerOptionMenu.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

SelectSpeakerOptionWidget::SelectSpeakerOptionWidget(QWidget* parent)
    : QWidget(parent)
    , m_audioDeviceLabel(new MLabel(this))
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverHighlightEnabled(true);
    watcher->setPressHighlightEnabled(true);
    watcher->setHoverCursor(Qt::PointingHandCursor);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, &SelectSpeakerOptionWidget::onClicked);

    // A device name too long for the row is shortened on screen; m_audioDevice still holds the
    // full one.
    m_audioDeviceLabel->setElided(true);
    FontUtil::stepFontSize(1, m_audioDeviceLabel);
    m_audioDeviceLabel->setTextColor(MPalette::fromObject(this)->link());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    const QMargins margins = layout->contentsMargins();
    // Just the side margins are dropped, so the row lines up with its container's edges; the
    // style's top and bottom margins stay.
    layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new MLabel(OptionsDialogPhrases::audioOutputDevice(), this));
    row->addSpacing(DpiInfo(this).scaledX(8));
    row->addWidget(m_audioDeviceLabel);
    row->addStretch();
    layout->addLayout(row);

    // Label and m_audioDevice start out in step, on a default-constructed device, until a caller
    // sets another.
    setAudioDevice(MediaDeviceInfo());
}

void SelectSpeakerOptionWidget::setAudioDevice(const MediaDeviceInfo& audioDevice)
{
    m_audioDevice = audioDevice;
    m_audioDeviceLabel->setText(audioDevice.displayName());
}

void SelectSpeakerOptionWidget::onClicked()
{
    auto* menu = new SelectSpeakerOptionMenu(m_audioDevice, this);
    connect(menu, &SelectSpeakerOptionMenu::changed, this, &SelectSpeakerOptionWidget::dialogDataModified);
    connect(menu, &SelectSpeakerOptionMenu::changed, this, &SelectSpeakerOptionWidget::setAudioDevice);
    menu->popup();
}

} // namespace options_dialog_impl
