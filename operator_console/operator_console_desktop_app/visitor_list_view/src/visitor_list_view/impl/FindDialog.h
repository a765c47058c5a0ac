#pragma once

#include <QDialog>
#include <QStringList>

class MButton;
class MComboBox;
class QCheckBox;

namespace visitor_list_view_impl {

// Asks for a search phrase and its case sensitivity; remembers the last 19
// phrases, most recent first, in a file shared by all windows and profiles.
class FindDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxPhraseCount = 19;

    explicit FindDialog(QWidget* parent);

    QString findText() const;
    bool isCaseSensitive() const;

    void loadSearchPhrases();
    void saveSearchPhrases();
    static QString pathToSavedPhrases();
    void fillPhraseBox();
    void addSearchPhrase(const QString& phrase);

    const QStringList& phrases() const { return m_phrases; }
    MComboBox* phraseBox() const { return m_phraseBox; }
    MButton* findButton() const { return m_findButton; }
    MButton* cancelButton() const { return m_cancelButton; }
    QCheckBox* caseSensitiveCheckBox() const { return m_caseSensitiveCheckBox; }

signals:
    void findPressed();

public slots:
    void onTextChanged(const QString& text);
    void onFindPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QStringList readPhrases(const QString& path);

    MComboBox* m_phraseBox;
    MButton* m_findButton;
    MButton* m_cancelButton;
    QCheckBox* m_caseSensitiveCheckBox;
    QStringList m_phrases;
};

} // namespace visitor_list_view_impl
