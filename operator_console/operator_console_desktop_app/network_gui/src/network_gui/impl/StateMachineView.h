#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

namespace network_gui_impl {

class StateWidget;

// One state machine as a titled box of state tiles, top to bottom in the
// order the states were added, fed with the machine's history. Knows
// nothing of networks: states are ints with names.
class StateMachineView : public QGroupBox
{
    Q_OBJECT

public:
    StateMachineView(const QString& machineName, QWidget* parent);

    void addState(int stateValue, const QString& stateName);
    // history: oldest first, the current state last.
    void setHistory(const QList<int>& history, int remainingSeconds);

    QList<StateWidget*> stateWidgets() const;

signals:
    void stateClicked(int stateValue);
};

} // namespace network_gui_impl
