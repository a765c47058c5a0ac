#pragma once

#include <QByteArray>
#include <QObject>

class SingleApplicationInstanceGuardImpl;

// Makes the first start of the program by a user the primary instance and
// carries one-line messages from every later start (a secondary) to it.
// Take instance(); a secondary calls sendMessage once and quits, the
// primary listens to messageFromSecondary.
class SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

public:
    static SingleApplicationInstanceGuard* instance();

    bool isPrimary() const;
    bool isSecondary() const { return !isPrimary(); }

    // Meaningful only in a connected secondary instance.
    void sendMessage(const QByteArray& message);

signals:
    void messageFromSecondary(const QByteArray& message);

private slots:
    void emitMessageFromSecondary(const QByteArray& message);

private:
    SingleApplicationInstanceGuard();

    SingleApplicationInstanceGuardImpl* m_impl;
};
