#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

// The one source of colours for every widget, icon and style drawer: 46
// named colours computed from one base colour in a light or a dark build,
// a dark flag and a QPalette derived from the colours. Every build changes
// the colours in place and then emits changed(), so references to them stay
// valid.
//
// A palette governs an object and its descendants once it is attached to it
// (an MPalettePointer child); fromObject() finds the nearest one up the
// parent chain, or the process-wide default palette (light, from #808080).
class MPalette : public QObject
{
    Q_OBJECT

public:
    // Complete from the start: runs the light build from #808080.
    explicit MPalette(QObject* parent = nullptr);

    void buildLight(const QColor& baseColor);
    void buildDark(const QColor& baseColor);

    // Shades by contrast level 0 (strongest) to 9; a level out of range is
    // logged and clamped.
    const QColor& bg(int contrastLevel) const;
    const QColor& text(int contrastLevel) const;

    const QColor& baseColor() const { return m_baseColor; }
    const QColor& bg0() const { return m_bg[0]; }
    const QColor& bg1() const { return m_bg[1]; }
    const QColor& bg2() const { return m_bg[2]; }
    const QColor& bg3() const { return m_bg[3]; }
    const QColor& bg4() const { return m_bg[4]; }
    const QColor& bg5() const { return m_bg[5]; }
    const QColor& bg6() const { return m_bg[6]; }
    const QColor& bg7() const { return m_bg[7]; }
    const QColor& bg8() const { return m_bg[8]; }
    const QColor& bg9() const { return m_bg[9]; }
    const QColor& text0() const { return m_text[0]; }
    const QColor& text1() const { return m_text[1]; }
    const QColor& text2() const { return m_text[2]; }
    const QColor& text3() const { return m_text[3]; }
    const QColor& text4() const { return m_text[4]; }
    const QColor& text5() const { return m_text[5]; }
    const QColor& text6() const { return m_text[6]; }
    const QColor& text7() const { return m_text[7]; }
    const QColor& text8() const { return m_text[8]; }
    const QColor& text9() const { return m_text[9]; }
    const QColor& accent() const { return m_accent; }
    const QColor& accentText() const { return m_accentText; }
    const QColor& shade1() const { return m_shade1; }
    const QColor& shade2() const { return m_shade2; }
    const QColor& link() const { return m_link; }
    const QColor& linkVisited() const { return m_linkVisited; }
    const QColor& selection() const { return m_selection; }
    const QColor& desaturatedBg6() const { return m_desaturatedBg6; }
    const QColor& shade3() const { return m_shade3; }
    const QColor& blue() const { return m_blue; }
    const QColor& green() const { return m_green; }
    const QColor& indigo() const { return m_indigo; }
    const QColor& orange() const { return m_orange; }
    const QColor& pink() const { return m_pink; }
    const QColor& purple() const { return m_purple; }
    const QColor& red() const { return m_red; }
    const QColor& skyBlue() const { return m_skyBlue; }
    const QColor& yellow() const { return m_yellow; }
    const QColor& magenta() const { return m_magenta; }
    const QColor& gray() const { return m_gray; }
    const QColor& gray2() const { return m_gray2; }
    const QColor& gray3() const { return m_gray3; }
    const QColor& gray4() const { return m_gray4; }
    const QColor& gray5() const { return m_gray5; }
    const QColor& gray6() const { return m_gray6; }

    // Follows the background shades actually built, not the kind of build.
    bool isDark() const { return m_isDark; }
    const QPalette& qPalette() const { return m_qPalette; }

    // The colour a control is painted with in that state: grey when
    // disabled; otherwise a light or dark overlay composed once when hovered
    // and once more when pressed.
    QColor stateColor(const QColor& color, bool isEnabled, bool isHovered, bool isPressed) const;
    // Green for valid, magenta for not valid; darker in a dark palette.
    QColor validationColor(bool isValid) const;
    // A style element that gives a rich text's links the link colour (a
    // rich text takes the application's colour otherwise).
    QString linkStyle() const;

    // The palette that governs the object; never null.
    static MPalette* fromObject(const QObject* object);
    static MPalette* defaultPalette();
    // Makes the palette govern the target and its descendants. A palette
    // attached earlier to the same target stays in force.
    static void attach(MPalette* palette, QObject* target);

signals:
    void changed();

private:
    enum class Kind
    {
        Light,
        Dark
    };

    void build(Kind kind, const QColor& baseColor);
    void buildShades(Kind kind);
    void buildNamedColors(Kind kind);
    void refresh();
    bool computeIsDark() const;
    QPalette makeQPalette() const;
    const QColor& shade(const QColor (&shades)[10], int contrastLevel) const;

    QColor m_baseColor;
    QColor m_bg[10];
    QColor m_text[10];
    QColor m_accent;
    QColor m_accentText;
    QColor m_shade1;
    QColor m_shade2;
    QColor m_link;
    QColor m_linkVisited;
    QColor m_selection;
    QColor m_desaturatedBg6;
    QColor m_shade3;
    QColor m_blue;
    QColor m_green;
    QColor m_indigo;
    QColor m_orange;
    QColor m_pink;
    QColor m_purple;
    QColor m_red;
    QColor m_skyBlue;
    QColor m_yellow;
    QColor m_magenta;
    QColor m_gray;
    QColor m_gray2;
    QColor m_gray3;
    QColor m_gray4;
    QColor m_gray5;
    QColor m_gray6;
    bool m_isDark = false;
    QPalette m_qPalette;
};
