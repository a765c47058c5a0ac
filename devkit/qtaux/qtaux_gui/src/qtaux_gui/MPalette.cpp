/*
 * Computes a whole colour set from one base colour and derives a dark flag and a QPalette from it.
 * Both public builds run the same sequence: background and text shades, then named colours, then
 * the derived values, then the signal. The shades must come first, because a named colour and the
 * dark flag are computed from them. Lookup by object goes through MPalettePointer and falls back
 * to one shared default palette, so rebuilding that one affects each object without a palette of
 * its own.
 */
#include "qtaux_gui/MPalette.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalettePointer.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace mpalette_cpp {

// Opaque #808080: the default base colour and the disabled text colour.
const QColor midGrey(0x80, 0x80, 0x80);

// Full desaturation: any colour becomes the grey of its channel mean.
const HslFilter& greyFilter()
{
    static const HslFilter filter(0, -100, 0);
    return filter;
}

} // namespace mpalette_cpp

MPalette::MPalette(QObject* parent)
    : QObject(parent)
{
    // Makes a new palette usable at once; the changed() sent from here reaches nobody, as nothing
    // can be connected yet.
    buildLight(mpalette_cpp::midGrey);
}

void MPalette::buildLight(const QColor& baseColor)
{
    build(Kind::Light, baseColor);
}

void MPalette::buildDark(const QColor& baseColor)
{
    build(Kind::Dark, baseColor);
}

// Stores the base colour before anything else, since the shades are blended from the member and
// not from the argument.
void MPalette::build(Kind kind, const QColor& baseColor)
{
    m_baseColor = baseColor;
    buildShades(kind);
    buildNamedColors(kind);
    refresh();
}

void MPalette::buildShades(Kind kind)
{
    const bool dark = kind == Kind::Dark;
    // Backgrounds: a white (light) or black (dark) overlay over the base
    // colour, fading with the level.
    const double fade = dark ? 0.9 : 0.96;
    for (int level = 0; level < 10; ++level) {
        // The dark build skips exponent 1, so that level 1 stands out clearly from level 0: the
        // exponents run 0, 2, 3 up to 10, giving alphas 255, 207, 186. The light build runs 0 to 9
        // and gives 255, 245, 235. At level 0 the overlay is opaque, so the base colour does not
        // show.
        const int exponent = dark ? (level == 0 ? 0 : level + 1) : level;
        const int alpha = qRound(255 * std::pow(fade, exponent));
        const QColor overlay = dark ? QColor(0, 0, 0, alpha) : QColor(255, 255, 255, alpha);
        m_bg[level] = ColorUtil::blend(m_baseColor, overlay);
    }
    // Texts: black (light) or white (dark), each level two thirds as opaque
    // as the one before.
    double value = 255.0;
    for (int level = 0; level < 10; ++level) {
        // Dark truncates where light rounds: both give 255, 170, 113, but level 3 (75.6) becomes
        // 75 in dark and 76 in light.
        const int alpha = dark ? int(value) : qRound(value);
        m_text[level] = dark ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha);
        value = value * 2 / 3;
    }
}

