/*
 * Fills the pane's icon set from SVG files in the program's resources. The constructor joins one
 * folder prefix with each file name, so the cut icon comes from ":/input_pane/cut-icon.svg".
 */
#include "input_pane/impl/InputPaneIcons.h"

#include "qtaux_gui/IconSet.h"

#include <QString>

OC_ICON_SET_INSTANCE(input_pane_impl::InputPaneIcons, input_pane)

namespace input_pane_impl {

InputPaneIcons::InputPaneIcons()
{
    // The trailing slash is needed because the names below are appended as they are; a new icon
    // needs both a field in the header and a load line here.
    const QString folder = QStringLiteral(":/input_pane/");
    send.load(folder + QStringLiteral("send-icon.svg"));
    cannedResponses.load(folder + QStringLiteral("canned-responses-icon.svg"));
    selectSmiley.load(folder + QStringLiteral("select-smiley-icon.svg"));
    selectAll.load(folder + QStringLiteral("select-all-icon.svg"));
    cut.load(folder + QStringLiteral("cut-icon.svg"));
    copy.load(folder + QStringLiteral("copy-icon.svg"));
    paste.load(folder + QStringLiteral("paste-icon.svg"));
    sendFile.load(folder + QStringLiteral("send-file-icon.svg"));
    sendImageFromClipboard.load(folder + QStringLiteral("send-image-from-clipboard-icon.svg"));
    showImagePreviews.load(folder + QStringLiteral("show-image-previews-icon.svg"));
    hideImagePreviews.load(folder + QStringLiteral("hide-image-previews-icon.svg"));
    inviteOperator.load(folder + QStringLiteral("invite-operator-icon.svg"));
    block.load(folder + QStringLiteral("block-icon.svg"));
}

} // namespace input_pane_impl
