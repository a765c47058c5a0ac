#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QString>

namespace main_window_impl {

// The resources every main window shares, loaded once per process by the
// first main window: the window icon, the About header image, and Qt's own
// translation of the display language of that moment (installed for good).
class MainWindowResources
{
public:
    static const MainWindowResources& instance();

    const SvgIcon& aboutDialogHeader() const { return m_aboutDialogHeader; }
    const SvgIcon& mainWindowIcon() const { return m_mainWindowIcon; }

    // ":/main_window/".
    static const QString& prefix();
    // The catalogue of Qt's own texts for a two-letter language code, in the
    // resources ("zh" is Qt's simplified Chinese catalogue).
    static QString qtTranslationPath(const QString& languageCode);

private:
    MainWindowResources();

    SvgIcon m_aboutDialogHeader;
    SvgIcon m_mainWindowIcon;
};

} // namespace main_window_impl
