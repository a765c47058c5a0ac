#pragma once

#include "view_context/CoreActions.h"

class ViewContext;

// The base of the core action set of one main window.
class AbstractCoreActions : public CoreActions
{
public:
    explicit AbstractCoreActions(QObject* parent)
        : CoreActions(parent)
    {
    }

    // The window's action set. The main window makes it with its ViewContext
    // as both arguments (so the context owns it) after it registered itself
    // with the context, and hands it to ViewContext::setCoreActions.
    static CoreActions* create(ViewContext* viewContext, QObject* parent);
};
