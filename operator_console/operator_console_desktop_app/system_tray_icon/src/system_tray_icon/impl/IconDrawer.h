#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

class SvgIcon;
class ViewContext;

namespace system_tray_icon_impl {

// Draws the tray picture of one window's current state, 64 × 64 pixels: the
// state's picture, with the diagnostic note over it, or in its place the
// number of visitors on the site. Made anew for every refresh.
class IconDrawer
{
public:
    explicit IconDrawer(ViewContext* viewContext);

    QIcon icon() const;
    QImage image() const;
    const SvgIcon& selectSvgIcon() const;
    // "SS", "SP" or "Poll" for the HTTP channel's mode with "--diagnostics"; else empty.
    QString diagnosticInfo() const;
    // The on-site visitors to show, or -1 when no number is shown.
    int numberOfVisitors() const;
    // The text as large as it fits, centred on the background colour.
    QImage badgeImage(const QString& text, const QColor& textColor, const QColor& backgroundColor) const;

private:
    ViewContext* m_viewContext;
    QSize m_iconSize = QSize(64, 64);
};

} // namespace system_tray_icon_impl
