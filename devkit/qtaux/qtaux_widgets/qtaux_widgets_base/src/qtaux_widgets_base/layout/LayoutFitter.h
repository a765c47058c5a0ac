#pragma once

#include <QList>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

// Applies the first of several arrangements of a widget's layout (widest
// first) that fits the widget's width, again at every resize; the widget is
// never made narrower than its narrowest arrangement.
class LayoutFitter : public QObject
{
    Q_OBJECT

public:
    LayoutFitter(const QList<std::function<void()>>& variants, QWidget* widget);

    // The minimum size under the first arrangement.
    QSize preferredSize() const { return m_preferredSize; }
    int appliedVariant() const { return m_appliedVariant; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    QSize layoutMinimumSize() const;

    QList<std::function<void()>> m_variants;
    QWidget* m_widget;
    QSize m_preferredSize;
    int m_appliedVariant = -1;
};
