#pragma once

#include "qtaux_gui/MPalette.h"
#include "spell_checker/SpellChecker.h"
#include "Screenshots.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include <QApplication>
#include <QSize>
#include <QVBoxLayout>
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

// The Spelling page of profile in an options widget filling window, which the
// palette governs before the widget is built; shown at size.
inline OptionsPage* showSpellingPage(QWidget* window, Profile* profile, MPalette* palette, bool dark, const QSize& size)
{
    applyPalette(palette, window, dark);
    auto* options = new OptionsWidget(profile, window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(options);
    OptionsPage* page = SpellChecker::createOptionsPage(options);
    options->addPage(page);
    window->resize(size);
    window->show();
    return page;
}
