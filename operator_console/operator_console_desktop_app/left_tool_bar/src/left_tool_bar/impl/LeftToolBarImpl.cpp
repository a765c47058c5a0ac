/*
 * Builds the bar from the outside in: the tool bar holds a scroll area, and that holds the inner
 * widget with the view buttons at the top and the menu, options, dark mode, billing and login
 * buttons at the bottom. The current view itself lives in the ViewContext; this code changes it on
 * Ctrl+T, when split mode is switched and when the presence changes. Going offline stores the view
 * in the UI preferences and shows Chats, and coming online loads the stored one.
 */
#include "left_tool_bar/impl/LeftToolBarImpl.h"

#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"
#include "left_tool_bar/impl/TabButtonsWidget.h"
#include "left_tool_bar/impl/ToolBarButtons.h"

#include "view_commons/MyDisplayPresenceStatusWatcher.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "config/ViewConfig.h"

#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"

#include <QDebug>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

namespace left_tool_bar_impl {

namespace left_tool_bar_impl_cpp {

    // This key and the name below it say where the view is stored; after a change to either, views
    // stored before are not found and the load gives its default.
    const QString& uiPrefsSubKey()
    {
        static const QString subKey = QStringLiteral("LeftToolBarImpl");
        return subKey;
    }

    const QString& currentViewIndexName()
    {
        static const QString name = QStringLiteral("CurrentViewIndex");
        return name;
    }

} // namespace left_tool_bar_impl_cpp

LeftToolBarImpl::LeftToolBarImpl(ViewContext* viewContext, QWidget* parent)
    : LeftToolBar(parent)
    , m_viewContext(viewContext)
    , m_scrollArea(new LeftToolBarScrollArea(viewContext, this))
{
    setFloatable(false);
    setMovable(false);
    setFocusPolicy(Qt::NoFocus);
    // A right click that reaches the bar ends here; passed on to a QMainWindow it could open the
    // menu that hides tool bars.
    setContextMenuPolicy(Qt::PreventContextMenu);
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this);
    // The shortcut works wherever the focus is within the bar's window.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &LeftToolBarImpl::switchToNextView);
}

QSize LeftToolBarImpl::sizeHint() const
{
    return m_scrollArea->sizeHint();
}

void LeftToolBarImpl::resizeEvent(QResizeEvent* event)
{
    LeftToolBar::resizeEvent(event);
    // The scroll area is a plain child in no layout, so the bar must size it by hand here and hand
    // on its size hint above.
    m_scrollArea->setGeometry(0, 0, width(), height());
}

void LeftToolBarImpl::switchToNextView()
{
    const QList<CurrentViewIndex>& views = CurrentViewIndex::values();
    // Gives -1 if the current view is not in the list; the view then stays as it is.
    const qsizetype index = views.indexOf(m_viewContext->currentViewIndex());
    if (index < 0)
        return;
    // The remainder wraps the last view to the first: with 5 views, index 4 gives 5 % 5 = 0.
    m_viewContext->setCurrentView(views.at((index + 1) % views.size()));
}

