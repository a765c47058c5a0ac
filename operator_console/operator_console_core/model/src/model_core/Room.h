#pragma once

#include "model_core/model_entities/RoomRelationType.h"
#include "model_core/model_entities/RoomStatus.h"
#include "model_core/model_entities/RoomTalkerList.h"
#include "model_core/model_entities/RoomTranslationSettings.h"

#include <QObject>
#include <QString>

class Model;
class ModelEvent;
class TextMessagePool;

// One chat as the console knows it, with its text messages. Created and
// deleted only by the room pool; every change is announced after it is
// made, on modelEvent or (for the display name) on the model.
class Room : public QObject
{
    Q_OBJECT

public:
    // The id reserved for the local placeholder of a proactive invitation.
    static constexpr qint64 kProactiveRoomId = 9223372036854775807LL;

    Room(qint64 roomId, RoomRelationType relationType, const QString& name, const QString& label, RoomStatus status,
         const QString& fileTransferSegment, qint64 visitorId, bool isRoomStateLoaded, Model* model);

    qint64 roomId() const { return m_roomId; }
    RoomRelationType relationType() const { return m_relationType; }
    const QString& name() const { return m_name; }
    const QString& displayName() const { return m_displayName; }
    const QString& label() const { return m_label; }
    TextMessagePool* textMessagePool() const { return m_textMessagePool; }
    RoomStatus status() const { return m_status; }
    const QString& fileTransferSegment() const { return m_fileTransferSegment; }
    qint64 visitorId() const { return m_visitorId; }
    const QString& typingNickNames() const { return m_typingNickNames; }
    qint64 newIncomingMessagesCount() const { return m_newIncomingMessagesCount; }
    bool isAcceptVisitorCallCommandSent() const { return m_isAcceptVisitorCallCommandSent; }
    bool isRoomStateLoaded() const { return m_isRoomStateLoaded; }
    const RoomTranslationSettings& translationSettings() const { return m_translationSettings; }
    const RoomTalkerList& talkers() const { return m_talkers; }

    void setRelationType(RoomRelationType relationType);
    // Also adds the display events of a missed or an accepted call.
    void setStatus(RoomStatus status);
    void setName(const QString& name);
    void setLabel(const QString& label);
    void setFileTransferSegment(const QString& fileTransferSegment);
    void setTypingNickNames(const QString& typingNickNames);
    // Takes the talkers now in the room; former talkers stay as offline ones.
    void setOnlineTalkers(const RoomTalkerList& onlineTalkers);
    void setAcceptVisitorCallCommandSent();
    void setProactivePending();
    void setRoomStateLoaded();
    void setTranslationSettings(const RoomTranslationSettings& translationSettings);
    void setNewIncomingMessagesCount(qint64 count);
    void updateDisplayName();

    bool isProactive() const { return m_roomId == kProactiveRoomId; }
    bool isProactivePending() const;
    bool isVisitorCallUnanswered() const;
    // The first talker (online or not) who is no operator, or the null talker.
    RoomTalker visitorTalker() const;
    // The first online talker who is no operator, or the null talker.
    RoomTalker onlineVisitorTalker() const;

signals:
    void modelEvent(const ModelEvent& event);

private:
    bool isOperatorSession(qint64 sessionId) const;
    bool hasVisitor() const;
    QString computeDisplayName() const;
    QString withVisitorNickName(const QString& text) const;

    qint64 m_roomId;
    RoomRelationType m_relationType;
    bool m_isProactivePending = false;
    QString m_name;
    QString m_displayName;
    QString m_label;
    TextMessagePool* m_textMessagePool;
    RoomStatus m_status;
    QString m_fileTransferSegment;
    qint64 m_visitorId;
    QString m_typingNickNames;
    qint64 m_newIncomingMessagesCount = 0;
    bool m_isAcceptVisitorCallCommandSent = false;
    bool m_isRoomStateLoaded;
    RoomTranslationSettings m_translationSettings;
    Model* m_model;
    RoomTalkerList m_talkers;
};
