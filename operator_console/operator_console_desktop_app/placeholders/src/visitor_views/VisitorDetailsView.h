#pragma once

#include <QWidget>

// Stands in for the visitor details view until the visitor details are built:
// only its tab numbers.
class VisitorDetailsView : public QWidget
{
    Q_OBJECT

public:
    enum TypeVisitorDetailsTab
    {
        GeneralInfoTab = 0,
        NavigationsTab = 1
    };
    Q_ENUM(TypeVisitorDetailsTab)
};
