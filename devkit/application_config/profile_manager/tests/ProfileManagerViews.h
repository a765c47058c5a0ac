/*
 * Helpers shared by the widget tests: finding or counting widgets by type, giving a window a light
 * or dark palette, and saving a picture of it. The lookups walk QApplication::allWidgets(), so
 * hidden widgets and those still waiting for deleteLater() are found as well, and a test must let
 * old ones go before it looks for a new one.
 */
#pragma once

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QWidget>

// The one open widget of a type, or null when there is none or several.
template <typename T>
T* theOnly()
{
    T* found = nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (auto* t = qobject_cast<T*>(widget)) {
            if (found != nullptr)
                return nullptr;
            found = t;
        }
    }
    return found;
}

template <typename T>
int countOf()
{
    int count = 0;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        count += qobject_cast<T*>(widget) != nullptr ? 1 : 0;
    return count;
}

// A light or dark palette for a window of a test.
inline void attachTestPalette(MPalette* palette, bool dark, QWidget* window)
{
    if (dark)
        palette->buildDark(QColor(0x0A, 0x73, 0xFF));
    else
        palette->buildLight(QColor(0x0A, 0x73, 0xFF));
    MPalette::attach(palette, window);
    window->setPalette(palette->qPalette());
}

inline bool saveScreenshot(QWidget* window, const QString& name, bool dark)
{
    // Laying out a child can post another request for its parent, so two passes run before the
    // grab.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return window->grab().toImage().save(
        Screenshots::pngPath(name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"))));
}
