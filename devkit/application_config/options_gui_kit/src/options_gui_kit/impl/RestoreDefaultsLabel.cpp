/*
 * Puts a clickable label over the top right corner of an options page and reserves room for it in
 * the page's top margin. The constructor fixes the height, grows the margin by it and starts
 * watching the page; later page resizes place the label again, and the destructor reverses margin
 * and watching.
 */
#include "options_gui_kit/impl/RestoreDefaultsLabel.h"

#include "options_gui_kit/OptionsPage.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"

#include <QEvent>

RestoreDefaultsLabel::RestoreDefaultsLabel(OptionsPage* page)
    : MLabel(CommonPhrases::defaultText(), page)
    , m_optionsPage(page)
{
    setToolTip(toolTipText());
    setClickable(true);
    connect(this, &MLabel::clicked, page, [page] { page->load(true); });
    // One height for the room taken and the room given back.
    setMinimumHeight(minimumSizeHint().height());
    // The minimum height must stay unchanged from here on, as the destructor subtracts it again: a
    // top margin of 9 with a height of 20 becomes 29, then 9.
    growPageTopMargin(minimumHeight());
    page->installEventFilter(this);
    place();
    show();
}

RestoreDefaultsLabel::~RestoreDefaultsLabel()
{
    m_optionsPage->removeEventFilter(this);
    growPageTopMargin(-minimumHeight());
}

QString RestoreDefaultsLabel::toolTipText()
{
    static const Tr tr({
        {Tr::German, "Standardwerte wiederherstellen"},
        {Tr::English, "Restore Defaults"},
        {Tr::Spanish, "Restaurar valores predeterminados"},
        {Tr::French, "Rétablir les valeurs par défaut"},
        {Tr::Hungarian, "Alapértelmezések visszaállítása"},
        {Tr::Romanian, "Restabilește valorile implicite"},
        {Tr::Russian, "Восстановить значения по умолчанию"},
        {Tr::Turkish, "Varsayılanları geri yükle"},
        {Tr::Ukrainian, "Відновити значення за замовчуванням"},
        {Tr::Vietnamese, "Khôi phục mặc định"},
        {Tr::Chinese, "恢复默认设置"},
    });
    return tr.text();
}

bool RestoreDefaultsLabel::eventFilter(QObject* watched, QEvent* event)
{
    Q_ASSERT(watched == m_optionsPage);
    if (event->type() == QEvent::Resize)
        place();
    // False passes the event on, so the page still handles its own resize.
    return false;
}

void RestoreDefaultsLabel::place()
{
    const QSize size = minimumSizeHint();
    const int margin = DpiInfo(m_optionsPage).scaledX(4);
    // Measured from the right edge: page width 400, label width 50, no right contents margin and a
    // gap of 4 give 346.
    const int x = m_optionsPage->width() - size.width() - contentsMargins().right() - margin;
    setGeometry(x, DpiInfo(m_optionsPage).scaledY(4), size.width(), size.height());
}

void RestoreDefaultsLabel::growPageTopMargin(int delta)
{
    QMargins margins = m_optionsPage->contentsMargins();
    margins.setTop(margins.top() + delta);
    m_optionsPage->setContentsMargins(margins);
}
