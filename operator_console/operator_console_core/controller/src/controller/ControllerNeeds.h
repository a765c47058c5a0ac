#pragma once

#include <QObject>
#include <QString>

class Model;
class Network;

// What the controller requires of its host: the login's model and network,
// and the login and away settings, read anew at every call.
class ControllerNeeds : public QObject
{
    Q_OBJECT
public:
    ControllerNeeds(Model* model, Network* network, QObject* parent);

    Model* model() const { return m_model; }
    Network* network() const { return m_network; }

public slots:
    virtual QString companyLogin() = 0;
    virtual QString operatorLogin() = 0;
    // The plain password.
    virtual QString operatorPassword() = 0;
    virtual bool showAwayWhenInactive() = 0;
    virtual int showAwayWhenInactiveMin() = 0;
    virtual bool showAwayWhenLogin() = 0;
    virtual bool showAwayWhenScreenSaverIsActive() = 0;
    virtual bool showAwayWhenSystemIsLocked() = 0;

signals:
    // Company login, operator login or password changed.
    void loginOptionsChanged();
    // One of the away options changed; emitted before loginOptionsChanged
    // when one update changes both.
    void awayOptionsChanged();

private:
    Model* m_model;
    Network* m_network;
};
