/*
 * Creates the tab bar as its scrolled widget and forwards insertion and selection to it.
 */
#include "options_gui_kit/impl/OptionsPageTabBarScrollArea.h"

#include "options_gui_kit/impl/OptionsPageTabBar.h"

namespace options_widget_impl {

OptionsPageTabBarScrollArea::OptionsPageTabBarScrollArea(QWidget* parent)
    : MScrollArea(new OptionsPageTabBar(nullptr), parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

OptionsPageTabBar* OptionsPageTabBarScrollArea::tabBar() const
{
    // The cast is unchecked and relies on the bar from the constructor remaining the scrolled
    // widget.
    return static_cast<OptionsPageTabBar*>(widget());
}

void OptionsPageTabBarScrollArea::addOptionsPage(OptionsPage* page)
{
    tabBar()->addOptionsPage(page);
    // With the horizontal scroll bar off, the area is kept at least as wide as the bar's minimum,
    // measured again after each added page.
    setMinimumWidth(tabBar()->minimumSizeHint().width());
}

void OptionsPageTabBarScrollArea::addTitle(const QString& text)
{
    tabBar()->addTitle(text);
}

void OptionsPageTabBarScrollArea::setCurrentOptionsPage(const QString& optionsPageName)
{
    tabBar()->setCurrentOptionsPage(optionsPageName);
}

OptionsPage* OptionsPageTabBarScrollArea::currentOptionsPage() const
{
    return tabBar()->currentOptionsPage();
}

void OptionsPageTabBarScrollArea::setCurrentIndex(int index)
{
    tabBar()->setCurrentIndex(index);
}

} // namespace options_widget_impl