void MPalette::buildNamedColors(Kind kind)
{
    const bool dark = kind == Kind::Dark;
    // The light value, then the dark one, as 0xAARRGGBB.
    auto pick = [dark](QRgb light, QRgb darkValue) { return QColor::fromRgba(dark ? darkValue : light); };
    m_accent = pick(0xFF419FD9, 0xFF1966B3);
    // darker(180) divides the HSV value by 1.8. lighter(240) multiplies it by 2.4 and takes what
    // exceeds the maximum from the saturation, so the dark build's accent text turns pale.
    m_accentText = dark ? m_accent.lighter(240) : m_accent.darker(180);
    // Translucent black or white, which tints whatever lies beneath: alpha 0x20 is 32 of 255,
    // about an eighth.
    m_shade1 = pick(0x20000000, 0x20FFFFFF);
    m_shade2 = pick(0x15000000, 0x15FFFFFF);
    m_link = pick(0xFF168ACD, 0xFF54A9F3);
    m_linkVisited = pick(0xFF6716CD, 0xFF8454F3);
    m_selection = m_accent;
    // Changes the copy only; the accent itself stays opaque. 76 of 255 is about 30 %.
    m_selection.setAlpha(76);
    // Reads a background shade, so buildShades must have run for the same build.
    m_desaturatedBg6 = HslFilter(0, dark ? -30 : -40, 0).apply(m_bg[6]);
    m_shade3 = pick(0x80000000, 0x80FFFFFF);
    m_blue = pick(0xFF007AFF, 0xFF0A84FF);
    m_green = pick(0xFF34C759, 0xFF30D158);
    m_indigo = pick(0xFF5856D6, 0xFF5E5CE6);
    m_orange = pick(0xFFFF9500, 0xFFFF9F0A);
    m_pink = pick(0xFFFF2D55, 0xFFFF375F);
    m_purple = pick(0xFFAF52DE, 0xFFBF5AF2);
    m_red = pick(0xFFFF3B30, 0xFFFF453A);
    m_skyBlue = pick(0xFF5AC8FA, 0xFF64D2FF);
    m_yellow = pick(0xFFFFCC00, 0xFFFFD60A);
    m_magenta = pick(0xFFFF00FF, 0xFFFF00FF);
    m_gray = pick(0xFF8E8E93, 0xFF8E8E93);
    m_gray2 = pick(0xFFAEAEB2, 0xFF636366);
    m_gray3 = pick(0xFFC7C7CC, 0xFF48484A);
    m_gray4 = pick(0xFFD1D1D6, 0xFF3A3A3C);
    m_gray5 = pick(0xFFE5E5EA, 0xFF2C2C2E);
    m_gray6 = pick(0xFFF2F2F7, 0xFF1C1C1E);
}

void MPalette::refresh()
{
    // Comes before makeQPalette, which chooses several roles by this flag.
    m_isDark = computeIsDark();
    m_qPalette = makeQPalette();
    // Sent last, so that a slot reading the palette finds the colours, the flag and the QPalette
    // already matching.
    emit changed();
}

bool MPalette::computeIsDark() const
{
    int sum = 0;
    for (const QColor& shade : m_bg)
        sum += mpalette_cpp::greyFilter().apply(shade).red();
    // Integer mean of the ten grey values: a sum of 1279 gives 127 and counts as dark, 1280 gives
    // 128 and counts as light.
    return sum / 10 < 128;
}

QPalette MPalette::makeQPalette() const
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QPalette p;
    // setColor without a group sets the active, inactive and disabled groups together, so each
    // Disabled override has to follow the general line of its role or it would be overwritten.
    p.setColor(QPalette::Window, bg3());
    p.setColor(QPalette::WindowText, text0());
    p.setColor(QPalette::Disabled, QPalette::WindowText, mpalette_cpp::midGrey);
    // Level 0 of a dark build is plain black; level 2 keeps input areas a little lighter.
    p.setColor(QPalette::Base, m_isDark ? bg2() : bg0());
    p.setColor(QPalette::Disabled, QPalette::Base, bg3());
    p.setColor(QPalette::Text, text0());
    p.setColor(QPalette::Disabled, QPalette::Text, mpalette_cpp::midGrey);
    p.setColor(QPalette::Button, bg1());
    p.setColor(QPalette::ButtonText, text0());
    p.setColor(QPalette::Disabled, QPalette::ButtonText, mpalette_cpp::midGrey);
    p.setColor(QPalette::Highlight, accent());
    p.setColor(QPalette::Disabled, QPalette::Highlight, m_isDark ? bg6() : bg4());
    p.setColor(QPalette::Inactive, QPalette::Highlight, accent());
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, mpalette_cpp::midGrey);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, white);
    p.setColor(QPalette::Link, link());
    p.setColor(QPalette::LinkVisited, linkVisited());
    // Half-opaque, so a placeholder looks weaker than typed text on any background.
    p.setColor(QPalette::PlaceholderText, m_isDark ? QColor::fromRgba(0x80FFFFFF) : QColor::fromRgba(0x80000000));
    p.setColor(QPalette::ToolTipBase, m_isDark ? bg3() : QColor::fromRgb(0xFFFFE0));
    p.setColor(QPalette::ToolTipText, m_isDark ? text1() : ColorUtil::average({text0(), text1()}));
    p.setColor(QPalette::Light, bg0());
    p.setColor(QPalette::Midlight, ColorUtil::average({bg0(), bg1()}));
    p.setColor(QPalette::Mid, ColorUtil::average({bg1(), bg9()}));
    p.setColor(QPalette::Dark, bg9());
    p.setColor(QPalette::Shadow, m_isDark ? white : black);
    p.setColor(QPalette::BrightText, ColorUtil::inverted(text0()));
    p.setColor(QPalette::AlternateBase, ColorUtil::average({bg0(), bg1()}));
    return p;
}

