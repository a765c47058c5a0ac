#pragma once

#include <QString>
#include <QWidget>

class MCheckBox;
class MLabel;
class Profile;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class LoginInfoLabel;

// One row of the profile list: the profile's name (dim with " - Closed"
// while its window is closed), its login line and a switch that opens or
// closes its main window. A click opens the row's menu. The row knows its
// profile by name only.
class ProfileItemWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);
    // For a list that has the profile and the number of active profiles at hand.
    ProfileItemWidget(ProfileManagerNeeds* needs, Profile* profile, int activeProfileCount, QWidget* parent);

    const QString& profileName() const { return m_profileName; }
    MCheckBox* activeSwitch() const { return m_activeSwitch; }
    MLabel* nameLabel() const { return m_nameLabel; }
    LoginInfoLabel* loginInfoLabel() const { return m_loginInfoLabel; }

    // Shows the profile's state, given the number of active profiles.
    void adjust(const Profile* profile, int activeProfileCount);

public slots:
    void showContextMenu();
    void adjust();
    void updateToolTips();
    void toggleActive(bool active);
    void onClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void build(Profile* profile);
    void updateToolTips(const Profile* profile);

    ProfileManagerNeeds* m_needs;
    QString m_profileName;
    MCheckBox* m_activeSwitch = nullptr;
    MLabel* m_nameLabel = nullptr;
    LoginInfoLabel* m_loginInfoLabel = nullptr;
};

} // namespace profile_manager_impl
