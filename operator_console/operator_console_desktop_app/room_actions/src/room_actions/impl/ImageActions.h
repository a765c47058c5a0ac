#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

namespace room_actions_impl {

// "Send image from Clipboard": asks the window to send the clipboard's
// image to the room. Enabled in talker rooms that are not a proactive
// invitation's placeholder while the clipboard offers an image; the image
// is read only when the action is triggered.
class SendImageFromClipboardAction : public AbstractRoomAction
{
public:
    SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void adjust(bool clipboardHasImage);
    void onTriggered();
};

// "Take a screenshot": lets the operator cut a part of the screen and asks
// the window to send it to the room. Enabled in talker rooms where screen
// snipping works.
class SnippingToolAction : public AbstractRoomAction
{
public:
    SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void adjust();
    void onTriggered();
};

// "Hide image previews" / "Show image previews": switches the previews of
// pictures in the room's messages.
class ToggleRoomImagePreviewAction : public AbstractRoomAction
{
public:
    ToggleRoomImagePreviewAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateText();
    void onTriggered();
};

} // namespace room_actions_impl
