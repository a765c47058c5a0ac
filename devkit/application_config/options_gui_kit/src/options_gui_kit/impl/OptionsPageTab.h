#pragma once

#include <QWidget>

class MLabel;
class OptionsPage;
class SvgIconWidget;

namespace options_widget_impl {

// One row of the tab list: the page's icon and title, "* " before the title
// while the page holds unsaved changes, the accent background while current.
class OptionsPageTab : public QWidget
{
    Q_OBJECT

public:
    OptionsPageTab(OptionsPage* page, QWidget* parent);

    OptionsPage* optionsPage() const { return m_optionsPage; }
    MLabel* titleLabel() const { return m_titleLabel; }
    SvgIconWidget* iconWidget() const { return m_iconWidget; }

    void setCurrent(bool isCurrent);
    bool isCurrent() const { return m_isCurrent; }
    void setCurrentHighlightEnabled(bool isEnabled);
    bool isHighlighted() const { return m_isCurrentHighlightEnabled && m_isCurrent; }

    // The background painted for the hover state given.
    QColor backgroundColor(bool isHovered) const;

signals:
    void clicked(OptionsPageTab* tab);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void emitClicked();
    void onHasUnsavedChangedToggled();
    void adjustColors();

private:
    OptionsPage* m_optionsPage;
    SvgIconWidget* m_iconWidget;
    MLabel* m_titleLabel;
    bool m_isCurrent = false;
    bool m_isCurrentHighlightEnabled = true;
};

} // namespace options_widget_impl
