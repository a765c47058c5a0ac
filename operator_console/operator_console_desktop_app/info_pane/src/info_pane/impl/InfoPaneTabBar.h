#pragma once

#include <QWidget>

namespace info_pane_impl {

class InfoPaneImpl;

// The row of tab buttons over the info pane's pages; exactly the button of
// the current index is checked.
class InfoPaneTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit InfoPaneTabBar(InfoPaneImpl* parent);

    void setCurrentIndex(int index);
    int currentIndex() const { return m_currentIndex; }

signals:
    void currentIndexChanged(int currentIndex);

public slots:
    void adjust();
    void onButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_currentIndex = 0;
};

} // namespace info_pane_impl
