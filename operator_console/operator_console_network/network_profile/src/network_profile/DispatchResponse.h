/*
 * Declares the record types for a dispatch server's answers. Holders keep a base pointer, read
 * type() to learn the kind and then cast to the matching subclass for its extra data. The null
 * flag is fixed by the constructor used, and no setters exist, so a record changes only by
 * assignment within its own hierarchy.
 */
#pragma once

#include "network_profile/ChatWebConfigList.h"

#include <QString>

namespace network_profile_impl {

// One answer of a dispatch server: a network profile, a "not modified" note or
// a server-unavailable declaration. Owned through a pointer to this base.
class DispatchResponse
{
public:
    // Each value stands for one concrete subclass; clone casts on the strength of it.
    enum Type
    {
        TypeNetworkProfileConfig = 0,
        TypeNotModifiedConfig = 1,
        TypeServerUnavailableErrorConfig = 2
    };

    // Virtual because records are deleted through a pointer to this base.
    virtual ~DispatchResponse() = default;

    Type type() const { return m_type; }
    bool isNull() const { return m_isNull; }
    QString accountName() const { return m_accountName; }
    int serialVersionId() const { return m_serialVersionId; }
    int timeToLiveSec() const { return m_timeToLiveSec; }

    virtual QString toString() const;
    // A new copy of the same concrete kind, or null for an unknown type.
    DispatchResponse *clone() const;

    static QString typeName(int type);

protected:
    explicit DispatchResponse(Type type);
    DispatchResponse(Type type, const QString &accountName, int serialVersionId, int timeToLiveSec);
    // Copying is protected so that outside code cannot slice a record down to its base part; clone
    // is the way to copy through a base pointer.
    DispatchResponse(const DispatchResponse &) = default;
    DispatchResponse &operator=(const DispatchResponse &) = default;

private:
    Type m_type;
    // Cleared only by the constructor that takes the common values.
    bool m_isNull = true;
    QString m_accountName;
    int m_serialVersionId = 0;
    int m_timeToLiveSec = 0;
};

// The answer that carries chat webs.
class NetworkProfileConfig : public DispatchResponse
{
public:
    NetworkProfileConfig();
    NetworkProfileConfig(const QString &accountName, int serialVersionId, int timeToLiveSec,
                         const ChatWebConfigList &chatWebConfigs);

    ChatWebConfigList chatWebConfigs() const { return m_chatWebConfigs; }
    QString toString() const override;

private:
    ChatWebConfigList m_chatWebConfigs;
};

// Adds no data of its own: the type tag is the message, along with the common values.
class NotModifiedConfig : public DispatchResponse
{
public:
    NotModifiedConfig();
    NotModifiedConfig(const QString &accountName, int serialVersionId, int timeToLiveSec);

    QString toString() const override;
};

class ServerUnavailableErrorConfig : public DispatchResponse
{
public:
    ServerUnavailableErrorConfig();
    ServerUnavailableErrorConfig(const QString &accountName, int serialVersionId, int timeToLiveSec,
                                 const QString &explanation, const QString &moreInfoUrl);

    QString explanation() const { return m_explanation; }
    QString moreInfoUrl() const { return m_moreInfoUrl; }
    QString toString() const override;

private:
    QString m_explanation;
    QString m_moreInfoUrl;
};

} // namespace network_profile_impl
