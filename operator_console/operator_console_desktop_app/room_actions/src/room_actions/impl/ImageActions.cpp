/*
 * Carries the picture-related actions of a room. The two that send hand a QImage to the window
 * through sendImageToRoomRequested and leave the sending to whoever listens there. Their enabled
 * state is worked out at construction and again on room events, and for the clipboard action also
 * after each check of the shared ClipboardImageWatcher. The preview action keeps no state of its
 * own: it reads and flips a flag in the view context and takes its text from that flag.
 */
#include "room_actions/impl/ImageActions.h"

#include "room_actions/impl/ClipboardImageWatcher.h"
#include "room_actions/impl/RoomActionsPhrases.h"

#include "view_context/RoomToImagePreviewRelations.h"
#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"

#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingHelper.h"
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace room_actions_impl {

SendImageFromClipboardAction::SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::sendImageFromClipboard(), parent)
{
    connect(this, &QAction::triggered, this, &SendImageFromClipboardAction::onTriggered);
    connect(ClipboardImageWatcher::instance(), &ClipboardImageWatcher::checked, this,
            &SendImageFromClipboardAction::adjust);
    // The watcher reports only after a clipboard change, so a room event has to ask for the
    // clipboard's present state itself.
    onRoomEvents([this] { adjust(ClipboardImageWatcher::clipboardHasImage()); });
    adjust(ClipboardImageWatcher::clipboardHasImage());
}

void SendImageFromClipboardAction::adjust(bool clipboardHasImage)
{
    // Starting from disabled means that the early returns below leave the action off.
    setEnabled(false);
    const Room* r = room();
    if (r == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId());
        return;
    }
    if (r->isProactive())
        return;
    setEnabled(clipboardHasImage && r->relationType() == RoomRelationType::Talker);
}

void SendImageFromClipboardAction::onTriggered()
{
    // Enabling relied on the formats alone, and the clipboard may have changed since the last
    // check, so the image itself can still turn out null here.
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        qCritical() << "No image in clipboard";
        return;
    }
    emit viewContext()->sendImageToRoomRequested(roomId(), image);
}

SnippingToolAction::SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::takeAScreenshot(), parent)
{
    connect(this, &QAction::triggered, this, &SnippingToolAction::onTriggered);
    onRoomEvents([this] { adjust(); });
    adjust();
}

void SnippingToolAction::adjust()
{
    // Without a room the enabled state stays as it was, unlike in SendImageFromClipboardAction,
    // which turns itself off.
    if (const Room* r = room())
        setEnabled(ScreenSnippingTool::isSupported() && r->relationType() == RoomRelationType::Talker);
}

void SnippingToolAction::onTriggered()
{
    if (!ScreenSnippingTool::isSupported())
        return;
    auto* helper = new ScreenSnippingHelper(viewContext()->mainWindowWidget(), this);
    // The snip finishes later, so the result arrives by signal; with the action as context object,
    // the connection ends when the action is destroyed.
    connect(helper, &ScreenSnippingHelper::screenshotReady, this, [this](const QImage& image) {
        emit viewContext()->sendImageToRoomRequested(roomId(), image);
    });
}

ToggleRoomImagePreviewAction::ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::hideImagePreviews(), parent)
{
    connect(this, &QAction::triggered, this, &ToggleRoomImagePreviewAction::onTriggered);
    connect(viewContext, &ViewContext::roomToImagePreviewRelationsChanged, this, [this](qint64 changedRoomId) {
        // The signal covers the rooms of the whole window, so changes to other rooms are filtered
        // out.
        if (changedRoomId == this->roomId())
            updateText();
    });
    updateText();
}

void ToggleRoomImagePreviewAction::updateText()
{
    if (room() == nullptr)
        return;
    // The text names what the next click will do, not the present state: a stored true gives
    // "Hide", false gives "Show".
    setText(viewContext()->roomToImagePreviewRelations()->get(roomId()) ? RoomActionsPhrases::hideImagePreviews()
                                                                        : RoomActionsPhrases::showImagePreviews());
}

void ToggleRoomImagePreviewAction::onTriggered()
{
    if (room() == nullptr) {
        qCritical() << "Room not found";
        return;
    }
    RoomToImagePreviewRelations* relations = viewContext()->roomToImagePreviewRelations();
    // The text is not touched here; it follows from roomToImagePreviewRelationsChanged.
    relations->set(roomId(), !relations->get(roomId()));
}

} // namespace room_actions_impl
