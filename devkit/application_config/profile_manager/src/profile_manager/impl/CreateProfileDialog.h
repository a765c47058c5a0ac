#pragma once

#include <QWidget>

class MButton;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileNameField;

// The small window that creates a profile from a typed name; the new profile
// is active, so the host opens its main window at once. At most one exists.
class CreateProfileDialog : public QWidget
{
    Q_OBJECT

public:
    // Opens the window over parent, or raises the one already open.
    static void popup(ProfileManagerNeeds* needs, QWidget* parent);

    CreateProfileDialog(ProfileManagerNeeds* needs, QWidget* parent);

    ProfileNameField* nameField() const { return m_nameField; }
    MButton* createButton() const { return m_createButton; }

    QSize sizeHint() const override;

    static QString createNewProfileText();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void updateCreateButton();
    void onCreateRequested();

    ProfileNameField* m_nameField;
    MButton* m_createButton;
};

} // namespace profile_manager_impl
