/*
 * Gives all callers one static implementation object, which they must not delete.
 */
#include "application_logger/ApplicationLogger.h"

#include "application_logger/impl/ApplicationLoggerImpl.h"

ApplicationLogger* ApplicationLogger::instance()
{
    static application_logger_impl::ApplicationLoggerImpl logger;
    return &logger;
}
