#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace input_pane_impl {

// The input pane's own icons, loaded once from ":/input_pane/"; a file that
// fails to load leaves its icon null.
struct InputPaneIcons
{
    SvgIcon send;
    SvgIcon cannedResponses;
    SvgIcon selectSmiley;
    SvgIcon selectAll;
    SvgIcon cut;
    SvgIcon copy;
    SvgIcon paste;
    SvgIcon sendFile;
    SvgIcon sendImageFromClipboard;
    SvgIcon showImagePreviews;
    SvgIcon hideImagePreviews;
    SvgIcon inviteOperator;
    SvgIcon block;

    static const InputPaneIcons& instance();

private:
    InputPaneIcons();
};

} // namespace input_pane_impl
