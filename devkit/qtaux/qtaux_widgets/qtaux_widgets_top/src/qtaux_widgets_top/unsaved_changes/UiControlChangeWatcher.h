#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Joins the change signals of many kinds of input controls into one signal.
// Handing it a control of a kind it does not know is a programming error
// that stops the program.
class UiControlChangeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit UiControlChangeWatcher(QObject* parent = nullptr);

    void watch(QWidget* control);
    void watch(const QList<QWidget*>& controls);
    void watchChildren(QWidget* widget);
    void watchDirectChildren(QWidget* widget);

signals:
    void changed();
};
