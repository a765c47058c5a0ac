#pragma once

#include "visitor_list_view/impl/VisitorTableColumn.h"

#include "qtaux_gui/DpiInfo.h"
#include "model_core/VisitorChatStatus.h"

#include <QPixmap>
#include <QString>
#include <QTime>

class GeoLocationInfo;
class Model;
class Visitor;
class VisitorTableConfig;

namespace visitor_list_view_impl {

// Renders one visitor's cells (texts, icons and the recent-pages text) under
// the visitor list's settings. A light object made for one row build.
class VisitorTableModelRowDataDataProvider
{
public:
    VisitorTableModelRowDataDataProvider(const Visitor* visitor, Model* model, const VisitorTableConfig* config,
                                         DpiInfo dpiInfo);

    // A column outside 0 .. 13 is a programming error (fatal assertion).
    QString text(VisitorTableColumn column) const;
    QPixmap icon(VisitorTableColumn column) const;
    QString lastVisitedPages() const;
    QString chatStatusColumnText() const;
    QPixmap chatStatusColumnIcon() const;

    static QString fullLocationText(const Visitor* visitor);
    static QString chatStatusText(VisitorChatStatus chatStatus);
    static QString localTimeText(const QTime& utcTime, int offsetSecs);
    // The visitor's offset from UTC in seconds, both offsets from the server
    // added in 64 bits; folded into one day, since only the time of day is
    // shown.
    static int localTimeOffsetSecs(const GeoLocationInfo& geo);
    static QString formatPageUrl(const QString& url, int currentPageUrlShowMode);
    // One pixmap for every use of one image (rows share their flags and icons).
    static QPixmap sharedPixmap(const QImage& image);

    const Visitor* visitor() const { return m_visitor; }
    Model* model() const { return m_model; }
    const VisitorTableConfig* config() const { return m_config; }
    const DpiInfo& dpiInfo() const { return m_dpiInfo; }

private:
    const Visitor* m_visitor;
    Model* m_model;
    const VisitorTableConfig* m_config;
    DpiInfo m_dpiInfo;
};

} // namespace visitor_list_view_impl
