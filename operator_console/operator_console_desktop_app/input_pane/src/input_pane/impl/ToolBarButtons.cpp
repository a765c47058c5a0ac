/*
 * Builds the icon buttons of the tool bar and ties each to what it sets off. A button that follows
 * an action hands it to the base class, while the canned-responses and emoticon buttons wire their
 * own click. The image-preview button does the first and also listens to the view context, because
 * its icon depends on the room's stored setting. The view context and the editor are held as plain
 * pointers and must be there whenever a button is clicked or told of a change.
 */
#include "input_pane/impl/ToolBarButtons.h"

#include "input_pane/impl/InputPaneButtonStyles.h"
#include "input_pane/impl/InputPaneIcons.h"
#include "input_pane/impl/InputPanePhrases.h"
#include "input_pane/impl/InputPaneRoom.h"
#include "input_pane/impl/SelectEmoticonDialog.h"

#include "text_message_editor_gui/TextMessageEditor.h"

#include "view_context/MainWindowActions.h"
#include "view_context/RoomActions.h"
#include "view_context/RoomToImagePreviewRelations.h"
#include "view_context/ViewContext.h"

#include <QAction>

namespace input_pane_impl {

ToolBarButton::ToolBarButton(QWidget* parent)
    : MButton(parent)
{
    setButtonStyle(toolBarButtonStyle());
}

ToolBarButton::ToolBarButton(const SvgIcon& icon, QAction* action, QWidget* parent)
    : ToolBarButton(parent)
{
    // The given icon is applied after the action, so it has the last word.
    setAction(action, false);
    setIcon(icon);
}

ShowCannedResponsesButton::ShowCannedResponsesButton(ViewContext* viewContext, QWidget* parent)
    : ToolBarButton(parent)
    , m_viewContext(viewContext)
{
    setIcon(InputPaneIcons::instance().cannedResponses);
    // Named like the window's action it opens; its state stays the tool bar's.
    setToolTip(m_viewContext->mainWindowActions()->showCannedResponsesAction()->text());
    // The action is looked up at the click, so the one triggered is whichever the window's action
    // set returns then.
    connect(this, &QAbstractButton::clicked, this,
            [this] { m_viewContext->mainWindowActions()->showCannedResponsesAction()->trigger(); });
}

SelectSmileyButton::SelectSmileyButton(TextMessageEditor* textMessageEditor, QWidget* parent)
    : ToolBarButton(parent)
    , m_textMessageEditor(textMessageEditor)
{
    setIcon(InputPaneIcons::instance().selectSmiley);
    setToolTip(InputPanePhrases::selectSmiley());
    connect(this, &QAbstractButton::clicked, this, [this] { openPicker(); });
}

void SelectSmileyButton::openPicker()
{
    // bottomLeft() is still the last pixel row inside the button, so one more pixel is added: a
    // button 24 high has its bottom row at 23 and the picker starts at 24.
    const QPoint position = mapToGlobal(rect().bottomLeft()) + QPoint(0, 1);
    auto* picker = new SelectEmoticonDialog(position, this);
    // With the editor as receiver, the connection ends when either the picker or the editor goes.
    connect(picker, &SelectEmoticonDialog::emoticonSelected, m_textMessageEditor,
            &TextMessageEditor::insertEmoticon);
}

ToggleImagePreviewButton::ToggleImagePreviewButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : ToolBarButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setAction(m_viewContext->roomActions(m_roomId)->toggleRoomImagePreviewAction(), false);
    // The signal reports changes of every room, so other rooms' ids are filtered out.
    connect(m_viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this, [this](qint64 changedRoomId) {
        if (changedRoomId == m_roomId)
            adjust();
    });
    // The signal tells only of later changes; the first icon has to be set here.
    adjust();
}

void ToggleImagePreviewButton::adjust()
{
    // A change can be reported when the room is no longer found; the icon then stays as it was.
    if (findInputPaneRoom(m_viewContext, m_roomId) == nullptr)
        return;
    const bool showsPreviews = m_viewContext->roomToImagePreviewRelations()->get(m_roomId);
    setIcon(showsPreviews ? InputPaneIcons::instance().showImagePreviews : InputPaneIcons::instance().hideImagePreviews);
}

} // namespace input_pane_impl
