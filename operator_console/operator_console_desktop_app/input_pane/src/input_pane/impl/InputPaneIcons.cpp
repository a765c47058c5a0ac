#include "input_pane/impl/InputPaneIcons.h"

#include <QString>

static void initInputPaneResources()
{
    Q_INIT_RESOURCE(input_pane);
}

namespace input_pane_impl {

namespace input_pane_icons_cpp {

SvgIcon loadInputPaneIcon(const char* fileName)
{
    SvgIcon icon;
    icon.load(QStringLiteral(":/input_pane/") + QLatin1String(fileName));
    return icon;
}

InputPaneIcons loadInputPaneIcons()
{
    initInputPaneResources();
    InputPaneIcons icons;
    icons.send = loadInputPaneIcon("send-icon.svg");
    icons.cannedResponses = loadInputPaneIcon("canned-responses-icon.svg");
    icons.selectSmiley = loadInputPaneIcon("select-smiley-icon.svg");
    icons.selectAll = loadInputPaneIcon("select-all-icon.svg");
    icons.cut = loadInputPaneIcon("cut-icon.svg");
    icons.copy = loadInputPaneIcon("copy-icon.svg");
    icons.paste = loadInputPaneIcon("paste-icon.svg");
    icons.sendFile = loadInputPaneIcon("send-file-icon.svg");
    icons.sendImageFromClipboard = loadInputPaneIcon("send-image-from-clipboard-icon.svg");
    icons.showImagePreviews = loadInputPaneIcon("show-image-previews-icon.svg");
    icons.hideImagePreviews = loadInputPaneIcon("hide-image-previews-icon.svg");
    icons.inviteOperator = loadInputPaneIcon("invite-operator-icon.svg");
    icons.block = loadInputPaneIcon("block-icon.svg");
    return icons;
}

} // namespace input_pane_icons_cpp

const InputPaneIcons& inputPaneIcons()
{
    static const InputPaneIcons icons = input_pane_icons_cpp::loadInputPaneIcons();
    return icons;
}

} // namespace input_pane_impl
