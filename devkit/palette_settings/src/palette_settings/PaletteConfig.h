#pragma once

#include "application_config_core/ConfigSectionBase.h"

#include <QColor>
#include <QList>
#include <QString>

class PaletteConfigNeeds;

// The display mode of one profile: whether the look follows the system's
// light or dark setting, whether it is dark, and per mode a tint colour with
// a saturation and a lightness adjustment, from which the palette's base
// colour is derived.
class PaletteConfig : public ConfigSectionBase<PaletteConfig>
{
public:
    PaletteConfig();

    static const QString& staticClassName();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    bool operator==(const PaletteConfig& other) const = default;

    bool useSystemMode() const { return m_useSystemMode; }
    // Follows the system only where it reports its setting; false otherwise.
    void setMode(bool useSystemMode);
    bool isDarkMode() const { return m_isDarkMode; }
    void setDarkMode(bool isDarkMode) { m_isDarkMode = isDarkMode; }
    const QColor& tintColorLight() const { return m_tintColorLight; }
    void setTintColorLight(const QColor& color) { m_tintColorLight = color; }
    const QColor& tintColorDark() const { return m_tintColorDark; }
    void setTintColorDark(const QColor& color) { m_tintColorDark = color; }
    int saturationDark() const { return m_saturationDark; }
    void setSaturationDark(int saturation) { m_saturationDark = saturation; }
    int saturationLight() const { return m_saturationLight; }
    void setSaturationLight(int saturation) { m_saturationLight = saturation; }
    int lightnessDark() const { return m_lightnessDark; }
    void setLightnessDark(int lightness) { m_lightnessDark = lightness; }
    int lightnessLight() const { return m_lightnessLight; }
    void setLightnessLight(int lightness) { m_lightnessLight = lightness; }

    // The preset tints, the first being the default of both modes.
    static const QList<QColor>& tintColors();

    // The desktop's light/dark setting, not owned; null (the start) means
    // the system does not report one.
    static void setNeeds(const PaletteConfigNeeds* needs);
    // Whether the system reports its light/dark setting, and whether it is dark.
    static bool isSystemModeSupported();
    static bool isSystemDark();

private:
    static QColor readColor(const Opts& opts, const QString& key);

    bool m_useSystemMode = false;
    bool m_isDarkMode = true;
    QColor m_tintColorLight;
    QColor m_tintColorDark;
    int m_saturationDark = 0;
    int m_saturationLight = 0;
    int m_lightnessDark = 0;
    int m_lightnessLight = 0;
};
