#pragma once

#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include <QString>

class MAction;

namespace profile_manager_impl {

// Asks, centred over the window, whether to delete a profile with all its
// settings. Delete is offered, and when chosen carried out, only while the
// store keeps another profile and this one is not the only open one.
class DeleteProfileConfirmationBox : public MMenu
{
    Q_OBJECT

public:
    DeleteProfileConfirmationBox(const QString& profileName, QWidget* parent);

    MAction* deleteAction() const { return m_deleteAction; }
    // The box's rich text.
    const QString& text() const { return m_text; }

    static bool isDeletionAllowed(const QString& profileName);
    static QString willBeDeletedText();

private:
    QString m_profileName;
    QString m_text;
    MAction* m_deleteAction;
};

} // namespace profile_manager_impl
