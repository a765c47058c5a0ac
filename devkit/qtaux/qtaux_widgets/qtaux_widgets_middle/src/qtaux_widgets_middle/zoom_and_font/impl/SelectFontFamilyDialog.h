#pragma once

#include <QWidget>

class AdaptiveLayoutWidgetList;

// Every installed font family written in its own face, in columns; a click
// on one reports it and closes the dialog.
class SelectFontFamilyDialog : public QWidget
{
    Q_OBJECT

public:
    SelectFontFamilyDialog(bool isFixedPitchOnly, QWidget* parent);

    AdaptiveLayoutWidgetList* widgetList() const { return m_widgetList; }

signals:
    void done(const QString& fontFamily);

private slots:
    void onFontFamilyPreviewWidgetClicked();

private:
    AdaptiveLayoutWidgetList* m_widgetList;
};
