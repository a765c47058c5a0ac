#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

class OptionsPage;

// The small "Default" link in an options page's top right corner: a click
// fills the page with the default values. It makes room for itself in the
// page's top margin while it exists and follows the page's width.
class RestoreDefaultsLabel : public MLabel
{
public:
    explicit RestoreDefaultsLabel(OptionsPage* page);
    ~RestoreDefaultsLabel() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    static QString toolTipText();

private:
    void place();
    void growPageTopMargin(int delta);

    OptionsPage* m_optionsPage;
};
