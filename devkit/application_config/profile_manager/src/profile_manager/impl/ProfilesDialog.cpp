/*
 * Builds a window from a header row above a scrolled list of profiles, works out its preferred
 * size and paints the background and the separator. When the store reports a profile created,
 * deleted or renamed, the list rebuilds its rows and this window measures itself again one turn of
 * the event loop later. Opening or closing a profile triggers no new measuring here.
 */
#include "profile_manager/impl/ProfilesDialog.h"

#include "profile_manager/impl/ProfileActions.h"
#include "profile_manager/impl/ProfileListWidget.h"
#include "profile_manager/impl/ProfilesHelplet.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace profile_manager_impl {

ProfilesDialog::ProfilesDialog(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_createProfileButton(new MButton(this))
    , m_profileListWidget(new ProfileListWidget(needs, this))
{
    m_createProfileButton->setButtonStyle(MButtonStyleBase::instance());
    setWindowTitle(CommonPhrases::profiles() + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
    m_createProfileButton->setAction(new CreateProfileAction(needs, this), true);
    // Made in the body because it wraps the list, which has to exist first.
    m_scrollArea = new MScrollArea(m_profileListWidget, this);

    const DpiInfo dpi(this);
    auto* header = new QHBoxLayout;
    const int margin = dpi.scaledX(16);
    header->setContentsMargins(margin, margin, margin, margin);
    header->setSpacing(dpi.scaledX(4));
    header->setAlignment(Qt::AlignCenter);
    header->addWidget(m_createProfileButton);
    header->addWidget(new ProfilesHelplet(this));

    m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Leaves the area's background unpainted so that the colour filled in by paintEvent() can show
    // through.
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_scrollArea);

    ApplicationConfig* config = ApplicationConfig::global();
    connect(config, &ApplicationConfig::profileCreated, this, &ProfilesDialog::updateLayoutLater);
    connect(config, &ApplicationConfig::profileDeleted, this, &ProfilesDialog::updateLayoutLater);
    connect(config, &ApplicationConfig::profileNameChanged, this, &ProfilesDialog::updateLayoutLater);
    updateLayoutLater();
}

void ProfilesDialog::updateLayoutLater()
{
    // The zero timeout runs after the current signal has reached all its receivers, so the list
    // has its new rows by then, whichever slot ran first. With this as context, the call is
    // dropped if the window is destroyed before it runs.
    QTimer::singleShot(0, this, [this] {
        m_profileListWidget->updateGeometry();
        m_scrollArea->updateGeometry();
        // Goes on up through the parents, so that layouts around this window also take in its new
        // sizeHint().
        for (QWidget* w = this; w != nullptr; w = w->parentWidget())
            w->updateGeometry();
    });
}

// The width is fixed and the height follows the content up to the cap. Unscaled, content 300 high
// gives 480 x 300, and content 900 high gives 480 x 640.
QSize ProfilesDialog::sizeHint() const
{
    const QSize cap = DpiInfo(this).scaled(QSize(480, 640));
    const int preferred = layout() ? layout()->sizeHint().height() : QWidget::sizeHint().height();
    return QSize(cap.width(), std::min(cap.height(), preferred));
}

QLineF ProfilesDialog::separatorLine(double devicePixelRatio, double* width) const
{
    const double w = 2.0 / devicePixelRatio;
    *width = w;
    const QRect area = m_scrollArea->geometry();
    // Moves the line up by whole units only: at ratio 1 the width is 2 and the shift 2, at ratio
    // 1.5 about 1.33 and 1.
    const double dy = std::trunc(w);
    // QRect::right() is left + width - 1, so the 1 added here brings the line to the area's full
    // width.
    return QLineF(QPointF(area.left(), area.top() - dy), QPointF(area.right() + 1, area.top() - dy));
}

void ProfilesDialog::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 1 : 0));
    double width = 0;
    const QLineF line = separatorLine(devicePixelRatioF(), &width);
    painter.setPen(QPen(palette->desaturatedBg6(), width, Qt::SolidLine));
    painter.drawLine(line);
}

} // namespace profile_manager_impl
