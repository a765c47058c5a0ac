/*
 * Changes font sizes by a factor or by visible steps, and converts between points and pixels. The
 * overloads for widgets and painters copy the font, step the copy and set it back. The QFont
 * overload does the work: it tries half-point sizes, measures each, and keeps the answers in a
 * cache guarded by a mutex. The conversion of pixel-sized fonts uses the same stepping to settle
 * on a boundary.
 */
#include "qtaux_gui/FontUtil.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

void FontUtil::scaleFontSize(double factor, QFont* font)
{
    if (font->pixelSize() != -1)
        font->setPixelSize(qRound(font->pixelSize() * factor));
    else
        font->setPointSizeF(font->pointSizeF() * factor);
}

void FontUtil::stepFontSize(int steps, QFont* font, const QPaintDevice* device)
{
    if (font->pointSize() == -1) {
        qCritical() << "The font size must be set in points.";
        return;
    }
    if (steps == 0)
        return;

    const bool useXHeight = DpiInfo::physicalDpi(device) < 144;
    // Each size tried loads a font of its own, which is slow; the widgets ask
    // for the same few steps of the same few fonts, so the answers are kept.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    // Anything new that influences the measuring has to join this key, otherwise a size found
    // under other conditions would be returned.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(font->key())
                            .arg(steps)
                            .arg(useXHeight)
                            .arg(screen ? screen->logicalDotsPerInchY() : 0.0);
    static QMutex cacheMutex;
    static QHash<QString, double> steppedSizes;
    {
        // The lock covers the lookup only, not the slow measuring. Two threads may therefore work
        // out the same key, and the later one replaces the entry.
        QMutexLocker locker(&cacheMutex);
        const auto known = steppedSizes.constFind(key);
        if (known != steppedSizes.cend()) {
            font->setPointSizeF(known.value());
            return;
        }
    }

    auto measure = [font, useXHeight] {
        const QFontMetrics metrics(*font);
        return useXHeight ? metrics.xHeight() : metrics.height();
    };

    int current = measure();
    int changes = 0;
    const double increment = steps > 0 ? 0.5 : -0.5;
    double candidate = font->pointSizeF();
    // The first pass measures the starting size again and counts nothing. If the measure is 5 at 9
    // and 9.5 points and 6 at 10, one step up from 9 ends at 10. A jump by several pixels counts
    // as one change.
    while (current >= 1) {
        // Qt ignores sizes at or below zero: shrinking ends at the last
        // positive size even when the measure changed fewer times.
        if (candidate <= 0)
            break;
        font->setPointSizeF(candidate);
        const int next = measure();
        if (next != current) {
            current = next;
            if (++changes >= std::abs(steps))
                break;
        }
        candidate += increment;
    }
    QMutexLocker locker(&cacheMutex);
    steppedSizes.insert(key, font->pointSizeF());
}

void FontUtil::stepFontSize(int steps, QWidget* widget)
{
    QFont font = widget->font();
    stepFontSize(steps, &font);
    widget->setFont(font);
}

void FontUtil::stepFontSize(int steps, const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        stepFontSize(steps, widget);
}

void FontUtil::stepFontSize(int steps, QPainter* painter)
{
    QFont font = painter->font();
    stepFontSize(steps, &font);
    painter->setFont(font);
}

double FontUtil::fontSizePointF(const QFont& font)
{
    if (!qFuzzyCompare(font.pointSizeF(), -1.0))
        return font.pointSizeF();
    // Qt reports a point size of -1 for a pixel-sized font, so the size is derived: 16 pixels at
    // 96 DPI are 12 points.
    return pixelSizeToPointSize(font.pixelSize(), QFontMetrics(font).fontDpi());
}

double FontUtil::pixelSizeToPointSize(int pixelSize, double dpi)
{
    return pixelSize * 72.0 / dpi;
}

int FontUtil::pointSizeToPixelSize(double pointSize, double dpi)
{
    return qRound(pointSize / 72 * dpi);
}

QFont FontUtil::withFallbackFamilies(const QFont& primary, const QFont& fallback)
{
    // A font without a family list stands for its single family, if any.
    auto familiesOf = [](const QFont& font) {
        const QStringList families = font.families();
        if (!families.isEmpty() || font.family().isEmpty())
            return families;
        return QStringList{font.family()};
    };
    QFont result = primary;
    // The primary families come first because Qt tries them in order; a family in both lists
    // appears twice.
    result.setFamilies(familiesOf(primary) + familiesOf(fallback));
    return result;
}

void FontUtil::convertToPointSize(QFont* font)
{
    if (font->pixelSize() == -1)
        return;
    // The fraction is cut off, so 15 pixels at 96 DPI, 11.25 points, become 11. Stepping up and
    // then down finds the largest half-point size with the same measure: if 11 and 11.5 measure
    // alike and 12 differs, the font goes to 12 and back to 11.5.
    const int pointSize = int(font->pixelSize() * 72.0 / QFontMetrics(*font).fontDpi());
    font->setPointSize(pointSize);
    stepFontSize(1, font);
    stepFontSize(-1, font);
}
