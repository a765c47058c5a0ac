#pragma once

#include "qtaux_gui/SvgIcon.h"

// The four icons of the files transfer window, its rows and its button.
class FilesTransferIcons
{
public:
    // Built on first use; lives until the program ends.
    static const FilesTransferIcons& instance();

    const SvgIcon& filesTransferButtonIcon() const { return m_filesTransferButtonIcon; }
    const SvgIcon& terminateActionIcon() const { return m_terminateActionIcon; }
    const SvgIcon& repeatActionIcon() const { return m_repeatActionIcon; }
    const SvgIcon& removeActionIcon() const { return m_removeActionIcon; }

private:
    FilesTransferIcons();

    SvgIcon m_filesTransferButtonIcon;
    SvgIcon m_terminateActionIcon;
    SvgIcon m_repeatActionIcon;
    SvgIcon m_removeActionIcon;
};
