#pragma once

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QList>
#include <QScrollArea>
#include <QString>

#include <algorithm>

// The parts of an options widget that its hosts' tests reach, found in its
// widget tree: its own buttons and its tab list. Header only; users see the
// options kit and the base widgets.
namespace options_widget_parts {

// Whether the widget lies inside one of the options' pages.
inline bool insideAPage(const QWidget* widget, const OptionsWidget* options)
{
    const QList<OptionsPage*> pages = options->pages();
    return std::any_of(pages.begin(), pages.end(), [widget](const OptionsPage* page) { return page->isAncestorOf(widget); });
}

// The options' own button of that text (OK, Cancel, Apply), outside the
// pages; null when there is none.
inline MButton* button(const OptionsWidget* options, const QString& text)
{
    for (MButton* candidate : options->findChildren<MButton*>()) {
        if (candidate->text() == text && !insideAPage(candidate, options))
            return candidate;
    }
    return nullptr;
}

// The tab list: the options' one scrolling area that neither holds a page
// nor lies inside one; null when there is not exactly one.
inline QScrollArea* tabList(const OptionsWidget* options)
{
    const QList<OptionsPage*> pages = options->pages();
    QList<QScrollArea*> found;
    for (QScrollArea* area : options->findChildren<QScrollArea*>()) {
        const bool holdsAPage =
            std::any_of(pages.begin(), pages.end(), [area](const OptionsPage* page) { return area->isAncestorOf(page); });
        if (!holdsAPage && !insideAPage(area, options))
            found.append(area);
    }
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace options_widget_parts
