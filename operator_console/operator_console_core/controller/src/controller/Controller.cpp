/*
 * Hides the concrete controller behind the abstract interface, so callers need no implementation
 * header.
 */
#include "controller/Controller.h"

#include "controller/impl/ControllerImpl.h"

Controller::Controller(QObject* parent)
    : QObject(parent)
{
}

Controller* Controller::create(ControllerNeeds* needs, QObject* parent)
{
    return new controller_impl::ControllerImpl(needs, parent);
}
