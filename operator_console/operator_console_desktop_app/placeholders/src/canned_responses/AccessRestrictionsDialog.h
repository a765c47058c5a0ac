#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the blocked-IP dialog until it is built: an empty dialog window, child of the main window.
class AccessRestrictionsDialog : public QWidget
{
public:
    AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent);
};
