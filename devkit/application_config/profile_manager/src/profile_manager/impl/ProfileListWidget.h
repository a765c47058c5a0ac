#pragma once

#include <QList>
#include <QWidget>

class Profile;
class ProfileManagerNeeds;

namespace profile_manager_impl {

class ProfileItemWidget;

// The rows of every profile in the store's order, with a thin line under
// each. Rebuilt when a profile is created, deleted or renamed; refreshed in
// place when a profile opens or closes.
class ProfileListWidget : public QWidget
{
    Q_OBJECT

public:
    ProfileListWidget(ProfileManagerNeeds* needs, QWidget* parent);

    QList<ProfileItemWidget*> rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Every row follows the active flags; the active profiles are counted once.
    void adjustRows();

    ProfileManagerNeeds* m_needs;
};

} // namespace profile_manager_impl
