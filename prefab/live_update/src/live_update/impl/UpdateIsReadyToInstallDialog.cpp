/*
 * Asks for consent to the installation and reports the answer only through the dialog's result
 * code; it starts and closes nothing itself. The constructor builds the text and both buttons once
 * from the name and the offer, and leaves a strip free at the left. paintEvent draws the icon into
 * that strip, so the margin and the icon's position have to be changed together.
 */
#include "live_update/impl/UpdateIsReadyToInstallDialog.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "live_update/impl/Icons.h"
#include "live_update/impl/LiveUpdatePhrases.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace live_update_impl {

UpdateIsReadyToInstallDialog::UpdateIsReadyToInstallDialog(const QString& applicationName,
                                                           const LiveUpdateInfo& liveUpdateInfo, QWidget* parent)
    : QDialog(parent)
    , m_applicationName(applicationName)
    , m_liveUpdateInfo(liveUpdateInfo)
{
    setWindowFlags(WidgetUtil::dialogWindowFlags());
    new MPaletteFollower(this, MPalette::fromObject(parent));

    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::RichText);
    // The label shows rich text, so the name and the version are escaped: a name such as "A&B <x>"
    // would otherwise be read as markup. Both go into one arg call, which fills the two markers in
    // a single pass, so a "%2" within the name is not taken for a marker.
    m_textLabel->setText(QStringLiteral("<b>")
                         + LiveUpdatePhrases::readyDownloaded().arg(
                             m_applicationName.toHtmlEscaped(),
                             m_liveUpdateInfo.version().toMajorMinorPatchString().toHtmlEscaped())
                         + QStringLiteral("</b><br><br>") + LiveUpdatePhrases::readyWhenContinue()
                         + QStringLiteral("<br><br>") + LiveUpdatePhrases::readyCloseOthers());
    // Has to come after setText, as the hint is worked out from the text. It keeps the
    // word-wrapped label from being squeezed into a narrow, tall column.
    m_textLabel->setMinimumWidth(m_textLabel->sizeHint().width());
    m_continueButton = new QPushButton(LiveUpdatePhrases::continueButton(), this);
    m_cancelButton = new QPushButton(LiveUpdatePhrases::cancel(), this);

    auto* content = new QVBoxLayout();
    content->setContentsMargins(10, 6, 10, 6);
    content->setSpacing(2);
    content->addWidget(m_textLabel);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    buttons->setContentsMargins(12, 24, 12, 12);
    buttons->addWidget(m_continueButton);
    buttons->addWidget(m_cancelButton);
    const DpiInfo dpi(this);
    const int iconWidth = Icons::instance().m_updateIsReadyToInstallDialogIcon.image(dpi).width();
    auto* outer = new QVBoxLayout(this);
    // The left margin makes room for the icon that paintEvent draws. At a scale of one and with an
    // icon 48 wide, the icon covers 12 to 60, the margin ends at 64, and the text starts at 74
    // after the inner margin of 10.
    outer->setContentsMargins(iconWidth + dpi.scaledX(16), 8, 8, 0);
    outer->setSpacing(0);
    outer->addLayout(content);
    outer->addStretch(1);
    outer->addLayout(buttons);

    connect(m_continueButton, &QPushButton::clicked, this, &UpdateIsReadyToInstallDialog::onContinueButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateIsReadyToInstallDialog::onCancelButtonClicked);
    setWindowTitle(LiveUpdatePhrases::readyWindowTitle().arg(m_applicationName));
}

void UpdateIsReadyToInstallDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the icon lands on top of whatever it draws.
    QDialog::paintEvent(event);
    const DpiInfo dpi(this);
    QPainter painter(this);
    painter.drawImage(QPoint(dpi.scaledX(12), dpi.scaledY(12)),
                      Icons::instance().m_updateIsReadyToInstallDialogIcon.image(dpi));
}

void UpdateIsReadyToInstallDialog::onContinueButtonClicked()
{
    // The value equals QDialog::Accepted, so accepted is emitted along with finished.
    done(1);
}

void UpdateIsReadyToInstallDialog::onCancelButtonClicked()
{
    // The value equals QDialog::Rejected, which is also what Escape gives, so dismissing the
    // window counts as Cancel.
    done(0);
}

} // namespace live_update_impl
