/*
 * Shows one blocked address as a row with the address, its description and a button to unblock it.
 * setEntry() fills the row and can be called again to reuse it for another entry. A click does not
 * unblock anything by itself: it opens a confirmation popup for the address shown at that moment.
 */
#include "access_restrictions_view/impl/AccessRestrictionIpAddressView.h"

#include "access_restrictions_view/impl/AccessRestrictionsDeleteWidgets.h"
#include "access_restrictions_view/impl/AccessRestrictionsIcons.h"
#include "access_restrictions_view/impl/AccessRestrictionsViewPhrases.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetOptions.h"

#include "qtaux_gui/DpiInfo.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace access_restrictions_view_impl {

namespace access_restriction_ip_address_view_cpp {

    // Square corners; otherwise the base look.
    class RemoveButtonStyle : public MButtonStyleBase
    {
    public:
        double cornerRadius() const override { return 0; }

        static RemoveButtonStyle* instance()
        {
            // One style object serves all rows. It is static, so whoever receives the pointer must
            // not delete it.
            static RemoveButtonStyle style;
            return &style;
        }
    };

    // Read-only instead of a label, so the text can still be selected and copied. The height of 24
    // is scaled for the parent's DPI.
    QLineEdit* makeReadOnlyField(QWidget* parent)
    {
        auto* field = new QLineEdit(parent);
        field->setFixedHeight(DpiInfo(parent).scaledY(24));
        field->setReadOnly(true);
        field->setFrame(false);
        return field;
    }

} // namespace access_restriction_ip_address_view_cpp

AccessRestrictionIpAddressView::AccessRestrictionIpAddressView(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_ipAddressField(access_restriction_ip_address_view_cpp::makeReadOnlyField(this))
    , m_descriptionField(access_restriction_ip_address_view_cpp::makeReadOnlyField(this))
    , m_removeButton(new MButton(AccessRestrictionsIcons::instance().remove, this))
{
    using namespace access_restriction_ip_address_view_cpp;
    m_descriptionField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_removeButton->setButtonStyle(RemoveButtonStyle::instance());
    m_removeButton->setToolTip(AccessRestrictionsViewPhrases::unblockThisIp());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The fields share the free width 1 to 3, so 400 spare pixels give about 100 to the address
    // and 300 to the description. The button has no stretch.
    layout->addWidget(m_ipAddressField, 1);
    layout->addWidget(m_descriptionField, 3);
    layout->addWidget(m_removeButton, 0);
    connect(m_removeButton, &QAbstractButton::clicked, this, &AccessRestrictionIpAddressView::onRemoveButtonClicked);
}

void AccessRestrictionIpAddressView::setEntry(const QString& ipAddress, const QString& description)
{
    m_ipAddressField->setText(ipAddress);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail; moving
    // it to 0 shows the beginning.
    m_ipAddressField->setCursorPosition(0);
    m_descriptionField->setText(description);
    m_descriptionField->setCursorPosition(0);
}

// The key depends on the profile and not on the address, so all rows of a profile share it. The
// method name is plain text that the compiler does not check against the real one.
ToolWidgetKey AccessRestrictionIpAddressView::confirmationKey(const ViewContext* viewContext)
{
    return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(QStringLiteral(
                             "access_restrictions_view_impl::AccessRestrictionIpAddressView::onRemoveButtonClicked")),
                         viewContext->profile()->profileName());
}

void AccessRestrictionIpAddressView::onRemoveButtonClicked()
{
    // The values are copied into locals so that the lambda does not capture this. It therefore
    // does not depend on the row still existing or still showing the same address when it runs.
    ViewContext* context = m_viewContext;
    QWidget* w = window();
    const QString ipAddress = m_ipAddressField->text();
    ToolWidget::popup([context, ipAddress, w] { return new AccessRestrictionsDeleteConfirmDialog(context, ipAddress, w); },
                      w, confirmationKey(context), ToolWidgetOptions().setScrollable(false));
}

} // namespace access_restrictions_view_impl
