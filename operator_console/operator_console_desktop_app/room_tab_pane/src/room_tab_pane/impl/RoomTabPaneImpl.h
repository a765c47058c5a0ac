#pragma once

#include "room_tab_pane/RoomTabPane.h"

#include "model_core/model_entities/RoomRelationType.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "qtaux_widgets_middle/misc/SplitterWidget.h"

class QVBoxLayout;

namespace room_tab_pane_impl {

class Actions;
class RoomTabListWidget;
class RoomTabPaneScrollArea;
class RoomTabsSectionHeaderSwitch;

// The pane: one list of own chats, or the two sections when the operator may
// monitor chats; rebuilt whenever the operator's permissions change.
class RoomTabPaneImpl : public RoomTabPane
{
public:
    RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent);

    void updateContentWidget();
    // A RoomTabsSplitter or a RoomTabPaneScrollArea.
    QWidget* contentWidget() const { return m_contentWidget; }
    Actions* shortcutActions() const { return m_actions; }

private:
    ViewContext* m_viewContext;
    QVBoxLayout* m_layout;
    QWidget* m_contentWidget = nullptr;
    Actions* m_actions = nullptr;
};

class RoomTabsSectionWidget;

// "My Chats" above "Monitored Chats" with a draggable boundary, which it
// remembers per profile; a collapsed "My Chats" shrinks to its header.
class RoomTabsSplitter : public SplitterWidget
{
public:
    RoomTabsSplitter(ViewContext* viewContext, QWidget* parent);
    ~RoomTabsSplitter() override;

    RoomTabsSectionWidget* talkerSectionWidget() const { return m_talkerSectionWidget; }
    RoomTabsSectionWidget* monitorSectionWidget() const { return m_monitorSectionWidget; }

    void loadState();
    void saveState();

private:
    ViewContext* m_viewContext;
    RoomTabsSectionWidget* m_talkerSectionWidget;
    RoomTabsSectionWidget* m_monitorSectionWidget;
};

// One section: a header switch with the title and the room count, over the
// section's list; a new own chat expands it.
class RoomTabsSectionWidget : public QWidget
{
    Q_OBJECT
public:
    RoomTabsSectionWidget(ViewContext* viewContext, const RoomRelationType& relationType, RoomTabsSplitter* parent);
    ~RoomTabsSectionWidget() override;

    RoomTabsSectionHeaderSwitch* headerSwitch() const { return m_headerSwitch; }
    RoomTabListWidget* roomTabListWidget() const { return m_roomTabListWidget; }
    bool isExpanded() const;

    void updateHeaderText();
    void loadState();
    void saveState();

signals:
    void stateChanged();

public slots:
    void onModelEvent(const ModelEvent& event);
    void onRoomCreatedModelEvent(const RoomCreatedModelEvent& event);
    void onRoomRelationTypeChangedModelEvent(const RoomRelationTypeChangedModelEvent& event);

private:
    QString uiPrefsName() const;
    void expand();

    ViewContext* m_viewContext;
    RoomRelationType m_relationType;
    RoomTabsSectionHeaderSwitch* m_headerSwitch;
    RoomTabListWidget* m_roomTabListWidget;
};

} // namespace room_tab_pane_impl
