#pragma once

#include <QMetaType>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

class DpiInfo;
class MPalette;

// A vector icon: the bytes of one SVG document, checked once when taken in
// and rendered on demand. Copies share the bytes, so an icon is cheap to
// pass by value, and it may be copied and rendered on any thread. An icon
// without bytes is null; every failed load gives the null icon.
class SvgIcon
{
public:
    SvgIcon() = default;

    // The icon of the bytes when they are a valid SVG document, else null.
    static SvgIcon fromData(const QByteArray& data);
    // The icon of the file's content (resource paths included), else null.
    static SvgIcon fromFile(const QString& fileName);

    bool isNull() const { return m_data.isEmpty(); }
    const QByteArray& data() const { return m_data; }

    // Replaces this icon by the file's; false, and the icon unchanged, when
    // the file gives no icon.
    bool load(const QString& fileName);

    // The drawing rendered into a transparent image of exactly that size in
    // device pixels, device pixel ratio 1.
    QImage toImage(const QSize& pixelSize, Qt::AspectRatioMode mode) const;
    // The drawing for a size at 96 DPI rendered for the given DPI and device
    // pixel ratio; the image carries that ratio.
    QImage toImage(const QSizeF& logicalSize, const DpiInfo& dpi, Qt::AspectRatioMode mode) const;

    // A QIcon whose greyscale drawings are tinted with the palette's colours
    // at every rendering (the application's palette when null); the null
    // QIcon for a null icon. For the GUI thread.
    QIcon toIcon(MPalette* palette) const;

    friend bool operator==(const SvgIcon& a, const SvgIcon& b) { return a.m_data == b.m_data; }
    friend bool operator!=(const SvgIcon& a, const SvgIcon& b) { return !(a == b); }

private:
    QByteArray m_data;
};

Q_DECLARE_METATYPE(SvgIcon)
