/*
 * Joins a tab list and a page view, and moves edits between the pages and the stored settings. A
 * tab change drives the page view, a page's change signal leads to a save or to the modified flag,
 * and load or save clears that flag again. Below a certain width both halves move into a carousel
 * that shows one at a time; whether m_carouselWidget is set is the state that layout, title,
 * buttons and saving mode all depend on. Leaving a page in the carousel may first need an answer
 * about its unsaved changes, which arrives later through a signal.
 */
#include "options_gui_kit/impl/OptionsWidgetImpl.h"

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/impl/AppRestartRequiredBox.h"
#include "options_gui_kit/impl/OptionsPageTabBar.h"
#include "options_gui_kit/impl/OptionsPageTabBarScrollArea.h"
#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/SaveFailedBox.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetFrame.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QAbstractScrollArea>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSet>
#include <QTimer>

namespace options_widget_impl {

OptionsWidgetImpl::OptionsWidgetImpl(Profile* profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_tabBarScrollArea(new OptionsPageTabBarScrollArea(this))
    , m_pageView(new OptionsPageView(this))
{
    OC_ASSERT(profile != nullptr);
    m_pageView->hide();

    OptionsPageTabBar* tabBar = m_tabBarScrollArea->tabBar();
    // The slot answers through a bool pointer, so it has to run before the signal returns; a
    // queued call would write the answer too late.
    connect(tabBar, &OptionsPageTabBar::changeCurrentTabPermissionRequested, this,
            &OptionsWidgetImpl::onChangeCurrentTabPermissionRequested);
    connect(tabBar, &OptionsPageTabBar::currentTabChanged, this, &OptionsWidgetImpl::onCurrentTabChanged);
    connect(m_pageView, &OptionsPageView::okButtonClicked, this, &OptionsWidgetImpl::onOkButtonClicked);
    connect(m_pageView, &OptionsPageView::cancelButtonClicked, this, &QWidget::close);
    connect(m_pageView, &OptionsPageView::applyButtonClicked, this, &OptionsWidgetImpl::save);
    connect(m_pageView, &OptionsPageView::revertButtonClicked, this, &OptionsWidgetImpl::load);

    updateControls();
    updateLayout();

    ApplicationConfig* config = ApplicationConfig::global();
    connect(config, &ApplicationConfig::configUpdated, this, &OptionsWidgetImpl::load);
    connect(config, &ApplicationConfig::profileDeleted, this, &OptionsWidgetImpl::onProfileDeleted);

    setAutoFillBackground(true);
    setMinimumSize(1, 1);
    // Runs once control is back in the event loop, so pages added right after construction are
    // loaded too.
    QTimer::singleShot(0, this, &OptionsWidgetImpl::load);
}

CarouselWidget* OptionsWidgetImpl::carouselWidget() const
{
    return m_carouselWidget;
}

AppRestartRequiredBox* OptionsWidgetImpl::appRestartRequiredBox() const
{
    return m_appRestartRequiredBox;
}

SaveFailedBox* OptionsWidgetImpl::saveFailedBox() const
{
    return m_saveFailedBox;
}

// Registers the page with both the tab list and the page view, which are later kept in step by the
// page's name. Controls are updated last because the new tab can change the width the list asks
// for.
void OptionsWidgetImpl::addOptionsPage(OptionsPage* page)
{
    // A subclass without Q_OBJECT inherits the base class's meta-object and reports "OptionsPage",
    // so it could not be told from other such pages by its class name.
    if (qstrcmp(page->metaObject()->className(), "OptionsPage") == 0)
        qt_assert_x("OptionsWidgetImpl::addOptionsPage",
                    "The Q_OBJECT macro is expected in the header of the OptionsPage subclass.", __FILE__, __LINE__);
    m_tabBarScrollArea->addOptionsPage(page);
    m_pageView->addOptionsPage(page);
    connect(page, &OptionsPage::hasUnsavedChangesToggled, this, &OptionsWidgetImpl::onHasUnsavedChangesToggled);
    updateControls();
}

void OptionsWidgetImpl::addTitle(const QString& title)
{
    m_tabBarScrollArea->addTitle(title);
}

// Goes to the tab list alone; the page view follows through currentTabChanged and
// onCurrentTabChanged.
void OptionsWidgetImpl::setCurrentPage(const QString& optionsPageName)
{
    m_tabBarScrollArea->setCurrentOptionsPage(optionsPageName);
}

bool OptionsWidgetImpl::isApplyImmediately() const
{
    return !m_carouselWidget.isNull();
}

// The page's own mode wins; a page with neither explicit mode follows the layout, so it saves at
// once in the carousel and waits for OK or Apply beside the tab list. No page counts as not
// immediate, which keeps the buttons visible.
bool OptionsWidgetImpl::appliesImmediately(const OptionsPage* page) const
{
    if (page == nullptr)
        return false;
    switch (page->applyChangesMode()) {
    case ApplyChangesMode::Immediately:
        return true;
    case ApplyChangesMode::OnOkOrApply:
        return false;
    default:
        return isApplyImmediately();
    }
}

bool OptionsWidgetImpl::canLeaveCurrentPage()
{
    // Beside the tab list, edits may stay on a page while another is shown, so nothing has to be
    // asked.
    if (!isApplyImmediately())
        return true;
    const OptionsPage* page = m_tabBarScrollArea->currentOptionsPage();
    if (page == nullptr || !page->hasUnsavedChanges())
        return true;
    auto* box = new UnsavedChangesBox(this);
    connect(box, &UnsavedChangesBox::done, this, &OptionsWidgetImpl::onUnsavedDialogDone);
    box->popup();
    // The box has only been opened here. The answer comes later in onUnsavedDialogDone, so callers
    // must treat false as "not now" and stop what they were doing.
    return false;
}

// Fills every page with stored values, as false asks for those and not for the defaults. This
// replaces edits on all pages, not just on the current one. It also runs for Revert and whenever
// the configuration is updated.
void OptionsWidgetImpl::load()
{
    OC_ASSERT(m_profile != nullptr);
    const QList<OptionsPage*> pages = m_pageView->optionsPages();
    for (OptionsPage* page : pages) {
        page->beginLoad();
        page->load(false);
        page->endLoad();
    }
    // Cleared after the loop, so a mark set by a page's change signal during loading does not
    // remain.
    setModified(false);
    m_pageView->adjustAllPages();
    updateControls();
    updateWindowTitle();
}

void OptionsWidgetImpl::save()
{
    OC_ASSERT(m_profile != nullptr);
    const QList<OptionsPage*> pages = m_pageView->optionsPages();
    // The pages write through the settings store, which counts the writes
    // that failed: the operator hears of them once per save.
    const int failedWrites = OwnerOnlySettingsWrite::failedWriteCount();
    for (OptionsPage* page : pages) {
        if (!page->hasUnsavedChanges())
            continue;
        // Saved first and cleared second, since the unsaved state is what selects the page in this
        // loop.
        page->save();
        page->clearUnsavedChanges();
    }
    setModified(false);
    updateControls();
    // Compares against the count taken before the loop: with 3 failures before and 5 after, one
    // box covers both new ones, while 3 and 3 shows none. A failure returns early, so the restart
    // notice does not appear on top of it.
    if (OwnerOnlySettingsWrite::failedWriteCount() != failedWrites) {
        delete m_saveFailedBox;
        m_saveFailedBox = new SaveFailedBox(this);
        m_saveFailedBox->popup();
        return;
    }
    if (ApplicationConfig::global()->isAppRestartRequired()) {
        delete m_appRestartRequiredBox;
        m_appRestartRequiredBox = new AppRestartRequiredBox(this);
        m_appRestartRequiredBox->popup();
    }
}

// Unlike canLeaveCurrentPage, this looks at all pages and in either layout. True lets the host
// close now; false means a box is open, and the widget deletes itself once that is answered, with
// or without saving.
bool OptionsWidgetImpl::closeOrAsk()
{
    if (m_pageView->optionsPagesWithUnsavedChanges().isEmpty())
        return true;
    auto* box = new UnsavedChangesBox(this);
    connect(box, &UnsavedChangesBox::done, this, [this](bool isSaveRequested) {
        if (isSaveRequested)
            save();
        deleteLater();
    });
    box->popup();
    return false;
}

// The signal brings no page along, so the mode of the current page decides. An immediate save
// still covers every page with unsaved changes.
void OptionsWidgetImpl::onHasUnsavedChangesToggled()
{
    OptionsPage* page = m_pageView->currentOptionsPage();
    if (page == nullptr) {
        qCritical() << "optionsPage == nullptr";
        return;
    }
    if (appliesImmediately(page))
        save();
    else
        setModified(true);
    updateControls();
}

void OptionsWidgetImpl::onChangeCurrentTabPermissionRequested(bool* allowChange)
{
    *allowChange = canLeaveCurrentPage();
}

void OptionsWidgetImpl::onCurrentTabChanged(const QString& optionsPageName)
{
    m_pageView->setCurrentOptionsPage(optionsPageName);
    // The page is switched before the slide, so the carousel moves to the right one. A null next
    // widget means the page view is already in front and no slide is needed.
    if (m_carouselWidget && m_carouselWidget->nextWidget() != nullptr)
        m_carouselWidget->slideForward();
    updateControls();
    updateWindowTitle();
}

// Saves only when something is modified, then closes. If a notice is up, closing waits until that
// box is destroyed; otherwise its parent would go away before the notice could be read. The
// failure box is checked first, matching the order in save.
void OptionsWidgetImpl::onOkButtonClicked()
{
    if (isWindowModified())
        save();
    if (m_saveFailedBox)
        connect(m_saveFailedBox, &QObject::destroyed, this, &QWidget::close);
    else if (m_appRestartRequiredBox)
        connect(m_appRestartRequiredBox, &QObject::destroyed, this, &QWidget::close);
    else
        close();
}

void OptionsWidgetImpl::onProfileDeleted(Profile* deletedProfile)
{
    if (deletedProfile != m_profile)
        return;
    // Cleared before closing, so a title built from here on leaves the profile name out instead of
    // reading a deleted profile.
    m_profile = nullptr;
    close();
}

void OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent(bool* allow)
{
    *allow = canLeaveCurrentPage();
}

// Settles the edits first, by saving them or by reloading stored values, and then slides back one
// widget to the tab list. A refused close is not resumed here.
void OptionsWidgetImpl::onUnsavedDialogDone(bool isSaveRequested)
{
    if (isSaveRequested)
        save();
    else
        load();
    if (m_carouselWidget && m_carouselWidget->previousWidget() != nullptr)
        m_carouselWidget->slideToWidget(m_carouselWidget->previousWidget());
}

void OptionsWidgetImpl::setModified(bool isModified)
{
    if (isModified == isWindowModified())
        return;
    setWindowModified(isModified);
    updateWindowTitle();
}

// Joins the parts in order: a modified page "Network" of profile "Work" in an application "Studio"
// gives "* Network - Work - Studio". With the carousel at index 0 the tab list is in front, so the
// general options text replaces the page title.
void OptionsWidgetImpl::updateWindowTitle()
{
    QString title;
    if (isWindowModified())
        title += QStringLiteral("* ");
    const OptionsPage* page = m_pageView->currentOptionsPage();
    if (page != nullptr && (m_carouselWidget.isNull() || m_carouselWidget->currentIndex() != 0))
        title += page->title();
    else
        title += CommonPhrases::options();
    if (m_profile != nullptr)
        title += QStringLiteral(" - ") + m_profile->profileName();
    title += QStringLiteral(" - ") + QGuiApplication::applicationDisplayName();
    setWindowTitle(title);
    // Qt does not emit windowTitleChanged for an unchanged title, so a carousel just created would
    // miss it without this direct call.
    if (m_carouselWidget)
        m_carouselWidget->setWindowTitle(title);
}

void OptionsWidgetImpl::updateControls()
{
    if (m_carouselWidget) {
        // Undoes setFixedWidth, which sets both minimum and maximum, so that the list can fill the
        // carousel.
        m_tabBarScrollArea->setMinimumWidth(0);
        m_tabBarScrollArea->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        // No hint (an invalid size) while the list is still empty.
        m_tabBarScrollArea->setFixedWidth(qMax(0, m_tabBarScrollArea->sizeHint().width()));
    }
    m_pageView->setButtonsVisible(!appliesImmediately(m_pageView->currentOptionsPage()));
    m_pageView->setRevertAndApplyEnabled(isWindowModified());
}

void OptionsWidgetImpl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Checked on every resize; the comparison is strict, so a width equal to the scaled 480 keeps
    // the two halves side by side.
    setCarouselModeEnabled(width() < DpiInfo(this).scaledX(480));
}

// Safe to repeat with the same value: an existing carousel returns early, and without one the
// layout and title are not rebuilt.
void OptionsWidgetImpl::setCarouselModeEnabled(bool isEnabled)
{
    OptionsPageTabBar* tabBar = m_tabBarScrollArea->tabBar();
    if (isEnabled) {
        if (m_carouselWidget)
            return;
        tabBar->setCurrentTabHighlightEnabled(false);
        m_carouselWidget = new CarouselWidget(this);
        m_carouselWidget->installEventFilter(this);
        auto* titleBar = new CarouselWidgetTitleBar(m_carouselWidget);
        titleBar->setForwardButtonAllowed(false);
        m_carouselWidget->setTitleBar(titleBar);
        setFrameTitleBarVisible(false);
        // Direct, because the slot must fill in the permission before the signal returns to the
        // carousel.
        connect(m_carouselWidget, &CarouselWidget::leaveCurrentEvent, this,
                &OptionsWidgetImpl::onCarouselWidgetLeaveCurrentEvent, Qt::DirectConnection);
        connect(m_carouselWidget, &CarouselWidget::currentChanged, this, &OptionsWidgetImpl::updateWindowTitle);
        connect(this, &QWidget::windowTitleChanged, m_carouselWidget, &QWidget::setWindowTitle);
        updateControls();
        updateLayout();
        updateWindowTitle();
        return;
    }
    const bool hadCarousel = !m_carouselWidget.isNull();
    // Both halves are taken back before the carousel is deleted, since Qt deletes a widget's
    // children with it.
    if (m_tabBarScrollArea->parentWidget() != this)
        m_tabBarScrollArea->setParent(this);
    if (m_pageView->parentWidget() != this)
        m_pageView->setParent(this);
    tabBar->setCurrentTabHighlightEnabled(true);
    // Out of the guard before it goes: nothing here looks at it while it is
    // destroyed (the guard would hold it until its last base is gone).
    QWidget* carousel = m_carouselWidget.data();
    m_carouselWidget.clear();
    delete carousel;
    setFrameTitleBarVisible(true);
    // Comes after the pointer is cleared, as the list width and the button visibility are derived
    // from it.
    updateControls();
    if (hadCarousel) {
        updateLayout();
        updateWindowTitle();
    }
}

// Affects the nearest enclosing ToolWidgetFrame only, so that its title bar and the carousel's are
// not shown together. Without such a frame, nothing happens.
void OptionsWidgetImpl::setFrameTitleBarVisible(bool isVisible)
{
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* frame = qobject_cast<ToolWidgetFrame*>(ancestor)) {
            if (frame->titleBar() != nullptr)
                frame->titleBar()->setVisible(isVisible);
            return;
        }
    }
}

