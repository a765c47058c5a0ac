/*
 * Keeps the options pages in a stack, each wrapped in a scroll area, and finds them by index or by
 * name. The stack's indexes refer to the scroll areas, so a lookup unwraps the area to reach its
 * page, and the name search and the page list use that same lookup. Adding checks title, name and
 * uniqueness before the page goes in, so that a name leads to one page.
 */
#include "options_gui_kit/impl/OptionsPageStackedWidget.h"

#include "options_gui_kit/OptionsPage.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/common/MScrollArea.h"

#include <QDebug>

namespace options_widget_impl {

namespace options_page_stacked_widget_cpp {

    // A programming error: logged as fatal, which stops the program.
    void stopOnPageError(const QString& text)
    {
        // The text is passed as an argument, so a percent sign in it is not read as a format.
        qFatal("%s", qUtf8Printable(text));
    }

} // namespace options_page_stacked_widget_cpp

OptionsPageStackedWidget::OptionsPageStackedWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}

void OptionsPageStackedWidget::addOptionsPage(OptionsPage* page)
{
    using options_page_stacked_widget_cpp::stopOnPageError;
    // The messages use the class name because the title or the name may be the very thing that is
    // empty.
    const QString className = QString::fromLatin1(page->metaObject()->className());
    if (page->title().isEmpty())
        stopOnPageError(QStringLiteral("OptionsPage::title() is empty for ") + className);
    if (page->name().isEmpty())
        stopOnPageError(QStringLiteral("OptionsPage::name() is empty for ") + className);
    if (indexOfOptionsPage(page->name()) >= 0)
        stopOnPageError(QStringLiteral("This OptionsDialogBase already contains OptionsPage with the name \"")
                        + page->name() + QStringLiteral("\" for ") + className);
    addWidget(new MScrollArea(page, this));
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByIndex(int index) const
{
    // count() itself is out of range: with three pages the valid indexes are 0 to 2.
    if (index < 0 || index >= count()) {
        qCritical() << "Invalid options page index:" << index;
        return nullptr;
    }
    const auto* scrollArea = qobject_cast<const QScrollArea*>(widget(index));
    return scrollArea != nullptr ? qobject_cast<OptionsPage*>(scrollArea->widget()) : nullptr;
}

OptionsPage* OptionsPageStackedWidget::currentOptionsPage() const
{
    // An empty stack has the index -1, which is answered here without the error log of the lookup.
    return currentIndex() == -1 ? nullptr : findOptionsPageByIndex(currentIndex());
}

QList<OptionsPage*> OptionsPageStackedWidget::optionsPages() const
{
    QList<OptionsPage*> pages;
    for (int i = 0; i < count(); ++i) {
        if (OptionsPage* page = findOptionsPageByIndex(i))
            pages.append(page);
    }
    return pages;
}

int OptionsPageStackedWidget::indexOfOptionsPage(const QString& optionsPageName) const
{
    for (int i = 0; i < count(); ++i) {
        const OptionsPage* page = findOptionsPageByIndex(i);
        if (page != nullptr && page->name() == optionsPageName)
            return i;
    }
    return -1;
}

OptionsPage* OptionsPageStackedWidget::findOptionsPageByName(const QString& optionsPageName) const
{
    const int index = indexOfOptionsPage(optionsPageName);
    return index < 0 ? nullptr : findOptionsPageByIndex(index);
}

void OptionsPageStackedWidget::setCurrentOptionsPage(const QString& optionsPageName)
{
    const int index = indexOfOptionsPage(optionsPageName);
    // An unknown name leaves the page shown as it is.
    if (index >= 0)
        setCurrentIndex(index);
}

QSize OptionsPageStackedWidget::sizeHint() const
{
    // Width and height grow separately: hints of 300x200 and 250x400 give 300x400. Without pages
    // the result is 0x0.
    QSize largest(0, 0);
    for (const OptionsPage* page : optionsPages())
        largest = largest.expandedTo(page->sizeHint());
    return largest;
}

QSize OptionsPageStackedWidget::minimumSizeHint() const
{
    // Independent of the pages, so the stack may become smaller than they are and leave the rest
    // to their scroll areas.
    return DpiInfo(this).scaledSize(100, 60);
}

} // namespace options_widget_impl
