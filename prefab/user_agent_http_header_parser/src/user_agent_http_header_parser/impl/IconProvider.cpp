/*
 * Loads icons from the Qt resources and keeps them in a shared provider. The resolution is fixed
 * when instance() first creates the provider, so setScreenDpi() must come before that to have an
 * effect. Matchers reach the provider from their constructors, so building the first one already
 * creates it.
 */
#include "user_agent_http_header_parser/impl/IconProvider.h"

#include "qtaux_gui/ImageResource.h"

#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <optional>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initUserAgentIconResources()
{
    Q_INIT_RESOURCE(user_agent_http_header_parser_icons);
}

namespace user_agent_http_header_parser {

namespace icon_provider_cpp {

    QMutex& screenDpiMutex()
    {
        static QMutex mutex;
        return mutex;
    }

    std::optional<DpiInfo>& handedScreenDpi()
    {
        static std::optional<DpiInfo> dpi;
        return dpi;
    }

} // namespace icon_provider_cpp

IconProvider* IconProvider::instance()
{
    static IconProvider provider;
    return &provider;
}

void IconProvider::setScreenDpi(const DpiInfo& dpi)
{
    using namespace icon_provider_cpp;
    QMutexLocker locker(&screenDpiMutex());
    handedScreenDpi() = dpi;
}

DpiInfo IconProvider::primaryScreenDpi()
{
    // Screens belong to the GUI thread; elsewhere, or without an application, the default is
    // returned.
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread())
        return DpiInfo();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DpiInfo();
    return DpiInfo(static_cast<int>(screen->logicalDotsPerInchX()), static_cast<int>(screen->logicalDotsPerInchY()),
                   std::trunc(screen->devicePixelRatio()));
}

QString IconProvider::unknownIconPath()
{
    static const QString path = QStringLiteral(":/unknown.png");
    return path;
}

IconProvider::IconProvider()
{
    using namespace icon_provider_cpp;
    // The icons must be registered before the constructor loads the first one below.
    initUserAgentIconResources();
    {
        QMutexLocker locker(&screenDpiMutex());
        // value_or() evaluates its argument even when a resolution was handed over, so
        // primaryScreenDpi() must cope with worker threads.
        m_dpi = handedScreenDpi().value_or(primaryScreenDpi());
    }
    // Needs m_dpi, so it comes after the block above.
    m_unknownIcon = icon(unknownIconPath());
}

QImage IconProvider::icon(const QString& resourcePath) const
{
    // Held during loading too, so threads asking for the same path load it once.
    QMutexLocker locker(&m_loadedMutex);
    const auto loaded = m_loaded.constFind(resourcePath);
    if (loaded != m_loaded.cend())
        return *loaded;
    ImageResource resource;
    // A failure is not stored; the next call tries the path again.
    if (!resource.tryLoad(resourcePath))
        return QImage();
    const QImage image = resource.image(m_dpi);
    m_loaded.insert(resourcePath, image);
    return image;
}

} // namespace user_agent_http_header_parser
