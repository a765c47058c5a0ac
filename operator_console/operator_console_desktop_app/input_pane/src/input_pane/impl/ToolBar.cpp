/*
 * Builds the row of buttons above the message editor's text functions and the room's actions, and
 * keeps it in step with the room. Some buttons follow actions of the room, some follow edit
 * actions made for the editor, and a few are widgets with behaviour of their own. Construction
 * creates the buttons, lays them out in groups and then sets their state; later room events only
 * repeat that last step.
 */
#include "input_pane/impl/ToolBar.h"

#include "input_pane/impl/InputPaneIcons.h"
#include "input_pane/impl/InputPaneImpl.h"
#include "input_pane/impl/InputPaneRoom.h"
#include "input_pane/impl/ToolBarButtons.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_widgets_middle/misc/ToolBarSeparatorWidget.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QBoxLayout>
#include <QPainter>

namespace input_pane_impl {

namespace tool_bar_cpp {

    // A button that follows one of the editor's edit actions and owns it.
    ToolBarButton* createEditActionButton(const SvgIcon& icon, TextMessageEditor* editor, EditActionType type,
                                          QWidget* parent)
    {
        // The action starts without a parent because its button needs it to be constructed first.
        QAction* action = TextMessageEditor::createAction(editor, type, nullptr);
        auto* button = new ToolBarButton(icon, action, parent);
        // From here the action is deleted together with its button; without a parent nothing would
        // own it.
        action->setParent(button);
        return button;
    }

} // namespace tool_bar_cpp

// The pane's editor must already exist, since the smiley and edit buttons are tied to it here.
ToolBar::ToolBar(InputPaneImpl* inputPane, QWidget* parent)
    : QWidget(parent)
    , m_inputPane(inputPane)
{
    using tool_bar_cpp::createEditActionButton;
    const InputPaneIcons& icons = InputPaneIcons::instance();
    ViewContext* viewContext = m_inputPane->viewContext();
    // These actions belong to the view context's side. The buttons show them without taking them
    // over, unlike the edit actions, which are handed to their buttons.
    RoomActions* roomActions = viewContext->roomActions(m_inputPane->roomId());
    TextMessageEditor* editor = m_inputPane->textMessageEditor();
    // The layout comes first, so that a button following a visible action
    // is not sized on its own while the tool bar has none.
    auto* row = new QHBoxLayout(this);

    m_cannedResponsesButton = new ShowCannedResponsesButton(viewContext, this);
    m_inviteOperatorButton =
        new ToolBarButton(icons.inviteOperator, roomActions->showOperatorsInvitationListAction(), this);
    m_sendFileButton = new ToolBarButton(icons.sendFile, roomActions->sendFileToRoomAction(), this);
    m_sendImageFromClipboardButton =
        new ToolBarButton(icons.sendImageFromClipboard, roomActions->sendImageFromClipboardAction(), this);
    m_snippingToolButton = new ToolBarButton(Glyphs::snippingTool(), roomActions->snippingToolAction(), this);
    m_selectSmileyButton = new SelectSmileyButton(editor, this);
    m_selectAllButton = createEditActionButton(icons.selectAll, editor, EditActionType::SelectAll, this);
    m_cutButton = createEditActionButton(icons.cut, editor, EditActionType::Cut, this);
    m_copyButton = createEditActionButton(icons.copy, editor, EditActionType::Copy, this);
    m_pasteButton = createEditActionButton(icons.paste, editor, EditActionType::Paste, this);
    m_undoButton = createEditActionButton(Glyphs::undo(), editor, EditActionType::Undo, this);
    m_redoButton = createEditActionButton(Glyphs::redo(), editor, EditActionType::Redo, this);
    m_toggleImagePreviewButton = new ToggleImagePreviewButton(m_inputPane->roomId(), viewContext, this);
    m_blockVisitorButton = new ToolBarButton(icons.block, roomActions->blockVisitorByIPAction(), this);

    // Needs all the buttons, as the groups hold their pointers; a button added to the tool bar
    // must also be put into a group there.
    layOut(row);
    // The height stays at the size hint, so spare vertical room goes to the pane's other widgets.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewContext->model()->connectRoomEvents(m_inputPane->roomId(), this, [this](const ModelEvent& event) {
        if (isWritabilityChangeOfRoom(event, m_inputPane->roomId()))
            adjust();
    });
    // Sets the first state; the connection above reports only later changes.
    adjust();
}

// Fills the row from a table of groups, whose order is the order on screen. To move a button or
// start a new group, change the table alone.
void ToolBar::layOut(QHBoxLayout* row)
{
    const DpiInfo dpi(this);
    row->setContentsMargins(dpi.scaledMargins(2));
    row->setSpacing(dpi.scaledX(2));
    const QList<QList<QWidget*>> groups = {
        {m_cannedResponsesButton, m_inviteOperatorButton},
        {m_sendFileButton, m_sendImageFromClipboardButton, m_snippingToolButton, m_selectSmileyButton},
        {m_selectAllButton, m_cutButton, m_copyButton, m_pasteButton},
        {m_undoButton, m_redoButton},
        {m_toggleImagePreviewButton, m_blockVisitorButton},
    };
    for (int i = 0; i < groups.size(); ++i) {
        // Separators go between groups only, so five groups get four of them and none stands at
        // the start of the row.
        if (i > 0)
            row->addWidget(new ToolBarSeparatorWidget(Qt::Vertical, this));
        for (QWidget* button : groups.at(i))
            row->addWidget(button);
    }
    // The stretch takes up the spare width at the end, which keeps the buttons together instead of
    // spreading them out.
    row->addStretch(1);
}

// Works at two levels: the whole bar is switched off when there is no room or its invitation is
// pending, and otherwise two buttons depend on whether the operator talks in the room.
void ToolBar::adjust()
{
    const Room* room = findInputPaneRoom(m_inputPane->viewContext(), m_inputPane->roomId());
    if (room == nullptr || (room->isProactive() && room->isProactivePending())) {
        // Disabling the bar disables its children with it, so the buttons need no change of their
        // own here.
        setEnabled(false);
        return;
    }
    // Qt enables the children again along with the bar, except those disabled individually.
    setEnabled(true);
    const bool isTalker = room->relationType() == RoomRelationType(RoomRelationType::Talker);
    // These two are set from the relation here, while the other buttons are left alone. In an
    // ordinary room the operator does not talk in, the bar is therefore enabled but these two are
    // not.
    m_cannedResponsesButton->setEnabled(isTalker);
    m_selectSmileyButton->setEnabled(isTalker);
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 2 : 1));
    // Drawn after the background, which would otherwise cover the lines. Only the top and bottom
    // edges get one.
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::TopEdge | Qt::BottomEdge, &painter);
}

} // namespace input_pane_impl
