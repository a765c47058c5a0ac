/*
 * Supplies the title and the text of the chat web box, while the base class owns the label and
 * decides when the text is rebuilt.
 */
#include "network_gui/impl/ChatWebIdsView.h"

#include "network_core/NetworkDiagnostics.h"

namespace network_gui_impl {

// text() is static because the base constructor already calls it, before this object is fully
// built.
ChatWebIdsView::ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : DiagnosticsTextBox(QStringLiteral(" ChatWebIds "), diagnostics, &ChatWebIdsView::text, parent)
{
}

QString ChatWebIdsView::text(NetworkDiagnostics* diagnostics)
{
    // The ids come from the dispatch servers: shown as text, never as markup.
    const QString selected = diagnostics->selectedChatWebId();
    QStringList good;
    for (const QString& id : diagnostics->goodChatWebIds()) {
        // An id is bold only when it equals the selected one and is in the good list; a selected
        // id outside that list is not marked.
        good.append(id == selected ? QStringLiteral("<b style=\"color: #006000;\">") + id.toHtmlEscaped()
                            + QStringLiteral("</b>")
                                   : id.toHtmlEscaped());
    }
    QStringList bad;
    for (const QString& id : diagnostics->badChatWebIds())
        bad.append(id.toHtmlEscaped());
    return QStringLiteral("<div style=\"color: green;\">") + good.join(QStringLiteral("<br/>"))
        + QStringLiteral("</div><div style=\"color: red;\">") + bad.join(QStringLiteral("<br/>"))
        + QStringLiteral("</div>");
}

} // namespace network_gui_impl
