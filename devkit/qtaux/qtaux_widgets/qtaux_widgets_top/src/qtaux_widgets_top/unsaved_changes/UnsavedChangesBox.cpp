/*
 * Builds a popup menu from a title, a message and two actions, and turns the triggered action into
 * done(true) or done(false). The box neither saves nor discards anything itself; whoever is
 * connected to done() acts on the answer. Both texts come from static functions with one
 * translation table each, so they can be had without a box.
 */
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"

#include "qtaux_widgets_base/mbutton/MAction.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_core/internationalization/Tr.h"

UnsavedChangesBox::UnsavedChangesBox(QWidget* parent)
    : MMenu(parent)
{
    addTitle(titleText());
    setCentered(true);
    addText(QStringLiteral("\r\n") + messageText() + QStringLiteral("\r\n"));
    auto* save = new MAction(CommonPhrases::save(), this);
    auto* dontSave = new MAction(CommonPhrases::dontSave(), this);
    addActions({save, dontSave}, Qt::Horizontal);
    // triggered() carries the action's checked state, not the answer, so each lambda supplies its
    // own value. Nothing else here emits done(): a box closed without a choice gives no answer.
    connect(save, &QAction::triggered, this, [this] { emit done(true); });
    connect(dontSave, &QAction::triggered, this, [this] { emit done(false); });
}

QString UnsavedChangesBox::titleText()
{
    // The table is built once, at the first call, while text() is asked again at each call.
    static const Tr tr({
        {Tr::German, "Ungespeicherte Änderungen"},
        {Tr::English, "Unsaved changes"},
        {Tr::Spanish, "Cambios sin guardar"},
        {Tr::French, "Modifications non enregistrées"},
        {Tr::Hungarian, "Nem mentett módosítások"},
        {Tr::Romanian, "Modificări nesalvate"},
        {Tr::Russian, "Несохранённые изменения"},
        {Tr::Turkish, "Kaydedilmemiş değişiklikler"},
        {Tr::Ukrainian, "Незбережені зміни"},
        {Tr::Chinese, "未保存的更改"},
    });
    return tr.text();
}

QString UnsavedChangesBox::messageText()
{
    // The blank line inside each entry parts the statement from the question; the constructor adds
    // the line breaks around the whole.
    static const Tr tr({
        {Tr::German, "Sie haben ungespeicherte Änderungen.\r\n\r\nMöchten Sie sie speichern?"},
        {Tr::English, "You have unsaved changes.\r\n\r\nDo you want to save them?"},
        {Tr::Spanish, "Tiene cambios sin guardar.\r\n\r\n¿Desea guardarlos?"},
        {Tr::French, "Vous avez des modifications non enregistrées.\r\n\r\nVoulez-vous les enregistrer ?"},
        {Tr::Hungarian, "Nem mentett módosításai vannak.\r\n\r\nSzeretné menteni őket?"},
        {Tr::Romanian, "Aveți modificări nesalvate.\r\n\r\nDoriți să le salvați?"},
        {Tr::Russian, "У вас есть несохранённые изменения.\r\n\r\nСохранить их?"},
        {Tr::Turkish, "Kaydedilmemiş değişiklikleriniz var.\r\n\r\nBunları kaydetmek istiyor musunuz?"},
        {Tr::Ukrainian, "У вас є незбережені зміни.\r\n\r\nЗберегти їх?"},
        {Tr::Chinese, "您有未保存的更改。\r\n\r\n要保存吗？"},
    });
    return tr.text();
}
