#pragma once

#include <QString>

class MGroupBox;
class QLabel;
class QLayout;
class QObject;
class QVBoxLayout;
class QWidget;

namespace options_dialog_impl {

// The shared layout pieces of the console's options pages.
class PageLayout
{
public:
    // The page's column: no margins and 10 pixels (at 96 dpi) between its groups.
    static QVBoxLayout* create(QWidget* page);
    // A group whose vertical layout holds the widgets and layouts (QLayout*)
    // given; the widgets become the group's children.
    static MGroupBox* createGroupBox(const QString& title, QWidget* parent, const QList<QObject*>& items);
    // The title with one blank before it and one after it.
    static QString paddedTitle(const QString& title);
    // A rich-text label shows the message in red, or is hidden (and
    // emptied) for an empty message.
    static void showWarning(QLabel* label, const QString& message);
};

} // namespace options_dialog_impl
