#pragma once

#include <QAction>

class ViewContext;

namespace room_actions_impl {

// "Send file" (Ctrl+S): lets the operator choose files and asks the window
// to send them to the room. Enabled in talker rooms that are not a
// proactive invitation's placeholder; it does not follow the room object.
class SendFileToRoomAction : public QAction
{
public:
    SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    // The folder the dialog opens in: the remembered one, the home folder
    // when nothing is remembered or the folder is gone.
    static QString startFolder(const QString& rememberedFolder);

private:
    void adjust();
    void onTriggered();
    void chooseAndSendFiles();

    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace room_actions_impl
