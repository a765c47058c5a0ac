/*
 * Renders the good and bad chat web ids as one rich-text label. The constructor builds the label,
 * subscribes to the diagnostics' changed signal and fills the label once. After that each signal
 * rebuilds the whole text from the diagnostics, so no ids are stored here.
 */
#include "impl/ChatWebIdsView.h"

#include "network_core/NetworkDiagnostics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace network_gui_impl {

ChatWebIdsView::ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" ChatWebIds "), parent)
    , m_diagnostics(diagnostics)
    , m_label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, [this] { updateContent(); });
    // Without this first fill the label would stay blank until the diagnostics next report a
    // change.
    updateContent();
}

void ChatWebIdsView::updateContent()
{
    // The ids come from the dispatch servers: shown as text, never as markup.
    const QString selected = m_diagnostics->selectedChatWebId();
    QStringList good;
    for (const QString& id : m_diagnostics->goodChatWebIds()) {
        // Only the id is escaped; the bold tags are added around the result and stay live markup.
        good.append(id == selected ? QStringLiteral("<b style=\"color: #006000;\">") + id.toHtmlEscaped()
                                         + QStringLiteral("</b>")
                                   : id.toHtmlEscaped());
    }
    QStringList bad;
    for (const QString& id : m_diagnostics->badChatWebIds())
        bad.append(id.toHtmlEscaped());
    m_label->setText(QStringLiteral("<div style=\"color: green;\">") + good.join(QStringLiteral("<br/>"))
                     + QStringLiteral("</div>") + QStringLiteral("<div style=\"color: red;\">")
                     + bad.join(QStringLiteral("<br/>")) + QStringLiteral("</div>"));
}

} // namespace network_gui_impl
