/*
 * Lets the user enter or pick a search phrase and announces it with findPressed; the receiver then
 * reads the text and the case option from the dialog. Each showing reloads the saved phrases from
 * disk, and each search puts its phrase on top of the list and writes the list back. The phrase
 * list in memory is the source for the combo box, so the box is refilled after the list changes.
 */
#include "visitor_list_view/impl/FindDialog.h"

#include "visitor_list_view/impl/VisitorListPhrases.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/mcombo_box/MComboBox.h"
#include "view_commons/ViewCommonsPhrases.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"
#include "qtaux_core/misc/FileUtil.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace visitor_list_view_impl {

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent)
{
    new MPaletteWatcher(this);
    setWindowFlags(WidgetUtil::dialogWindowFlags());

    m_phraseBox = new MComboBox(this);
    m_phraseBox->setEditable(true);
    m_caseSensitiveCheckBox = new QCheckBox(VisitorListPhrases::caseSensitive(), this);
    m_findButton = new MButton(QStringLiteral("  %1  ").arg(VisitorListPhrases::find()), this);
    // As the default button it answers the Enter key. It starts disabled because the box is still
    // empty; onTextChanged enables it.
    m_findButton->setDefault(true);
    m_findButton->setEnabled(false);
    m_cancelButton = new MButton(QStringLiteral("  %1  ").arg(ViewCommonsPhrases::cancel()), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addSpacing(20);
    buttons->addWidget(m_findButton);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancelButton);
    buttons->addSpacing(20);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(VisitorListPhrases::findWhat(), this));
    layout->addWidget(m_phraseBox);
    layout->addSpacing(10);
    layout->addWidget(m_caseSensitiveCheckBox);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    layout->setContentsMargins(10, 10, 10, 10);

    connect(m_findButton, &MButton::clicked, this, &FindDialog::onFindPressed);
    connect(m_cancelButton, &MButton::clicked, this, &QDialog::reject);
    connect(m_phraseBox, &QComboBox::editTextChanged, this, &FindDialog::onTextChanged);
    setWindowTitle(VisitorListPhrases::findEllipsis());
}

QString FindDialog::findText() const
{
    return m_phraseBox->currentText();
}

bool FindDialog::isCaseSensitive() const
{
    return m_caseSensitiveCheckBox->isChecked();
}

void FindDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_phraseBox->setFocus();
    // Loading comes before filling, because fillPhraseBox shows whatever m_phrases holds. Doing it
    // at each showing picks up phrases saved by other windows.
    loadSearchPhrases();
    fillPhraseBox();
}

void FindDialog::fillPhraseBox()
{
    // Clearing and refilling also change the edit text, so onTextChanged runs and the Find button
    // follows the text that is shown in the end.
    m_phraseBox->clear();
    m_phraseBox->insertItems(0, m_phrases);
    // An emptied box shows the first item it gets; with none, its text is empty.
    if (m_phrases.isEmpty())
        m_phraseBox->setEditText(QString());
}

void FindDialog::onTextChanged(const QString& text)
{
    // A phrase of nothing but spaces counts as empty; otherwise the text is searched for as typed,
    // with its outer spaces.
    m_findButton->setEnabled(!text.trimmed().isEmpty());
}

void FindDialog::onFindPressed()
{
    // The phrase is read before fillPhraseBox clears the box. Being first in the list, it is shown
    // again afterwards, so findText() returns it to the receivers of findPressed. The signal
    // therefore has to come last, and the dialog stays open.
    const QString phrase = m_phraseBox->currentText();
    addSearchPhrase(phrase);
    fillPhraseBox();
    emit findPressed();
}

void FindDialog::addSearchPhrase(const QString& phrase)
{
    // Phrases that another window saved since this dialog was shown are kept:
    // the file is read again and this phrase goes on top of what it holds.
    const QString path = pathToSavedPhrases();
    if (QFile::exists(path))
        m_phrases = readPhrases(path);
    // Removing before prepending moves a repeated phrase to the top: a, b, c with c searched again
    // becomes c, a, b. The comparison is exact, so "Foo" and "foo" are separate entries.
    m_phrases.removeAll(phrase);
    m_phrases.prepend(phrase);
    // The oldest phrases are at the end: a 20th phrase pushes out the last one, leaving 19.
    while (m_phrases.size() > kMaxPhraseCount)
        m_phrases.removeLast();
    saveSearchPhrases();
}

void FindDialog::saveSearchPhrases()
{
    const QString path = pathToSavedPhrases();
    QByteArray bytes;
    // One phrase per line in UTF-8; readPhrases relies on this format.
    for (const QString& phrase : std::as_const(m_phrases))
        bytes += phrase.toUtf8() + "\r\n";
    QString error;
    // A failed write is only logged; the search goes on with the list in memory.
    if (!FileUtil::replaceAll(path, bytes, &error))
        qCritical().noquote() << "Cannot create user saved search phrases file:" << path << "; error:" << error;
}

QStringList FindDialog::readPhrases(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open user saved search phrases file:" << path << "; error:"
                              << file.errorString();
        return QStringList();
    }
    QStringList phrases;
    while (!file.atEnd()) {
        // readLine keeps the line ending, so "abc\r\n" loses first its '\n' and then its '\r'.
        // Lines that end in '\n' alone and a last line without an ending are read as well.
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        phrases.append(QString::fromUtf8(line));
    }
    return phrases;
}

void FindDialog::loadSearchPhrases()
{
    // Cleared first, so that a missing file, as before the first search, gives an empty list and
    // not the phrases of the last showing.
    m_phrases.clear();
    const QString path = pathToSavedPhrases();
    if (!QFile::exists(path))
        return;
    m_phrases = readPhrases(path);
}

QString FindDialog::pathToSavedPhrases()
{
    const QString folder = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QStringLiteral("saved_search_phrases"));
    // mkpath also succeeds when the folder exists, so calling this each time does no harm. After a
    // failure the path is still returned, and the error shows up again when the file is used.
    if (!QDir().mkpath(folder))
        qCritical().noquote() << "Cannot create folder for user saved search phrases:" << folder;
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("phrases.ssp"));
}

} // namespace visitor_list_view_impl
