/*
 * Shows a map of names and states as check boxes and reads the map back from them. The boxes
 * themselves hold the state; there is no second copy to keep in step. LayoutFitter is given one
 * callback per column count, and each callback rebuilds the grid around the same boxes.
 */
#include "spell_checker/impl/LanguagesListWidget.h"

#include "spell_checker/impl/SpellCheckerPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_base/layout/LayoutFitter.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QGridLayout>

namespace spell_checker_impl {

LanguagesListWidget::LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(SpellCheckerPhrases::chooseLanguages());
    const int minimumWidth = DpiInfo(this).scaledX(150);
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        auto* checkBox = new MCheckBox(it.key(), this);
        checkBox->setMinimumWidth(minimumWidth);
        checkBox->setChecked(it.value());
        // Connected after setChecked, so that setting the initial states does not emit changed.
        connect(checkBox, &MCheckBox::toggled, this, &LanguagesListWidget::changed);
    }
    // Comes after the loop because an arrangement collects the check boxes from the widget's
    // children.
    m_layoutFitter = new LayoutFitter(
        {[this] { arrangeInColumns(3); }, [this] { arrangeInColumns(2); }, [this] { arrangeInColumns(1); }}, this);
}

QMap<QString, bool> LanguagesListWidget::languages() const
{
    QMap<QString, bool> languages;
    for (const MCheckBox* checkBox : findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly))
        languages.insert(checkBox->text(), checkBox->isChecked());
    return languages;
}

QSize LanguagesListWidget::sizeHint() const
{
    return m_layoutFitter->preferredSize();
}

void LanguagesListWidget::arrangeInColumns(int columnCount)
{
    // A widget takes a new layout only once the old one is gone. The check boxes survive this,
    // since they belong to the widget and not to the layout.
    delete layout();
    const DpiInfo dpi(this);
    auto* grid = new QGridLayout(this);
    const int margin = dpi.scaledY(6);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(dpi.scaledY(6));
    const QList<MCheckBox*> checkBoxes = findChildren<MCheckBox*>(Qt::FindDirectChildrenOnly);
    const int count = int(checkBoxes.size());
    // Rounds up, so 7 boxes in 3 columns need (7 + 2) / 3 = 3 rows. The boxes then run down each
    // column: number 4 goes to row 1, column 1, and number 6 to row 0, column 2. Without boxes
    // rows is 0, but the loop that divides by it does not run.
    const int rows = (count + columnCount - 1) / columnCount;
    for (int i = 0; i < count; ++i)
        grid->addWidget(checkBoxes.at(i), i % rows, i / rows);
    // Spare height goes below the rows, not between them.
    grid->setRowStretch(rows, 1);
}

} // namespace spell_checker_impl
