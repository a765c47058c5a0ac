#pragma once

#include <QString>
#include <QWidget>

class MButton;
class ProfileManagerNeeds;
class UnsavedChangesGuard;

namespace profile_manager_impl {

class ProfileNameField;

// The small window that renames one profile; at most one per profile. It
// opens with the old name selected; closing it after an edit asks whether
// to save.
class RenameProfileDialog : public QWidget
{
    Q_OBJECT

public:
    // Opens the profile's window over parent, or raises the one already open.
    static void popup(const QString& profileName, ProfileManagerNeeds* needs, QWidget* parent);

    RenameProfileDialog(const QString& profileName, ProfileManagerNeeds* needs);

    ProfileNameField* nameField() const { return m_nameField; }
    MButton* renameButton() const { return m_renameButton; }

    QSize sizeHint() const override;

    static QString renameProfileText();
    static QString renameRefusedText();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void updateRenameButton();
    void onRenameRequested();
    void onSaveRequested();
    // Renames and closes the window; a refused rename leaves it open and
    // says why under the field.
    bool rename();

    QString m_profileName;
    ProfileNameField* m_nameField;
    MButton* m_renameButton;
    UnsavedChangesGuard* m_guard;
};

} // namespace profile_manager_impl
