/*
 * Toggles the editor panel through the splitter and keeps the button's icon and tooltip in step
 * with the panel. The button stores no state of its own: refresh and onClicked ask the splitter
 * each time whether the panel is shown. A click flips the panel first and then emits changed, so a
 * receiver that queries the splitter sees the new state. The splitter is held as a plain pointer
 * and must still exist whenever refresh or onClicked runs.
 */
#include "canned_responses_dialog/impl/ShowHideCannedResponseEditorButton.h"

#include "canned_responses_dialog/impl/CannedResponsesDialogPhrases.h"
#include "canned_responses_dialog/impl/CannedResponsesSplitter.h"

#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"

#include <QTimer>

// Q_INIT_RESOURCE declares an external function and so does not work inside a namespace, hence
// this helper at global scope.
static void registerCannedResponsesDialogResources()
{
    Q_INIT_RESOURCE(canned_responses_dialog_impl);
}

namespace canned_responses_dialog_impl {

namespace show_hide_canned_response_editor_button_cpp {

    // A flat shaded block with the triangle in the middle.
    class ShowHideButtonStyle : public MButtonStyleBase
    {
    public:
        static ShowHideButtonStyle* instance()
        {
            static ShowHideButtonStyle style;
            return &style;
        }

        QColor backgroundColor(const QAbstractButton* button) const override
        {
            return MPalette::fromObject(button)->shade1();
        }
        QSize iconSize() const override { return QSize(10, 8); }
        QMargins contentMargins() const override { return QMargins(9, 6, 9, 6); }
        double frameWidth() const override { return 0; }
        double cornerRadius() const override { return 2; }
    };

    // Triangle up first, triangle down second.
    const std::pair<SvgIcon, SvgIcon>& triangleIcons()
    {
        // Built on first use, with the resources registered before the files under ":/" are read;
        // in the opposite order the icons would not be found.
        static const std::pair<SvgIcon, SvgIcon> icons = [] {
            registerCannedResponsesDialogResources();
            return std::make_pair(SvgIcon::fromFile(QStringLiteral(":/canned_responses_dialog_impl/triangle-up.svg")),
                                  SvgIcon::fromFile(QStringLiteral(":/canned_responses_dialog_impl/triangle-down.svg")));
        }();
        return icons;
    }

} // namespace show_hide_canned_response_editor_button_cpp

ShowHideCannedResponseEditorButton::ShowHideCannedResponseEditorButton(CannedResponsesSplitter* splitter,
                                                                       QWidget* parent)
    : MButton(parent)
    , m_splitter(splitter)
{
    using namespace show_hide_canned_response_editor_button_cpp;
    setButtonStyle(ShowHideButtonStyle::instance());
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, &ShowHideCannedResponseEditorButton::onClicked);
    // The first refresh waits for the event loop, so it shows the state the splitter has once the
    // code now constructing the button has finished.
    QTimer::singleShot(0, this, &ShowHideCannedResponseEditorButton::refresh);
}

void ShowHideCannedResponseEditorButton::refresh()
{
    using namespace show_hide_canned_response_editor_button_cpp;
    const bool shown = m_splitter->isCannedResponseEditorVisible();
    setIcon(shown ? triangleIcons().second : triangleIcons().first);
    setToolTip(shown ? CannedResponsesDialogPhrases::hideEditingPanel() : CannedResponsesDialogPhrases::showEditingPanel());
}

void ShowHideCannedResponseEditorButton::onClicked()
{
    m_splitter->setCannedResponseEditorVisible(!m_splitter->isCannedResponseEditorVisible());
    emit changed();
}

} // namespace canned_responses_dialog_impl
