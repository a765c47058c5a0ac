/*
 * Declares the scrollable holder of the tab bar; its calls mirror some of the bar's own, and
 * tabBar() gives access to the bar's signals and the calls not repeated here.
 */
#pragma once

#include "qtaux_widgets_base/common/MScrollArea.h"

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTabBar;

// The tab list on the left, scrolling vertically only.
class OptionsPageTabBarScrollArea : public MScrollArea
{
    Q_OBJECT

public:
    explicit OptionsPageTabBarScrollArea(QWidget* parent);

    OptionsPageTabBar* tabBar() const;
    void addOptionsPage(OptionsPage* page);
    void addTitle(const QString& text);
    void setCurrentOptionsPage(const QString& optionsPageName);
    OptionsPage* currentOptionsPage() const;
    void setCurrentIndex(int index);
};

} // namespace options_widget_impl
