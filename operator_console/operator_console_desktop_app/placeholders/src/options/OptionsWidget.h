#pragma once

// Stands in for the options widget until the options pages are built: an empty window that remembers the page asked for.

#include <QString>
#include <QWidget>

class Profile;

// The options of one profile, page by page.
class OptionsWidget : public QWidget
{
    Q_OBJECT

public:
    OptionsWidget(Profile* profile, QWidget* parent);

    Profile* profile() const { return m_profile; }

    // Selects the page of that name (the page's class name).
    void setCurrentPage(const QString& optionsPageName);
    const QString& currentPage() const { return m_currentPage; }

private:
    Profile* m_profile;
    QString m_currentPage;
};
