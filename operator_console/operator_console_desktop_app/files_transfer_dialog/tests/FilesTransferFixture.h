#pragma once

#include "view_context/ViewContext.h"

#include "TemporarySettingsStore.h"
#include "ViewTestNetwork.h"
#include "stand_in/ChatServerStandIn.h"

#include "config/Config.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "network_events/NetworkNeeds.h"

#include <QFile>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

// Shared helpers of the files transfer tests: a window's context whose
// network uploads to a chat-server stand-in, a logged-in model with rooms,
// and files of any size (sparse) in a temporary folder.
namespace files_transfer_test {

inline const QString kModelKey = QStringLiteral("model key+1");
inline const QString kRoomKey = QStringLiteral("room-key-2");
inline const QString kConnectionId = QStringLiteral("conn-77aa99");
inline const QString kNickName = QStringLiteral("Operator Ann");

// Uploads go to the stand-in's upload route, like the real network's template.
class UploadNetwork : public ViewTestNetwork
{
public:
    using ViewTestNetwork::ViewTestNetwork;

    QNetworkRequest fileTransferRequestTemplate() override
    {
        if (!server)
            return QNetworkRequest();
        QNetworkRequest request(QUrl(server->baseUrl() + QStringLiteral("/file-transfer/upload")));
        request.setRawHeader("Connection", "close");
        request.setRawHeader("Pragma", "no-cache");
        request.setRawHeader("Cache-Control", "no-cache");
        return request;
    }
    const QString& connectionId() override { return kConnectionId; }

    QPointer<ChatServerStandIn> server;
};

struct Window
{
    Window()
    {
        context.reset(new ViewContext(
            Config::instance()->profiles().first(),
            [](NetworkNeeds* needs, QObject* parent) {
                auto* network = new UploadNetwork(parent);
                needs->setParent(network);
                return network;
            },
            nullptr));
        model()->onStartOperatorConsoleStateLoading(1, 2, kNickName, kModelKey, false);
    }

    Model* model() const { return context->model(); }
    UploadNetwork* network() const { return static_cast<UploadNetwork*>(context->network()); }

    void addRoom(qint64 roomId, const QString& roomKey = kRoomKey) const
    {
        model()->roomPool()->createOrUpdateRoom(roomId, RoomRelationType::Talker, QStringLiteral("room %1").arg(roomId),
                                                QString(), RoomStatus::Regular, roomKey, true);
    }

    // A file of that many bytes (sparse: quick at any size).
    QString makeFile(const QString& name, qint64 size, char fill = 0) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        if (fill != 0)
            file.write(QByteArray(int(size), fill));
        else
            file.resize(size);
        return path;
    }

    TemporarySettingsStore store;
    QTemporaryDir folder;
    std::unique_ptr<ViewContext> context;
};

} // namespace files_transfer_test
