/*
 * Holds the rows and titles as direct child widgets and keeps no list of its own: the child list
 * gives the order, and the current row is found by asking the rows. A click goes through a
 * permission signal before the selection moves, while a selection by name or index skips that
 * step; both report the new page through currentTabChanged. The current page's name is written to
 * the settings on destruction and read back through a zero timer started at construction.
 */
#include "options_gui_kit/impl/OptionsPageTabBar.h"

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/impl/OptionsPageTab.h"
#include "options_gui_kit/impl/TitleTextWidget.h"

#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"

#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace options_widget_impl {

OptionsPageTabBar::OptionsPageTabBar(QWidget* parent)
    : QWidget(parent)
{
    // Delayed so that the host can first add its pages and choose one, and so that the bar has its
    // place in the parent chain, which the slot examines.
    QTimer::singleShot(0, this, &OptionsPageTabBar::recallCurrentOptionsPage);
}

OptionsPageTabBar::~OptionsPageTabBar()
{
    // The rows are child widgets, deleted by the base class destructor after this body, so the
    // current one can still be found here.
    if (const OptionsPage* page = currentOptionsPage()) {
        OwnerOnlySettingsWrite write;
        write.settings().setValue(rememberedPageGroup() + QLatin1Char('/') + rememberedPageKey(), page->name());
    }
}

QString OptionsPageTabBar::rememberedPageGroup()
{
    return QStringLiteral("OptionsPageListWidget");
}

QString OptionsPageTabBar::rememberedPageKey()
{
    return QStringLiteral("CurrentOptionsPage");
}

void OptionsPageTabBar::addOptionsPage(OptionsPage* page)
{
    auto* tab = new OptionsPageTab(page, this);
    connect(tab, &OptionsPageTab::clicked, this, &OptionsPageTabBar::onTabClicked);
    updateLayout();
}

void OptionsPageTabBar::addTitle(const QString& text)
{
    new TitleTextWidget(text, this);
    updateLayout();
}

QList<OptionsPageTab*> OptionsPageTabBar::tabs() const
{
    return findChildren<OptionsPageTab*>(QString(), Qt::FindDirectChildrenOnly);
}

OptionsPageTab* OptionsPageTabBar::currentTab() const
{
    for (OptionsPageTab* tab : tabs()) {
        if (tab->isCurrent())
            return tab;
    }
    return nullptr;
}

OptionsPage* OptionsPageTabBar::currentOptionsPage() const
{
    const OptionsPageTab* tab = currentTab();
    return tab != nullptr ? tab->optionsPage() : nullptr;
}

OptionsPageTab* OptionsPageTabBar::findTab(const QString& optionsPageName) const
{
    for (OptionsPageTab* tab : tabs()) {
        if (tab->optionsPage()->name() == optionsPageName)
            return tab;
    }
    return nullptr;
}

void OptionsPageTabBar::setCurrentTab(OptionsPageTab* tab)
{
    // Every row is set, not just the target, so the former one loses its mark; null leaves no row
    // current.
    for (OptionsPageTab* each : tabs())
        each->setCurrent(each == tab);
}

void OptionsPageTabBar::setCurrentOptionsPage(const QString& optionsPageName)
{
    OptionsPageTab* before = currentTab();
    OptionsPageTab* after = findTab(optionsPageName);
    setCurrentTab(after);
    // Naming the page that is already current emits nothing.
    if (before != after)
        emit currentTabChanged(optionsPageName);
}

void OptionsPageTabBar::setCurrentIndex(int index)
{
    const QList<OptionsPageTab*> all = tabs();
    if (index >= 0 && index < all.size())
        setCurrentOptionsPage(all.at(index)->optionsPage()->name());
}

void OptionsPageTabBar::setCurrentTabHighlightEnabled(bool isEnabled)
{
    for (OptionsPageTab* tab : tabs())
        tab->setCurrentHighlightEnabled(isEnabled);
}

void OptionsPageTabBar::onTabClicked(OptionsPageTab* clickedTab)
{
    // Starts as refused, so a click changes nothing unless a slot grants it. The slot has to write
    // through the pointer during the emit, which needs a direct connection; a queued one would
    // answer too late.
    bool allowChange = false;
    emit changeCurrentTabPermissionRequested(&allowChange);
    if (!allowChange)
        return;
    setCurrentTab(clickedTab);
    if (const OptionsPage* page = currentOptionsPage())
        emit currentTabChanged(page->name());
}

void OptionsPageTabBar::recallCurrentOptionsPage()
{
    // Inside a carousel no remembered page is brought back.
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<CarouselWidget*>(ancestor) != nullptr)
            return;
    }
    QSettings settings;
    settings.beginGroup(rememberedPageGroup());
    const QString name = settings.value(rememberedPageKey()).toString();
    // A page selected before the timer fired wins over the remembered one.
    if (!name.isEmpty() && currentTab() == nullptr)
        setCurrentOptionsPage(name);
}

void OptionsPageTabBar::updateLayout()
{
    // A widget accepts a new layout only when it has none, so the old one must go first. Deleting
    // a layout leaves its widgets alive, and they are added again in child order, titles and rows
    // mixed as they were created.
    delete layout();
    auto* box = new QVBoxLayout(this);
    box->setAlignment(Qt::AlignTop);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        box->addWidget(child);
}

void OptionsPageTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MPalette::fromObject(this)->bg(1));
}

} // namespace options_widget_impl
