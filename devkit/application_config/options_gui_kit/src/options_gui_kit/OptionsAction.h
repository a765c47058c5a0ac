#pragma once

#include "qtaux_widgets_base/mbutton/MAction.h"

#include <QString>

// The menu action "Options…" of one profile: asks the settings store to show
// that profile's options (nothing happens when the profile is gone).
class OptionsAction : public MAction
{
public:
    OptionsAction(const QString& profileName, QObject* parent);

    const QString& profileName() const { return m_profileName; }

private:
    void onTriggered();

    QString m_profileName;
};
