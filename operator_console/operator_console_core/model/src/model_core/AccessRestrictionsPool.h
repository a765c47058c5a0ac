#pragma once

#include "model_core/model_entities/AccessRestrictionsIpAddress.h"

#include <QList>
#include <QObject>

class Model;

// The company's blocked IP addresses in the server's order. The pool owns
// the entries; pointers to them are valid until the next setIpAddresses or
// reset.
class AccessRestrictionsPool : public QObject
{
    Q_OBJECT

public:
    explicit AccessRestrictionsPool(Model* model);
    ~AccessRestrictionsPool() override;

    // Takes ownership of the given entries and announces the new list.
    void setIpAddresses(const QList<AccessRestrictionsIpAddress*>& ipAddresses);
    const QList<AccessRestrictionsIpAddress*>& ipAddresses() const { return m_ipAddresses; }
    // Deletes every entry without an event.
    void reset();

private:
    Model* m_model;
    QList<AccessRestrictionsIpAddress*> m_ipAddresses;
};
