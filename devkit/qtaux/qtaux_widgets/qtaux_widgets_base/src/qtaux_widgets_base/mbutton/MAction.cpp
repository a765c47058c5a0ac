/*
 * Keeps an SVG icon beside the action's ordinary QIcon and renders the QIcon from it again when
 * the icon or the palette changes. The static helpers take any QAction and find the extra data by
 * a cast, so callers can treat plain actions and these alike.
 */
#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_gui/MPalette.h"

#include <QPixmap>

MAction::MAction(QObject* parent)
    : MAction(SvgIcon(), QString(), parent)
{
}

MAction::MAction(const QString& text, QObject* parent)
    : MAction(SvgIcon(), text, parent)
{
}

MAction::MAction(const SvgIcon& icon, QObject* parent)
    : MAction(icon, QString(), parent)
{
}

MAction::MAction(const SvgIcon& icon, const QString& text, QObject* parent)
    : QAction(text, parent)
{
    setIcon(icon);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &MAction::refreshIcon);
}

MAction::~MAction() = default;

void MAction::setIcon(const SvgIcon& icon)
{
    if (icon == m_svgIcon)
        return;
    m_svgIcon = icon;
    refreshIcon();
}

void MAction::refreshIcon()
{
    QAction::setIcon(m_svgIcon.toIcon(MPalette::fromObject(this)));
}

void MAction::setDestructive(bool isDestructive)
{
    if (isDestructive == m_isDestructive)
        return;
    m_isDestructive = isDestructive;
    // QAction knows nothing of this flag, so its changed() signal is sent by hand to make widgets
    // showing the action update.
    emit changed();
}

bool MAction::isDestructive(const QAction* action)
{
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction && mAction->m_isDestructive;
}

const SvgIcon& MAction::svgIcon(const QAction* action)
{
    // Static, so that a reference can be returned for a null or plain action too.
    static const SvgIcon nullIcon;
    const auto* mAction = qobject_cast<const MAction*>(action);
    return mAction ? mAction->m_svgIcon : nullIcon;
}

QImage MAction::iconImage(const QAction* action, const QSize& size, double devicePixelRatio)
{
    // An icon of 16 x 16 at a ratio of 1.5 is rendered with 24 x 24 pixels; the ratio set on the
    // image at the end makes it paint as 16 x 16 again.
    const QSize pixelSize(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio));
    const SvgIcon& icon = svgIcon(action);
    QImage image;
    if (icon.isNull()) {
        const QPixmap pixmap = action->icon().pixmap(pixelSize, QIcon::Normal, QIcon::Off);
        // QIcon may return a smaller pixmap than asked for, so it is scaled to the exact size.
        if (!pixmap.isNull())
            image = pixmap.toImage().scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        image = icon.toImage(pixelSize, Qt::IgnoreAspectRatio);
    }
    if (!image.isNull())
        image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