// Takes the array by reference with its size, so the compiler rejects one of another length. The
// returned reference points into the palette and shows new values after a rebuild.
const QColor& MPalette::shade(const QColor (&shades)[10], int contrastLevel) const
{
    if (contrastLevel < 0 || contrastLevel > 9) {
        qCritical() << "Wrong contrastLevel arg, out of range.";
        contrastLevel = std::clamp(contrastLevel, 0, 9);
    }
    return shades[contrastLevel];
}

const QColor& MPalette::bg(int contrastLevel) const
{
    return shade(m_bg, contrastLevel);
}

const QColor& MPalette::text(int contrastLevel) const
{
    return shade(m_text, contrastLevel);
}

QColor MPalette::stateColor(const QColor& color, bool isEnabled, bool isHovered, bool isPressed) const
{
    const QColor grey = mpalette_cpp::greyFilter().apply(color);
    // Decided first: a disabled control ignores hovering and pressing.
    if (!isEnabled)
        return grey;
    // Judged by the original colour, not by the result so far, so hovering and pressing shift it
    // in the same direction. White takes the dark overlay of alpha 16 and goes from 255 to 239
    // when hovered, and to 224 when pressed as well.
    const bool isDarkColor = grey.red() < 128;
    const QColor overlay = isDarkColor ? QColor::fromRgba(0x20FFFFFF) : QColor::fromRgba(0x10000000);
    QColor result = color;
    if (isHovered)
        result = ColorUtil::blend(result, overlay);
    if (isPressed)
        result = ColorUtil::blend(result, overlay);
    return result;
}

QColor MPalette::validationColor(bool isValid) const
{
    const QColor& color = isValid ? m_green : m_magenta;
    // A factor below 100 makes lighter() darken: 75 leaves three quarters of the HSV value.
    return m_isDark ? color.lighter(75) : color;
}

QString MPalette::linkStyle() const
{
    // name() gives #rrggbb without alpha. The colour is fixed in the string, so a text built with
    // it must be built again after changed().
    return QStringLiteral("<style>a {color: ") + m_link.name() + QStringLiteral(";}</style>");
}

MPalette* MPalette::fromObject(const QObject* object)
{
    if (MPalettePointer* pointer = MPalettePointer::find(object))
        return pointer->palette();
    // Reached when the search finds no attached palette.
    return defaultPalette();
}

MPalette* MPalette::defaultPalette()
{
    // Created on the first call and shared by the whole process; callers must not delete it.
    static MPalette palette;
    return &palette;
}

void MPalette::attach(MPalette* palette, QObject* target)
{
    // The pointer is a child of the target and is deleted with it, so it is not kept here.
    new MPalettePointer(palette, target);
}
