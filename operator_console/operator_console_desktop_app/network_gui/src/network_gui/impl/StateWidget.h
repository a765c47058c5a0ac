#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

namespace network_gui_impl {

// One tile of a state machine view: coloured by where its state stands in
// the machine's history (never reached, current, reached earlier), with the
// number of transitions since the state was last current, the state's name
// (bold while current, with the seconds left on its timer) and a click that
// reports the state's value.
class StateWidget : public QWidget
{
    Q_OBJECT

public:
    StateWidget(int stateValue, const QString& stateName, QWidget* parent);

    int stateValue() const { return m_stateValue; }
    const QString& stateName() const { return m_stateName; }
    QLabel* label() const { return m_label; }

    void setHistory(const QList<int>& history, int remainingSeconds);

    // Transitions since the state was last current: 0 while current, -1 when
    // the history does not hold it.
    int historyIndex() const;
    bool isCurrent() const;
    QColor historyColor() const;
    // Where the transition count is drawn: a column of its own at the left,
    // clear of the frame and of the name.
    QRect numberRect() const;

signals:
    void clicked(int stateValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLabel();
    int numberColumnWidth() const;

    int m_stateValue;
    QString m_stateName;
    QList<int> m_history;
    int m_remainingSeconds = -1;
    QLabel* m_label;
};

} // namespace network_gui_impl
