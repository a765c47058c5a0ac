/*
 * Paints a half-transparent clock while the operator's displayed presence is Away and nothing
 * otherwise. The presence watcher's signal schedules the repaint, and paintEvent() reads the
 * status afresh.
 */
#include "intro_page/impl/OnlinePage.h"

#include "intro_page/impl/IntroPageResources.h"

#include "qtaux_gui/DpiInfo.h"
#include "view_commons/MyDisplayPresenceStatusWatcher.h"

#include <QPainter>

namespace intro_page_impl {

OnlinePage::OnlinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    connect(MyDisplayPresenceStatusWatcher::instance(m_viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            [this] { update(); });
}

QRect OnlinePage::awayClockRect() const
{
    const DpiInfo dpi(this);
    const QSize size = dpi.scaledSize(128);
    // At 96 DPI a page of 640 by 520 puts the clock's top left corner at 640 - 10 - 128 = 502 and
    // 520 - 10 - 128 = 382.
    return QRect(QPoint(width() - dpi.scaledX(10) - size.width(), height() - dpi.scaledY(10) - size.height()), size);
}

void OnlinePage::paintEvent(QPaintEvent*)
{
    const QImage image =
        IntroPageResources::instance().bgAway.toImage(QSizeF(128, 128), DpiInfo(this), Qt::IgnoreAspectRatio);
    QPainter painter(this);
    painter.setOpacity(0.5);
    if (MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status()
        == MyDisplayPresenceStatus(MyDisplayPresenceStatus::Away))
        painter.drawImage(awayClockRect(), image);
}

} // namespace intro_page_impl
