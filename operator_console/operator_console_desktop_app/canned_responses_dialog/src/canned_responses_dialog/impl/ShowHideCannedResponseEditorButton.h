#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace canned_responses_dialog_impl {

class CannedResponsesSplitter;

// The small triangle button that shows or hides the editor panel: pointing
// down while the panel is shown, up while it is hidden.
class ShowHideCannedResponseEditorButton : public MButton
{
    Q_OBJECT

public:
    ShowHideCannedResponseEditorButton(CannedResponsesSplitter* splitter, QWidget* parent);

public slots:
    void refresh();

signals:
    void changed();

private slots:
    void onClicked();

private:
    CannedResponsesSplitter* m_splitter;
};

} // namespace canned_responses_dialog_impl
