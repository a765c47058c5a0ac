#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QWidget>

class LayoutFitter;

namespace spell_checker_impl {

// One check box per dictionary name, in three, two or one columns,
// whichever fits the width; changed at every toggle.
class LanguagesListWidget : public QWidget
{
    Q_OBJECT
public:
    LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent);

    // Each check box's name and state.
    QMap<QString, bool> languages() const;

    QSize sizeHint() const override;

signals:
    void changed();

private:
    void arrangeInColumns(int columnCount);

    LayoutFitter* m_layoutFitter;
};

} // namespace spell_checker_impl
