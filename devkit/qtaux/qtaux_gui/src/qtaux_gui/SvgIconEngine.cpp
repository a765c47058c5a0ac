/*
 * Renders an SVG document for QIcon. Painting and both pixmap calls meet in scaledPixmap(), which
 * draws the document into a transparent image, decides once whether it is greyscale, and tints it
 * if so. The parsed document, its key and that decision sit in one shared IconData. Calls that
 * would add, read or write icon data only log an error, and the last two report failure.
 */
#include "qtaux_gui/SvgIconEngine.h"

#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
SvgIconEngine::IconData::~IconData() = default;

// An invalid document is kept as well, so it is parsed only once; callers have to test isValid()
// on the result.
QSvgRenderer* SvgIconEngine::IconData::renderer()
{
    if (!parsed) {
        parsed = std::make_unique<QSvgRenderer>(svgData);
        if (parsed->isValid()) {
            parsed->setAspectRatioMode(Qt::KeepAspectRatio);
            key = QString::fromLatin1(QCryptographicHash::hash(svgData, QCryptographicHash::Md5));
        } else {
            key = QStringLiteral("NULL");
        }
    }
    return parsed.get();
}

SvgIconEngine::SvgIconEngine(const QByteArray& svgData, MPalette* palette)
    : m_data(std::make_shared<IconData>())
{
    m_data->svgData = svgData;
    m_data->palette = palette;
}

SvgIconEngine::SvgIconEngine(const SvgIconEngine& other)
    : QIconEngine(other)
    , m_data(other.m_data)
{
}

SvgIconEngine& SvgIconEngine::operator=(const SvgIconEngine& other)
{
    m_data = other.m_data;
    return *this;
}

SvgIconEngine::~SvgIconEngine() = default;

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // Rendering at the device's ratio keeps the drawing sharp: a 16 x 16 rectangle at ratio 2 gets
    // a 32 x 32 pixel image.
    const QPixmap pixmap = scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatio());
    painter->drawPixmap(rect, pixmap);
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (!m_data->renderer()->isValid())
        return size;
    // A 100 x 50 document asked for at 32 x 32 answers 32 x 16.
    return m_data->renderer()->defaultSize().scaled(size, Qt::KeepAspectRatio);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

void SvgIconEngine::addPixmap(const QPixmap&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addPixmap is not supported";
}

void SvgIconEngine::addFile(const QString&, const QSize&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addFile is not supported";
}

QString SvgIconEngine::key() const
{
    // The key is set by the parse, so without this call it would still be empty on an engine not
    // yet used.
    m_data->renderer();
    return m_data->key;
}

QIconEngine* SvgIconEngine::clone() const
{
    return new SvgIconEngine(*this);
}

bool SvgIconEngine::read(QDataStream&)
{
    qCritical() << "SvgIconEngine::read is not supported";
    return false;
}

bool SvgIconEngine::write(QDataStream&) const
{
    qCritical() << "SvgIconEngine::write is not supported";
    return false;
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // No fixed sizes to list: the document is rendered at whatever size is asked for.
    return {};
}

QString SvgIconEngine::iconName()
{
    return QString();
}

bool SvgIconEngine::isNull()
{
    return !m_data->renderer()->isValid();
}

QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    if (!m_data->renderer()->isValid())
        return QPixmap();
    const MPalette* palette = m_data->palette ? m_data->palette.data()
                                              : MPalette::fromObject(QCoreApplication::instance());

    QImage image(qRound(size.width() * scale), qRound(size.height() * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    // An empty size gives a null image, which cannot be painted on.
    if (image.isNull())
        return QPixmap();
    {
        QPainter painter(&image);
        // The target is in logical units, since the image's own ratio already scales the painter.
        m_data->renderer()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    // Decided once, from the first image ever rendered.
    if (m_data->grayscale == IconData::Unknown)
        m_data->grayscale = image.isGrayscale() ? IconData::Gray : IconData::Colored;
    // Tinting comes after the decision above, which therefore judges the drawing's own colours.
    if (m_data->grayscale == IconData::Gray)
        image = HslFilter(0, 0, 0, tintColor(palette, mode)).apply(image);
    return QPixmap::fromImage(image);
}

void SvgIconEngine::virtual_hook(int id, void* data)
{
    QIconEngine::virtual_hook(id, data);
}

QColor SvgIconEngine::tintColor(const MPalette* palette, QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Normal:
    case QIcon::Active:
        return palette->text(0);
    case QIcon::Disabled:
        return palette->text(2);
    case QIcon::Selected:
        return palette->qPalette().color(QPalette::HighlightedText);
    }
    // Reached only by a value outside the four modes, which is coloured like Normal.
    return palette->text(0);
}
