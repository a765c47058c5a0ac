#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// A settings store of its own for a test: points the native settings store
// and the XDG config folder (start-at-login entries) at a fresh temporary
// folder and sets the organisation and application names that key the
// store. Everything is put back when it goes.
class TemporarySettingsStore
{
public:
    TemporarySettingsStore();
    ~TemporarySettingsStore();

    TemporarySettingsStore(const TemporarySettingsStore&) = delete;
    TemporarySettingsStore& operator=(const TemporarySettingsStore&) = delete;

    // The temporary XDG config folder.
    QString configFolder() const { return m_folder.path(); }
    // The store's file, whether it exists yet or not.
    QString settingsFile() const;

    // Raw access to the store, as another program would see it.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const;
    void setValue(const QString& key, const QVariant& value) const;
    // Every key, sorted; below group when given.
    QStringList keys(const QString& group = QString()) const;
    // Empties the store.
    void clear() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_previousXdgConfigHome;
    QString m_previousOrganizationName;
    QString m_previousApplicationName;
};