LeftToolBarScrollArea::LeftToolBarScrollArea(ViewContext* viewContext, QWidget* parent)
    : QScrollArea(parent)
{
    setWidget(new InnerWidget(viewContext, this));
    // Lets the inner widget grow to the height of the viewport; without it the stretch between the
    // upper and lower buttons would have no room to fill.
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    // With a transparent window colour and no fill of the viewport the scroll area adds no
    // background of its own; the dark colour comes from InnerWidget::paintEvent().
    QPalette transparent = palette();
    transparent.setColor(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
    viewport()->setAutoFillBackground(false);
}

InnerWidget::InnerWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    // The paint fills the whole bar with an opaque colour: the window below
    // need not be painted again when only a button's part changes (the Chats
    // button's typing dots, many times a second).
    setAttribute(Qt::WA_OpaquePaintEvent);
    Profile* profile = viewContext->profile();
    connect(profile, &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        // Profile updates that leave split mode as it was must not move the operator to another
        // view.
        if (ViewConfig::getFrom(event.oldConfigSections()).isSplitModeEnabled()
            == ViewConfig::getFrom(event.newConfigSections()).isSplitModeEnabled())
            return;
        // Switched first and saved after, so that Chats is stored and not the view just left;
        // onPresenceChanged() needs the opposite order.
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
        saveCurrentViewIndex();
    });
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            &InnerWidget::onPresenceChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabButtonsWidget = new TabButtonsWidget(viewContext, this);
    layout->addWidget(m_tabButtonsWidget);
    // Takes up the spare height and so pushes the widgets added after it to the bottom.
    layout->addStretch(0);

    MainWindowActions* windowActions = viewContext->mainWindowActions();
    auto* menuButton = new MButton(Glyphs::threeBarMenu(), this);
    menuButton->setButtonStyle(LeftToolBarButtonStyle::instance());
    menuButton->setAction(windowActions->mainMenuAction(), false);
    layout->addWidget(menuButton);

    auto* optionsButton = new MButton(LeftToolBarIcons::instance().m_options, this);
    optionsButton->setAction(windowActions->optionsAction(), false);
    optionsButton->setToolTip(ViewCommonsPhrases::options());
    optionsButton->setButtonStyle(LeftToolBarButtonStyle::instance());
    layout->addWidget(optionsButton);

    layout->addWidget(new DarkModeButton(profile, this));
    // This button hides itself when there is nothing to show; the layout gives a hidden widget no
    // room, so no gap is left.
    layout->addWidget(new BillingButton(viewContext, this));
    layout->addWidget(new LoginButton(viewContext, this));
}

void InnerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Must cover the whole rectangle, since with WA_OpaquePaintEvent Qt clears nothing beforehand.
    // The colour is worked out at each paint and so follows the palette.
    painter.fillRect(rect(), HslFilter(0, 0, -70).apply(MPalette::fromObject(this)->baseColor()));
}

void InnerWidget::onPresenceChanged(MyDisplayPresenceStatus oldStatus)
{
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status();
    if (status.value() == MyDisplayPresenceStatus::Offline) {
        // Saved before the switch; the other way round Chats would be stored in place of the
        // operator's view.
        saveCurrentViewIndex();
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
    } else if (status.value() == MyDisplayPresenceStatus::Online || status.value() == MyDisplayPresenceStatus::Away) {
        // Loads only on arrival from another status, such as Authenticating to Online. A change
        // between Online and Away leaves the view alone, and the connecting statuses do nothing
        // here.
        if (oldStatus.value() != MyDisplayPresenceStatus::Online && oldStatus.value() != MyDisplayPresenceStatus::Away)
            m_viewContext->setCurrentView(CurrentViewIndex(loadCurrentViewIndex()));
    }
}

void InnerWidget::saveCurrentViewIndex()
{
    using namespace left_tool_bar_impl_cpp;
    // The profile's name is part of the key, so profiles keep separate views. The view is stored
    // as its number, so renumbering the views would change what stored settings mean.
    UiPrefs(m_viewContext->profile()->profileName(), uiPrefsSubKey())
        .saveInt(currentViewIndexName(), m_viewContext->currentViewIndex().value());
}

int InnerWidget::loadCurrentViewIndex() const
{
    using namespace left_tool_bar_impl_cpp;
    const int index =
        UiPrefs(m_viewContext->profile()->profileName(), uiPrefsSubKey()).loadInt(currentViewIndexName(), 0);
    // A stored setting a user can edit: a number that is no view gives Chats.
    if (!CurrentViewIndex::values().contains(CurrentViewIndex(index))) {
        qWarning() << "Unexpected intValue:" << index;
        return CurrentViewIndex::Chats;
    }
    return index;
}

} // namespace left_tool_bar_impl
