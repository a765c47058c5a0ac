#pragma once

#include <QWidget>

class Network;
class Profile;

// A window that shows one login's connection from the inside, live: both
// state machines with their histories (a click on a state forces it), the
// chat webs, the times until the next polls and the requests in flight.
// All its texts are fixed English: it is a tool for finding faults.
class NetworkDiagnosticsWidget : public QWidget
{
    Q_OBJECT

public:
    // Built, not shown; the profile names its remembered geometry.
    static NetworkDiagnosticsWidget* create(Profile* profile, Network* network, QWidget* parent);

protected:
    explicit NetworkDiagnosticsWidget(QWidget* parent);
};
