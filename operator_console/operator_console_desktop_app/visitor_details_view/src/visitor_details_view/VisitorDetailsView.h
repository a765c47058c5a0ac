#pragma once

#include <QWidget>

class MPalette;
class ViewContext;
class Visitor;

// One visitor of the company's web site in three tabs: General Info,
// Navigations and Room Details (enabled while the visitor has a chat).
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

    static VisitorDetailsView* create(ViewContext* viewContext, QWidget* parent);

    // The general information page of a visitor (not null) in the colours of
    // the palette that governs the widget showing it.
    static QString generalInfoHtml(const Visitor* visitor, const MPalette* palette);

    virtual void showGeneralInfo() = 0;
    virtual void showNavigations() = 0;
    virtual void setVisitor(qint64 visitorId) = 0;

protected:
    explicit VisitorDetailsView(QWidget* parent);
};
