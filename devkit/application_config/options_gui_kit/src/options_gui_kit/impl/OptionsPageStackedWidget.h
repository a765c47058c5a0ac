#pragma once

#include <QList>
#include <QStackedWidget>

class OptionsPage;

namespace options_widget_impl {

// The pages, one shown at a time, each in a scroll area of its own. Adding
// a page without a title or a name, or a second page of one name, is a
// programming error that stops the program.
class OptionsPageStackedWidget : public QStackedWidget
{
public:
    explicit OptionsPageStackedWidget(QWidget* parent);

    void addOptionsPage(OptionsPage* page);
    OptionsPage* findOptionsPageByIndex(int index) const;
    OptionsPage* currentOptionsPage() const;
    QList<OptionsPage*> optionsPages() const;
    int indexOfOptionsPage(const QString& optionsPageName) const;
    OptionsPage* findOptionsPageByName(const QString& optionsPageName) const;
    void setCurrentOptionsPage(const QString& optionsPageName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
};

} // namespace options_widget_impl
