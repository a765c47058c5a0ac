/*
 * Binds the abstract logger interface to its single, function-local static implementation.
 */
#include "ApplicationLogger.h"

#include "impl/ApplicationLoggerImpl.h"

ApplicationLogger* ApplicationLogger::instance()
{
    static application_logger_impl::ApplicationLoggerImpl logger;
    return &logger;
}
