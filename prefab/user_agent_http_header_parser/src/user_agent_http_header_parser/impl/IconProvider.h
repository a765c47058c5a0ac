#pragma once

#include "qtaux_gui/DpiInfo.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>

namespace user_agent_http_header_parser {

// Loads the parser's icons for one resolution: the primary screen's, read
// on the GUI thread (handed over by the warm-up when the lists are built on
// the worker pool).
class IconProvider
{
public:
    static IconProvider* instance();

    // The resolution that the provider takes when it is created later on
    // another thread; call on the GUI thread before that.
    static void setScreenDpi(const DpiInfo& dpi);
    // The primary screen's resolution, ratio cut to a whole number; the
    // default without a screen or off the GUI thread.
    static DpiInfo primaryScreenDpi();

    static QString unknownIconPath();
    const QImage& unknownIcon() const { return m_unknownIcon; }
    const DpiInfo& dpi() const { return m_dpi; }

    // The image at the path for the provider's resolution; a missing image is
    // a null one (and a warning). Images found are kept: many matchers share
    // one (all robots, the Windows family).
    QImage icon(const QString& resourcePath) const;

private:
    IconProvider();

    DpiInfo m_dpi;
    QImage m_unknownIcon;
    mutable QMutex m_loadedMutex;
    mutable QHash<QString, QImage> m_loaded;
};

} // namespace user_agent_http_header_parser
