#pragma once

#include <QWidget>

namespace main_window_impl {

// The About window: header logo, program name, version, build, platform and
// distribution channel, the maker's legal notice, address and telephone
// lines, and the terms of service. At most one is open in the application.
class AboutDialog : public QWidget
{
public:
    explicit AboutDialog(QWidget* parent);

    // Opens the About window over parent, or brings the open one to the front.
    static void popup(QWidget* parent);

    // The window's text: one HTML document.
    static QString html(const QColor& linkColor);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace main_window_impl
