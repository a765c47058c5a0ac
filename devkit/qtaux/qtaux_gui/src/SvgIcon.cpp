#include "SvgIcon.h"

#include "DpiInfo.h"
#include "SvgIconEngine.h"
#include "misc/FileUtil.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

SvgIcon SvgIcon::fromData(const QByteArray& data)
{
    SvgIcon icon;
    const QSvgRenderer renderer(data);
    if (renderer.isValid())
        icon.m_data = data;
    else
        qCritical() << "Invaid svg data";
    return icon;
}

SvgIcon SvgIcon::fromFile(const QString& fileName)
{
    QByteArray data;
    if (!FileUtil::readAll(fileName, &data)) {
        qCritical() << "Cannot read svg file:" << fileName;
        return SvgIcon();
    }
    return fromData(data);
}

bool SvgIcon::load(const QString& fileName)
{
    SvgIcon icon = fromFile(fileName);
    if (icon.isNull())
        return false;
    *this = icon;
    return true;
}

QImage SvgIcon::toImage(const QSize& pixelSize, Qt::AspectRatioMode mode) const
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QSvgRenderer renderer(m_data);
    if (!renderer.isValid()) {
        qCritical() << "Cannot render svg. Blank QImage will be returned.";
        return image;
    }
    if (image.isNull())
        return image;
    QPainter painter(&image);
    renderer.setAspectRatioMode(mode);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage SvgIcon::toImage(const QSizeF& logicalSize, const DpiInfo& dpi, Qt::AspectRatioMode mode) const
{
    const QSizeF scaled = dpi.scaled(logicalSize);
    const double ratio = dpi.devicePixelRatio();
    const QSize pixelSize(qRound(scaled.width() * ratio), qRound(scaled.height() * ratio));
    QImage image = toImage(pixelSize, mode);
    image.setDevicePixelRatio(ratio);
    return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const
{
    if (isNull())
        return QIcon();
    return QIcon(new SvgIconEngine(m_data, palette));
}
