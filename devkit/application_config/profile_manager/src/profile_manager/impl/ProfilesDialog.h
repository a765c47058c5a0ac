#pragma once

#include <QLineF>
#include <QWidget>

class MButton;
class MScrollArea;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class CreateProfileAction;
class ProfileListWidget;

// The profiles window: a header with "Create a New Profile" and a help
// button, a separator, and the scrolling list of profiles.
class ProfilesDialog : public QWidget
{
    Q_OBJECT

public:
    ProfilesDialog(ProfileManagerNeeds* needs, QWidget* parent);

    MButton* createProfileButton() const { return m_createProfileButton; }
    ProfileListWidget* profileListWidget() const { return m_profileListWidget; }
    MScrollArea* scrollArea() const { return m_scrollArea; }
    // The header's separator at a device pixel ratio, in the window's
    // coordinates: two device pixels wide, just above the list.
    QLineF separatorLine(double devicePixelRatio, double* width) const;

    QSize sizeHint() const override;

public slots:
    void updateLayoutLater();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProfileManagerNeeds* m_needs;
    MButton* m_createProfileButton;
    ProfileListWidget* m_profileListWidget;
    MScrollArea* m_scrollArea;
};

} // namespace profile_manager_impl
