/*
 * Shows the map settings as four check boxes and a spin box. load() copies a config into the
 * controls and save() builds a config from them, so between the two the controls alone hold the
 * edited values.
 */
#include "geo_location_map_view/impl/GeoLocationMapOptionsPage.h"

#include "geo_location_map_view/impl/GeoLocationMapConfig.h"
#include "geo_location_map_view/impl/GeoMapViewPhrases.h"
#include "geo_location_map_view/impl/GeoMapViewResources.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace geo_location_map_view_impl {

GeoLocationMapOptionsPage::GeoLocationMapOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget)
{
    using P = GeoMapViewPhrases;
    setIcon(GeoMapViewResources::instance().optionsPageIcon);
    setTitle(P::geoLocation());

    m_showClocksCheckBox = new MCheckBox(P::showClocks(), this);
    m_showGridCheckBox = new MCheckBox(P::showGrid(), this);
    m_newVisitorToolTipIntervalSpinBox = new QSpinBox(this);
    // This range is what limits the interval: a stored 0 shows as 1 and a stored 5000 as 999, and
    // saving the page then writes the shown value back.
    m_newVisitorToolTipIntervalSpinBox->setRange(1, 999);
    m_showNightShadowCheckBox = new MCheckBox(P::showNightShadow(), this);
    m_colorizeTimeZonesCheckBox = new MCheckBox(P::colorizeTimeZones(), this);

    auto* layout = new QVBoxLayout(this);
    // Created without a parent; addLayout() below hands it to the page's layout.
    auto* intervalRow = new QHBoxLayout();
    intervalRow->addWidget(new MLabel(P::showNewVisitorToolTipDuring(), this));
    intervalRow->addWidget(m_newVisitorToolTipIntervalSpinBox);
    intervalRow->addWidget(new MLabel(P::seconds(), this));
    intervalRow->addStretch();
    layout->addLayout(intervalRow);
    layout->addWidget(m_showClocksCheckBox);
    layout->addWidget(m_showGridCheckBox);
    layout->addWidget(m_showNightShadowCheckBox);
    layout->addWidget(m_colorizeTimeZonesCheckBox);
    layout->addStretch();

    // Has to follow the creation of all five controls, as the member pointers hold nothing usable
    // before. A new setting's control belongs in this list too.
    watchControl({m_showClocksCheckBox, m_showGridCheckBox, m_newVisitorToolTipIntervalSpinBox,
                  m_showNightShadowCheckBox, m_colorizeTimeZonesCheckBox});
}

void GeoLocationMapOptionsPage::load(bool defaults)
{
    // With defaults set, the profile's own values are left alone; they change only through save().
    const GeoLocationMapConfig& config =
        defaults ? GeoLocationMapConfig::getDefault() : GeoLocationMapConfig::getFrom(profile());
    m_showClocksCheckBox->setChecked(config.m_showClocksTimeZones);
    m_showGridCheckBox->setChecked(config.m_showGrid);
    // The spin box shows a stored value outside its range as the nearer bound.
    m_newVisitorToolTipIntervalSpinBox->setValue(config.m_showNewVisitorToolTipIntervalSec);
    m_showNightShadowCheckBox->setChecked(config.m_showDayNightShadow);
    m_colorizeTimeZonesCheckBox->setChecked(config.m_colorizeTimeZones);
}

void GeoLocationMapOptionsPage::save()
{
    // Starts from a fresh config and not from the profile's, so a field without a line here would
    // be saved with its default value.
    GeoLocationMapConfig config;
    config.m_showClocksTimeZones = m_showClocksCheckBox->isChecked();
    config.m_showGrid = m_showGridCheckBox->isChecked();
    config.m_showNewVisitorToolTipIntervalSec = m_newVisitorToolTipIntervalSpinBox->value();
    config.m_showDayNightShadow = m_showNightShadowCheckBox->isChecked();
    config.m_colorizeTimeZones = m_colorizeTimeZonesCheckBox->isChecked();
    config.saveTo(profile());
}

} // namespace geo_location_map_view_impl
