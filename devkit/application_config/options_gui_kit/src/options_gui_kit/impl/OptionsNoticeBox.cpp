/*
 * Builds a centred menu from a text and one action whose click schedules the box for deletion.
 */
#include "options_gui_kit/impl/OptionsNoticeBox.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MAction.h"

namespace options_widget_impl {

OptionsNoticeBox::OptionsNoticeBox(const QString& text, QWidget* parent)
    : MMenu(parent)
{
    setCentered(true);
    addText(text);
    MAction* gotIt = addAction(CommonPhrases::gotIt());
    // Deferred, so that the box outlives the handling of the click.
    connect(gotIt, &MAction::clicked, this, [this](bool*) { deleteLater(); });
}

} // namespace options_widget_impl
