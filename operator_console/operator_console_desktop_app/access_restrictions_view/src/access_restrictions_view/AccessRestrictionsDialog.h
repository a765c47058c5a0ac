#pragma once

#include <QDialog>

class ViewContext;

namespace access_restrictions_view_impl {
class AccessRestrictionsViewImpl;
}

// The "Blocked IPs" window of a main window: the account's blocked
// addresses, filtered by a search text, each with a button that unblocks it
// after a confirmation. Usable only with the "block-visitors" permission.
// Whether it was open is stored when the program is left through Exit.
class AccessRestrictionsDialog : public QDialog
{
public:
    AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent);
    ~AccessRestrictionsDialog() override;

    access_restrictions_view_impl::AccessRestrictionsViewImpl* view() const { return m_view; }

private:
    void saveState();
    void loadState();
    void updateEnabled();

    ViewContext* m_viewContext;
    access_restrictions_view_impl::AccessRestrictionsViewImpl* m_view;
};