void OptionsWidgetImpl::updateLayout()
{
    // A widget takes no second layout while it has one, so the old one must go first. Deleting a
    // layout leaves its widgets alive.
    delete layout();
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    if (m_carouselWidget) {
        m_carouselWidget->addWidget(m_tabBarScrollArea);
        m_carouselWidget->addWidget(m_pageView);
        box->addWidget(m_carouselWidget);
        m_carouselWidget->show();
        return;
    }
    box->setSpacing(0);
    box->addWidget(m_tabBarScrollArea, 0, Qt::AlignLeft);
    box->addWidget(m_pageView);
    // Reparenting hides a widget in Qt, so both halves need an explicit show after coming back
    // from the carousel.
    m_tabBarScrollArea->show();
    m_pageView->show();
}

bool OptionsWidgetImpl::eventFilter(QObject* watched, QEvent* event)
{
    // The carousel still sends events while it is destroyed: its close is
    // the only one looked at, and a widget being destroyed sends none.
    if (event->type() == QEvent::Close && watched == m_carouselWidget) {
        if (canLeaveCurrentPage()) {
            // Closing the carousel ends the whole options widget; returning false lets the
            // carousel handle its own close as well.
            deleteLater();
            return false;
        }
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OptionsWidgetImpl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Escape is swallowed while the box asks about unsaved changes. Otherwise it goes to QWidget,
    // which ignores it and so lets it travel on to the parent.
    if (key == Qt::Key_Escape && !canLeaveCurrentPage()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        onOkButtonClicked();
}

// Walks the focus chain from the focused widget and skips scroll areas and whatever lies outside
// the page, the page view and the tab area. The walk ends at a fitting widget, when the chain
// ends, or on meeting a widget already visited.
bool OptionsWidgetImpl::focusNextPrevChild(bool next)
{
    const OptionsPage* page = m_pageView->currentOptionsPage();
    QWidget* from = focusWidget();
    QSet<QWidget*> visited;
    visited.reserve(64);
    QWidget* candidate = nullptr;
    int steps = 0;
    while (!visited.contains(from)) {
        // A second bound beside the visited set: the 22nd round stops before searching, so at most
        // 21 candidates are looked at.
        if (++steps >= 22) {
            qCritical() << "Too many iterations";
            break;
        }
        visited.insert(from);
        candidate = WidgetUtil::findNextFocusWidget(this, from, next, true);
        if (candidate == nullptr)
            break;
        if (qobject_cast<QAbstractScrollArea*>(candidate) == nullptr) {
            const bool inPage = page != nullptr && page->isAncestorOf(candidate);
            const bool inPageView = candidate != m_pageView && m_pageView->isAncestorOf(candidate);
            const bool inTabArea = candidate != m_tabBarScrollArea && m_tabBarScrollArea->isAncestorOf(candidate);
            if (inPage || inPageView || inTabArea)
                break;
        }
        from = candidate;
    }
    if (candidate != nullptr)
        candidate->setFocus(Qt::TabFocusReason);
    // True tells Qt that the focus change was dealt with here, even if no candidate was found.
    return true;
}

QSize OptionsWidgetImpl::sizeHint() const
{
    const int s = DpiInfo(this).scaledX(16);
    const QSize tabs = m_tabBarScrollArea->sizeHint();
    const QSize view = m_pageView->sizeHint();
    // Side by side the widths add up: a 150 by 400 list and a 500 by 300 view, with 16 for each
    // scaled margin, give 666 by 416.
    return QSize(tabs.width() + view.width() + s, tabs.height() + DpiInfo(this).scaledY(16));
}

// The tab list and every page scroll on their own, so the least height is
// the page view's: a strip of the page and the buttons. A window lower than
// the whole tab list then still shows every page with its buttons, and the
// tab list scrolls instead of the whole widget.
QSize OptionsWidgetImpl::minimumSizeHint() const
{
    const int s = DpiInfo(this).scaledX(16);
    const QSize tabs = m_tabBarScrollArea->sizeHint();
    const QSize view = m_pageView->sizeHint();
    // The wider half is enough, since the carousel shows one at a time: widths of 150 and 500 with
    // a margin of 16 give 516.
    return QSize(qMax(tabs.width(), view.width()) + s,
                 m_pageView->minimumSizeHint().height() + DpiInfo(this).scaledY(16));
}

} // namespace options_widget_impl
