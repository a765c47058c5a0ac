/*
 * Fills the two halves of a vertical splitter from the model, the network state and the view
 * settings. updateWidgets() creates and deletes the children: it compares what should be shown
 * with the guarded pointers, so it can be called again at no cost when nothing has changed. Room
 * events reach it through scheduleUpdate(), a turn later, while network and settings events call
 * it at once. The boundary position is loaded in the constructor and saved in the destructor.
 */
#include "top_splitter/impl/WorkspaceSplitter.h"

#include "top_splitter/impl/RoomSplitterStackedWidget.h"
#include "top_splitter/impl/SplitterPrefs.h"

#include "qtaux_gui/DpiInfo.h"
#include "intro_page/IntroPage.h"
#include "application_config_core/Profile.h"
#include "config/ViewConfig.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"
#include "info_pane/InfoPane.h"

namespace central_splitter_impl {

WorkspaceSplitter::WorkspaceSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
{
    setOrientation(Qt::Vertical);
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::RoomDeletedModelEvent || event.type() == ModelEventType::RoomCreatedModelEvent)
            scheduleUpdate();
    });
    connect(m_viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            updateWidgets();
    });
    connect(m_viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        if (ViewConfig::getFrom(event.oldConfigSections()) != ViewConfig::getFrom(event.newConfigSections()))
            updateWidgets();
    });
    updateWidgets();
    setBoundaryPosition(
        SplitterPrefs::load(m_viewContext, SplitterPrefs::kWorkspaceSplitter, DpiInfo(this).scaledX(200)));
}

WorkspaceSplitter::~WorkspaceSplitter()
{
    // The view context is used here, so it has to outlive this widget. Deleting a null QPointer
    // does nothing, so absent children need no check.
    SplitterPrefs::save(m_viewContext, SplitterPrefs::kWorkspaceSplitter, storedBoundaryPosition());
    delete m_infoPane;
    delete m_roomSplitterStack;
    delete m_introPage;
}

RoomSplitterStackedWidget* WorkspaceSplitter::roomSplitterStack() const
{
    return m_roomSplitterStack;
}

InfoPane* WorkspaceSplitter::infoPane() const
{
    return m_infoPane;
}

void WorkspaceSplitter::insertInputPlainText(const QString& text)
{
    // There is no stack while the model has no rooms; the text is then dropped.
    if (m_roomSplitterStack)
        m_roomSplitterStack->insertInputPlainText(text);
}

void WorkspaceSplitter::focusCurrentInputPane()
{
    if (m_roomSplitterStack)
        m_roomSplitterStack->focusCurrentInputPane();
}

void WorkspaceSplitter::scheduleUpdate()
{
    if (m_isUpdateScheduled)
        return;
    // When 200 rooms are created in one turn, the first call queues the update and the other 199
    // return above.
    m_isUpdateScheduled = true;
    QMetaObject::invokeMethod(this, &WorkspaceSplitter::updateWidgets, Qt::QueuedConnection);
}

void WorkspaceSplitter::hideAndDelete(QWidget* widget)
{
    if (widget == nullptr)
        return;
    widget->hide();
    delete widget;
}

void WorkspaceSplitter::updateWidgets()
{
    // Cleared before the work, so that a room event raised during the update can queue another
    // one.
    m_isUpdateScheduled = false;
    if (m_viewContext->model()->roomPool()->isEmpty()) {
        // Deleting the widget clears the QPointer, which is what makes a later call build a new
        // one.
        hideAndDelete(m_roomSplitterStack);
        if (m_introPage.isNull()) {
            m_introPage = IntroPage::create(m_viewContext, this);
            setFirstWidget(m_introPage);
        }
    } else {
        hideAndDelete(m_introPage);
        if (m_roomSplitterStack.isNull()) {
            m_roomSplitterStack = new RoomSplitterStackedWidget(m_viewContext, this);
            setFirstWidget(m_roomSplitterStack);
        }
    }

    const bool splitMode = ViewConfig::getFrom(m_viewContext->profile()).isSplitModeEnabled()
        && m_viewContext->network()->networkState().isLoggedInOrReconnecting();
    // With split mode on and a pane present neither branch runs, so the pane survives a reconnect.
    if (splitMode && m_infoPane.isNull()) {
        m_infoPane = InfoPane::create(m_viewContext, this);
        m_infoPane->setTabBarVisible(true);
        setSecondWidget(m_infoPane);
    } else if (!splitMode) {
        delete m_infoPane;
    }
}

} // namespace central_splitter_impl
