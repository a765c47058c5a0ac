#pragma once

#include <QByteArray>
#include <QObject>

class SingleApplicationInstanceGuardImpl;

// Makes the first start of the program by a user the primary instance and
// carries one-line messages from every later start (a secondary) to it.
// Take instance(); a secondary calls sendMessage once and quits unless the
// guard has failed, the primary listens to messageFromSecondary.
class SingleApplicationInstanceGuard : public QObject
{
    Q_OBJECT

public:
    static SingleApplicationInstanceGuard* instance();

    bool isPrimary() const;
    bool isSecondary() const { return !isPrimary(); }
    // True once the guard could not do its part: the instance lock could not
    // be tried, the primary cannot listen, or a secondary cannot reach the
    // primary or send to it. It has logged why and asked the application to
    // end with exit code 1, which the caller must not overrule with a quit
    // of its own.
    bool hasFailed() const;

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
