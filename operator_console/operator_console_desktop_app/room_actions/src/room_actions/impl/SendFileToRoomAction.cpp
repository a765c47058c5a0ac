#include "room_actions/impl/SendFileToRoomAction.h"

#include "room_actions/impl/RoomActionModelEvents.h"
#include "room_actions/impl/RoomActionsPhrases.h"

#include "view_context/ViewContext.h"

#include "config/GeneralConfig.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "qtaux_widgets_base/common/ModalDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QLoggingCategory>

namespace room_actions_impl {

SendFileToRoomAction::SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : QAction(RoomActionsPhrases::sendFile(), parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(this, &QAction::triggered, this, &SendFileToRoomAction::onTriggered);
    connect(RoomActionModelEvents::of(viewContext->model()), &RoomActionModelEvents::relationTypeChanged, this,
            [this](qint64 roomId) {
                if (roomId == m_roomId)
                    adjust();
            });
    adjust();
}

QString SendFileToRoomAction::startFolder(const QString& rememberedFolder)
{
    // An empty or relative path would name a folder under the working
    // folder, which is the program's own when it is started from a launcher.
    const bool isUsable = QDir::isAbsolutePath(rememberedFolder) && QDir(rememberedFolder).exists();
    return isUsable ? rememberedFolder : QDir::homePath();
}

void SendFileToRoomAction::adjust()
{
    setEnabled(false);
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    setEnabled(!room->isProactive() && room->relationType() == RoomRelationType::Talker);
}

void SendFileToRoomAction::onTriggered()
{
    // The dialog runs after the trigger has returned: a menu that triggered
    // the action goes on with its own work then, and the menu (with the
    // window it belongs to) may be destroyed while the dialog is open.
    QMetaObject::invokeMethod(this, &SendFileToRoomAction::chooseAndSendFiles, Qt::QueuedConnection);
}

void SendFileToRoomAction::chooseAndSendFiles()
{
    if (m_viewContext->model()->roomPool()->roomByRoomId(m_roomId) == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    // The room, and with it this action, may go while the dialog is open:
    // only locals are used from here on. The main window may go too (closed
    // from the tray), taking the dialog and the view context along.
    const QPointer<ViewContext> context = m_viewContext;
    const qint64 roomId = m_roomId;
    const QPointer<QFileDialog> dialog =
        ModalDialog::newFileDialog(context->mainWindowWidget(), RoomActionsPhrases::chooseFileToSend(),
                                   startFolder(GeneralConfig::getFrom(context->profile()).sendFileDirPath()), QString());
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setFileMode(QFileDialog::ExistingFiles);
    if (dialog->exec() != QDialog::Accepted || !dialog || !context)
        return;
    const QStringList files = dialog->selectedFiles();
    if (files.isEmpty())
        return;
    const QString folder = dialog->directory().absolutePath();
    emit context->sendFilesToRoomRequested(roomId, files);
    if (!context)
        return;
    // Read again: other settings may have changed while the dialog was open.
    GeneralConfig config = GeneralConfig::getFrom(context->profile());
    config.setSendFileDirPath(folder);
    config.saveTo(context->profile());
}

} // namespace room_actions_impl
