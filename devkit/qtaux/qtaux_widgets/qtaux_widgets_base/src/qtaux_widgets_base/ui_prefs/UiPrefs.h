#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariant>

class QSettings;
class QWidget;

// Where remembered view state lives in the settings store (once for all
// profiles, or per profile, under an optional sub key) and typed save and
// load operations for it, plus the two window-geometry operations that put
// a remembered window back on a screen that exists now. A small value: every
// save or load opens the store anew.
class UiPrefs
{
public:
    explicit UiPrefs(const QString& subKey);
    UiPrefs(const QString& profileName, const QString& subKey);

    const QString& profileName() const { return m_profileName; }
    const QString& subKey() const { return m_subKey; }

    void saveWindowGeometry(const QWidget* widget) const;
    // With the widget's size hint as default and its minimum size hint as
    // minimum size.
    void loadWindowGeometry(QWidget* widget) const;
    void loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* widget) const;

    void saveBool(const QString& name, bool value) const;
    bool loadBool(const QString& name, bool defaultValue) const;
    void saveInt(const QString& name, int value) const;
    int loadInt(const QString& name, int defaultValue) const;
    void saveInt64(const QString& name, qint64 value) const;
    qint64 loadInt64(const QString& name, qint64 defaultValue) const;
    void saveString(const QString& name, const QString& value) const;
    QString loadString(const QString& name, const QString& defaultValue) const;
    void saveByteArray(const QString& name, const QByteArray& value) const;
    QByteArray loadByteArray(const QString& name, const QByteArray& defaultValue) const;
    // Stored as one text of base-10 numbers joined by ",". Nothing stored
    // reads as an empty list; a text that does not parse gives the default.
    void saveInt64List(const QString& name, const QList<qint64>& value) const;
    QList<qint64> loadInt64List(const QString& name, const QList<qint64>& defaultValue) const;

    void saveValue(const QString& name, const QVariant& value) const;
    QVariant loadValue(const QString& name, const QVariant& defaultValue) const;

    // The store's key of a value, for example "profile/Work/UiPrefs/Main/geometry".
    QString key(const QString& name) const;
    // Whether the store holds the profile these values belong to (anything
    // under "profile/<name>"); always true for the values of all profiles.
    bool isProfileStored() const;

private:
    void beginGroup(QSettings* settings) const;

    QString m_profileName;
    QString m_subKey;
};

// What a WidgetUiPrefsKeeper has just done, and the UiPrefs it used; the
// pointer is valid only while the signal is emitted.
class UiPrefsEvent
{
public:
    enum Type
    {
        Load = 0,
        Save = 1
    };

    UiPrefsEvent() = default;
    UiPrefsEvent(Type type, const UiPrefs* uiPrefs)
        : m_type(type)
        , m_uiPrefs(uiPrefs)
    {
    }

    Type type() const { return m_type; }
    const UiPrefs* uiPrefs() const { return m_uiPrefs; }

private:
    Type m_type = Load;
    const UiPrefs* m_uiPrefs = nullptr;
};

Q_DECLARE_METATYPE(UiPrefsEvent)
