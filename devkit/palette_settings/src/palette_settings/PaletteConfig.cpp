/*
 * Holds the palette section's values and converts them to and from Opts under the same keys. The
 * constructor runs fromOpts() on empty options, so the fallbacks there are also the defaults of a
 * new section. Whether system mode is available, and whether it currently means dark, is asked of
 * the object given to setNeeds(), which therefore has to be set before a section using system mode
 * is read.
 */
#include "palette_settings/PaletteConfig.h"

#include "palette_settings/PaletteConfigNeeds.h"

namespace palette_config_cpp {

// Not owned; it must outlive its use or be reset to null, which counts as unsupported and light.
const PaletteConfigNeeds* g_needs = nullptr;

} // namespace palette_config_cpp

PaletteConfig::PaletteConfig()
    : ConfigSectionBase(QStringLiteral("palette"))
{
    fromOpts(Opts());
}

const QString& PaletteConfig::staticClassName()
{
    static const QString name = QStringLiteral("PaletteConfig");
    return name;
}

void PaletteConfig::setNeeds(const PaletteConfigNeeds* needs)
{
    palette_config_cpp::g_needs = needs;
}

bool PaletteConfig::isSystemModeSupported()
{
    const PaletteConfigNeeds* needs = palette_config_cpp::g_needs;
    return needs != nullptr && needs->isSystemThemeSupported();
}

bool PaletteConfig::isSystemDark()
{
    const PaletteConfigNeeds* needs = palette_config_cpp::g_needs;
    return needs != nullptr && needs->isSystemThemeDark();
}

void PaletteConfig::setMode(bool useSystemMode)
{
    // A request for system mode is dropped silently where the desktop has no such setting.
    m_useSystemMode = useSystemMode && isSystemModeSupported();
}

const QList<QColor>& PaletteConfig::tintColors()
{
    // The first entry is also the fallback in readColor(), so reordering the list changes the
    // default tint.
    static const QList<QColor> colors = {
        QColor(0x0A, 0x73, 0xFF),
        QColor(0x93, 0x33, 0x96),
        QColor(0xF4, 0x41, 0x9E),
        QColor(0xDE, 0x2C, 0x3F),
        QColor(0xF5, 0x80, 0x1E),
        QColor(0xFE, 0xC9, 0x29),
        QColor(0x66, 0xBE, 0x46),
        QColor(0x98, 0x98, 0x98),
    };
    return colors;
}

Opts PaletteConfig::toOpts() const
{
    Opts opts;
    opts.setBool(QStringLiteral("m_useSystemMode"), m_useSystemMode);
    opts.setBool(QStringLiteral("m_isDarkMode"), m_isDarkMode);
    // name() writes #rrggbb, so an alpha value would not be kept.
    opts.setString(QStringLiteral("m_tintColorLight"), m_tintColorLight.name());
    opts.setString(QStringLiteral("m_tintColorDark"), m_tintColorDark.name());
    opts.setInt32(QStringLiteral("m_saturationDark"), m_saturationDark);
    opts.setInt32(QStringLiteral("m_saturationLight"), m_saturationLight);
    opts.setInt32(QStringLiteral("m_lightnessDark"), m_lightnessDark);
    opts.setInt32(QStringLiteral("m_lightnessLight"), m_lightnessLight);
    return opts;
}

void PaletteConfig::fromOpts(const Opts& opts)
{
    // Comes first because the dark flag below depends on the outcome: without support, a stored
    // system mode falls back to the stored m_isDarkMode.
    setMode(opts.getBool(QStringLiteral("m_useSystemMode"), false));
    if (m_useSystemMode)
        m_isDarkMode = isSystemDark();
    else
        m_isDarkMode = opts.getBool(QStringLiteral("m_isDarkMode"), true);
    m_tintColorLight = readColor(opts, QStringLiteral("m_tintColorLight"));
    m_tintColorDark = readColor(opts, QStringLiteral("m_tintColorDark"));
    m_saturationDark = opts.getInt32(QStringLiteral("m_saturationDark"), -85);
    m_saturationLight = opts.getInt32(QStringLiteral("m_saturationLight"), -95);
    m_lightnessDark = opts.getInt32(QStringLiteral("m_lightnessDark"), 0);
    m_lightnessLight = opts.getInt32(QStringLiteral("m_lightnessLight"), 0);
}

QColor PaletteConfig::readColor(const Opts& opts, const QString& key)
{
    const QColor color = QColor::fromString(opts.getString(key, QString()));
    return color.isValid() ? color : tintColors().first();
}
