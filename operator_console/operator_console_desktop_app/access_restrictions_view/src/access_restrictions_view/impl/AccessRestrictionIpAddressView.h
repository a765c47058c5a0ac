#pragma once

#include <QWidget>

class MButton;
class QLineEdit;
class ToolWidgetKey;
class ViewContext;

namespace access_restrictions_view_impl {

// One blocked address: the address and its description as selectable text
// and a button that asks whether to unblock it.
class AccessRestrictionIpAddressView : public QWidget
{
public:
    AccessRestrictionIpAddressView(ViewContext* viewContext, QWidget* parent);

    void setEntry(const QString& ipAddress, const QString& description);

    QLineEdit* ipAddressField() const { return m_ipAddressField; }
    QLineEdit* descriptionField() const { return m_descriptionField; }
    MButton* removeButton() const { return m_removeButton; }

    // The key of the unblock confirmation: one per profile.
    static ToolWidgetKey confirmationKey(const ViewContext* viewContext);

private:
    void onRemoveButtonClicked();

    ViewContext* m_viewContext;
    QLineEdit* m_ipAddressField;
    QLineEdit* m_descriptionField;
    MButton* m_removeButton;
};

} // namespace access_restrictions_view_impl
