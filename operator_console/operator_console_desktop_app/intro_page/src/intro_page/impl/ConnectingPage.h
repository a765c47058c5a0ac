#pragma once

#include <QWidget>

class Network;

namespace intro_page_impl {

// The page while a login is on its way: the picture of the phase, a spinner
// and the phase's name, centred. It stays while the phases follow each other.
class ConnectingPage : public QWidget
{
    Q_OBJECT

public:
    ConnectingPage(Network* network, QWidget* parent);
};

} // namespace intro_page_impl
