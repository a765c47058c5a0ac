#pragma once

#include <QImage>
#include <QList>

namespace geo_location_map_view_impl {

// The ready-made images of every mark the scene draws. The default theme is
// null: null images and no ripple frames, so marks draw nothing.
struct Theme
{
    QString toString() const;

    bool m_isNull = true;
    QImage m_onSiteDot;
    // Chat mark types 1, 3 (and any unknown type) and 2.
    QImage m_currentChatMark;
    QImage m_otherOperatorsChatMark;
    QImage m_regularMark;
    QImage m_newVisitorMark;
    // The navigation ripple, in playing order.
    QList<QImage> m_navigationFrames;
};

} // namespace geo_location_map_view_impl
