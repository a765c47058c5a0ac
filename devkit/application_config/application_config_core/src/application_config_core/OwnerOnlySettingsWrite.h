#pragma once

class QSettings;

// Keeps the settings store's file readable by its owner only around one
// write: before it, the folder is made (0700) and the file created (0600)
// when missing, so no other user ever sees it; at the end of the scope the
// store is written out and both modes are set again.
class OwnerOnlySettingsWrite
{
public:
    explicit OwnerOnlySettingsWrite(QSettings& settings);
    ~OwnerOnlySettingsWrite();

    OwnerOnlySettingsWrite(const OwnerOnlySettingsWrite&) = delete;
    OwnerOnlySettingsWrite& operator=(const OwnerOnlySettingsWrite&) = delete;

private:
    void restrictAccess() const;

    QSettings& m_settings;
};
