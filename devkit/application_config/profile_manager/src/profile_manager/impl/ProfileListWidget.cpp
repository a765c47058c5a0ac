#include "profile_manager/impl/ProfileListWidget.h"

#include "profile_manager/impl/ProfileItemWidget.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"

#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace profile_manager_impl {

ProfileListWidget::ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ApplicationConfig* config = ApplicationConfig::global();
    connect(config, &ApplicationConfig::profileCreated, this, &ProfileListWidget::rebuild);
    connect(config, &ApplicationConfig::profileDeleted, this, &ProfileListWidget::rebuild);
    connect(config, &ApplicationConfig::profileNameChanged, this, &ProfileListWidget::rebuild);
    connect(config, &ApplicationConfig::profileActiveChanged, this, &ProfileListWidget::adjustRows);
    rebuild();
}

QList<ProfileItemWidget*> ProfileListWidget::rows() const
{
    QList<ProfileItemWidget*> rows;
    if (QLayout* layout = this->layout()) {
        rows.reserve(layout->count());
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* row = qobject_cast<ProfileItemWidget*>(layout->itemAt(i)->widget()))
                rows.append(row);
        }
    }
    return rows;
}

void ProfileListWidget::rebuild()
{
    // Rows added to a shown list are shown one by one later, each showing
    // laying out every row again. Hidden meanwhile, the list shows all its
    // new rows at once, laid out once.
    const bool wasVisible = isVisible();
    if (wasVisible)
        hide();
    const QList<QWidget*> old = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : old) {
        widget->hide();
        widget->deleteLater();
    }
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QList<Profile*>& profiles = ApplicationConfig::global()->profiles();
    const int activeCount = activeProfilesOf(profiles).size();
    for (Profile* profile : profiles)
        layout->addWidget(new ProfileItemWidget(m_needs, profile, activeCount, this), 0);
    updateGeometry();
    if (wasVisible)
        show();
}

void ProfileListWidget::adjustRows()
{
    const QList<Profile*>& profiles = ApplicationConfig::global()->profiles();
    const int activeCount = activeProfilesOf(profiles).size();
    const QList<ProfileItemWidget*> rows = this->rows();
    for (int i = 0; i < rows.size(); ++i) {
        // Rows follow the store's order; a row out of step looks its profile up.
        const Profile* profile = i < profiles.size() && profiles[i]->profileName() == rows[i]->profileName()
            ? profiles[i]
            : ApplicationConfig::global()->findProfile(rows[i]->profileName());
        if (profile != nullptr)
            rows[i]->adjust(profile, activeCount);
    }
}

QSize ProfileListWidget::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QWidget::sizeHint();
}

QSize ProfileListWidget::minimumSizeHint() const
{
    // The list scrolls: the window around it may be lower than all its rows.
    // (The scroll area still gives the list its full height, from sizeHint.)
    const QSize minimum = layout() ? layout()->minimumSize() : QWidget::minimumSizeHint();
    return QSize(minimum.width(), 0);
}

void ProfileListWidget::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 1 : 0));
    painter.setPen(palette->isDark() ? QColor(255, 255, 255, 0x20) : QColor(0, 0, 0, 0x20));
    for (const ProfileItemWidget* row : rows()) {
        const QRect geometry = row->geometry();
        painter.drawLine(geometry.bottomLeft(), geometry.bottomRight());
    }
}

} // namespace profile_manager_impl
