#pragma once

#include "options_gui_kit/OptionsPage.h"

class MCheckBox;
class QSpinBox;

namespace geo_location_map_view_impl {

// The "Geo-Location" page of the options: how long a new visitor's pin
// shows and which layers the map draws.
class GeoLocationMapOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit GeoLocationMapOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;

    MCheckBox* showClocksCheckBox() const { return m_showClocksCheckBox; }
    MCheckBox* showGridCheckBox() const { return m_showGridCheckBox; }
    QSpinBox* newVisitorToolTipIntervalSpinBox() const { return m_newVisitorToolTipIntervalSpinBox; }
    MCheckBox* showNightShadowCheckBox() const { return m_showNightShadowCheckBox; }
    MCheckBox* colorizeTimeZonesCheckBox() const { return m_colorizeTimeZonesCheckBox; }

private:
    MCheckBox* m_showClocksCheckBox;
    MCheckBox* m_showGridCheckBox;
    QSpinBox* m_newVisitorToolTipIntervalSpinBox;
    MCheckBox* m_showNightShadowCheckBox;
    MCheckBox* m_colorizeTimeZonesCheckBox;
};

} // namespace geo_location_map_view_impl
