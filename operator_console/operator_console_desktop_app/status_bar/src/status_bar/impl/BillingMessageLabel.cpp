#include "status_bar/impl/BillingMessageLabel.h"

#include "status_bar/impl/BillingMessageHtml.h"
#include "status_bar/impl/StatusBarRefresh.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEventType.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QDesktopServices>
#include <QUrl>

namespace status_bar_impl {

namespace billing_message_label_cpp {

    // The message comes from the service: one line of the status bar shows
    // a sentence or two with a link, never a text of megabytes. The cut comes
    // before the sanitizer, which drops a tag the cut left open.
    constexpr qsizetype kShownLength = 1024;

} // namespace billing_message_label_cpp

BillingMessageLabel::BillingMessageLabel(Model* model, QWidget* parent)
    : QLabel(parent)
    , m_model(model)
{
    setTextFormat(Qt::RichText);
    connectRefresh(this, model, {ModelEventType::BillingMessagesChangedModelEvent}, nullptr, [this] { adjust(); });
    connect(this, &QLabel::linkActivated, this, [](const QString& link) {
        const QUrl url(link, QUrl::TolerantMode);
        if (BillingMessageHtml::isOpenableLink(url))
            QDesktopServices::openUrl(url);
    });
    // Links take the palette's link colour, in light and dark mode alike.
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] { adjust(); });
    adjust();
}

void BillingMessageLabel::adjust()
{
    const BillingMessageList& messages = m_model->billingMessages();
    QString text = messages.messageByType(BillingMessageType::Custom).text();
    if (text.isEmpty())
        text = messages.messageByType(BillingMessageType::Default).text();
    using namespace billing_message_label_cpp;
    setText(text.isEmpty() ? QString()
                           : QStringLiteral("<style>a {color: ") + MPalette::fromObject(this)->link().name()
                    + QStringLiteral(";}</style>")
                    + BillingMessageHtml::sanitized(StringUtil::cutForDisplay(text, kShownLength, u"\u2026")));
    setVisible(!text.isEmpty());
}

} // namespace status_bar_impl
