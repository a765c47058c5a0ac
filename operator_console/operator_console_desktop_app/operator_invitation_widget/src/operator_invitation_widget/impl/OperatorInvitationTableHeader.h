#pragma once

#include <QHeaderView>

namespace operator_invitation_widget_impl {

// The invitation list's header: sections sort when clicked, stay in place
// and are sized to their titles.
class OperatorInvitationTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit OperatorInvitationTableHeader(QWidget* parent);

    void resizeSectionsToFit();
};

} // namespace operator_invitation_widget_impl
