#pragma once

// Every model event class.
#include "model_core/model_events/ConsoleModelEvents.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/OperatorModelEvents.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"
