#pragma once

#include "MPalette.h"
#include "Screenshots.h"
#include "mcheck_box/MCheckBox.h"

#include <QApplication>
#include <QString>
#include <QWidget>

// The check box with that text below root, or null.
inline MCheckBox* findCheckBox(const QWidget* root, const QString& text)
{
    for (MCheckBox* checkBox : root->findChildren<MCheckBox*>()) {
        if (checkBox->text() == text)
            return checkBox;
    }
    return nullptr;
}

// Gives window the light or the dark palette of the program.
inline void applyPalette(MPalette* palette, QWidget* window, bool dark)
{
    if (dark)
        palette->buildDark(QColor(0x80, 0x80, 0x80));
    MPalette::attach(palette, window);
    window->setPalette(palette->qPalette());
    window->setAutoFillBackground(true);
}

inline QString screenshotPath(const QString& name, bool dark)
{
    return Screenshots::pngPath(name + (dark ? QStringLiteral("_dark") : QStringLiteral("_light")));
}
