#pragma once

#include <QObject>
#include <QString>

class ViewContext;

namespace main_window_impl {

// Keeps the main window's title: the operator login, the account login, a
// diagnostics marker when the program runs with "--diagnostics", and the
// displayed presence, recomputed on every profile update and presence change.
class MainWindowTitle : public QObject
{
public:
    MainWindowTitle(ViewContext* viewContext, QObject* parent);

    // The title for the given inputs.
    static QString compose(const QString& operatorLogin, const QString& companyLogin, bool diagnostics,
                           const QString& presenceText);

private:
    void update();

    ViewContext* m_viewContext;
};

} // namespace main_window_impl
