/*
 * Shows text in a browser widget that has no scroll bars and reports the size of its laid-out
 * document as its size hint. Both setters go through showText(), which skips text already shown; a
 * real change alters the document, whose signal asks the parent layout for a new size. Clicked
 * links come back through onAnchorClicked(), which opens just those that pass isOpenableLink().
 * The context menu is the toolkit's own with some of its texts replaced.
 */
#include "side_bar/impl/RoomDetailsTextLabel.h"

#include "side_bar/impl/SideBarPhrases.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QtMath>

namespace side_bar_impl {

RoomDetailsTextLabel::RoomDetailsTextLabel(QWidget* parent)
    : QTextBrowser(parent)
{
    // Links go to the desktop through onAnchorClicked(); the browser itself
    // never follows one, so a relative or file link cannot replace the text.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Without scroll bars, text beyond the widget's bounds would be out of reach, which is why
    // sizeHint() and minimumSizeHint() ask for the whole document.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    auto* copyShortcut = new QShortcut(QKeySequence::Copy, this);
    // The default window-wide context would make Copy ambiguous between several labels in one
    // window, and an ambiguous shortcut does not emit activated().
    copyShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copyShortcut, &QShortcut::activated, this, &RoomDetailsTextLabel::copy);
    connect(document(), &QTextDocument::contentsChanged, this, &RoomDetailsTextLabel::updateGeometry);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &RoomDetailsTextLabel::updatePalette);
    connect(this, &QTextBrowser::anchorClicked, this, &RoomDetailsTextLabel::onAnchorClicked);
}

RoomDetailsTextLabel::~RoomDetailsTextLabel() = default;

void RoomDetailsTextLabel::showText(bool html, const QString& text)
{
    // The mode is compared too, since the same string looks different as markup and as plain text.
    // A new label starts as plain and empty, so clearing it at once does nothing.
    if (m_showsHtml == html && m_shownText == text)
        return;
    m_showsHtml = html;
    m_shownText = text;
    // The base setters are not virtual and are hidden by this class's own. An unqualified
    // setHtml() would come back here, find the text already recorded and return with the document
    // unchanged.
    if (html)
        QTextBrowser::setHtml(text);
    else
        QTextBrowser::setPlainText(text);
}

QString RoomDetailsTextLabel::shownText(const QString& text)
{
    constexpr qsizetype kShownLength = 2000;
    return StringUtil::cutForDisplay(text, kShownLength, u"\u2026");
}

void RoomDetailsTextLabel::setPlainText(const QString& text)
{
    // The cut comes before the comparison in showText(), so the remembered text is the shortened
    // one and a long value set again still matches it.
    showText(false, shownText(text));
}

void RoomDetailsTextLabel::setHtml(const QString& html)
{
    // Markup goes in whole, because a cut could fall inside a tag or an entity. Long values have
    // to be shortened with shownText() before they are escaped and built in.
    showText(true, html);
}

void RoomDetailsTextLabel::clear()
{
    // Going through setPlainText() keeps the remembered text in step. Emptying just the document
    // would make a later call with the former text look like a repeat and leave the label blank.
    setPlainText(QString());
}

QSize RoomDetailsTextLabel::sizeHint() const
{
    if (size().width() < 0 || size().height() < 0)
        return QSize(0, 0);
    const QSizeF documentSize = document()->documentLayout()->documentSize();
    // Rounded up so that no fraction of a line is cut off: a document of 120.2 by 33.5 gives 121
    // by 34.
    return QSize(qCeil(documentSize.width()), qCeil(documentSize.height()));
}

QSize RoomDetailsTextLabel::minimumSizeHint() const
{
    return sizeHint();
}

QVariant RoomDetailsTextLabel::loadResource(int, const QUrl&)
{
    // The base would try to read local files for images and style sheets named in the markup; an
    // invalid value leaves them unloaded.
    return QVariant();
}

bool RoomDetailsTextLabel::isOpenableLink(const QUrl& url)
{
    return ExternalLinks::isOpenable(url);
}

void RoomDetailsTextLabel::onAnchorClicked(const QUrl& url)
{
    if (isOpenableLink(url))
        QDesktopServices::openUrl(url);
    else
        qWarning() << "A link of this scheme is not opened:" << url.scheme();
}

void RoomDetailsTextLabel::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    if (!menu) {
        QTextBrowser::contextMenuEvent(event);
        return;
    }
    new MPaletteWatcher(MPalette::fromObject(this), menu);
    // The toolkit's English texts, with or without the shortcut after a tab.
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        // The part before the tab is compared, but the whole text is edited, so marker and
        // shortcut survive: "&Copy\tCtrl+C" becomes "&Kopieren\tCtrl+C" in German. Actions that
        // match none of the cases keep their text.
        const QString head = text.section(QLatin1Char('\t'), 0, 0);
        if (head == QLatin1String("&Copy"))
            action->setText(QString(text).replace(QLatin1String("Copy"), SideBarPhrases::copy()));
        else if (text == QLatin1String("Copy &Link Location"))
            action->setText(SideBarPhrases::copyLink());
        else if (head == QLatin1String("Select All"))
            action->setText(QString(text).replace(QLatin1String("Select All"), SideBarPhrases::selectAll()));
    }
    // The menu is the label's child, and the room's details may be rebuilt
    // while it is open, taking label and menu along: nothing of either is
    // used after it.
    const QPointer<QMenu> guard(menu);
    menu->exec(event->globalPos());
    // The pointer is null if the menu was destroyed while open, and deleting null does nothing.
    delete guard.data();
}

bool RoomDetailsTextLabel::viewportEvent(QEvent* event)
{
    // A new width wraps the text differently and so changes its height; the parent layout has to
    // ask for the hint again.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        updateGeometry();
    return QTextBrowser::viewportEvent(event);
}

void RoomDetailsTextLabel::updatePalette()
{
    QPalette palette = MPalette::fromObject(this)->qPalette();
    // The palette is taken over whole except for the window colour, which stays transparent so
    // that the parent's background shows through.
    palette.setColor(QPalette::Window, Qt::transparent);
    setPalette(palette);
}

} // namespace side_bar_impl
