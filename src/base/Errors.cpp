/*
 * Maps the exception being handled to a status by rethrowing it, and logs failed operations.
 */
#include "base/Errors.h"

#include "base/Log.h"

#include <new>
#include <stdexcept>

errors currentError() noexcept
{
    try {
        // Outside a handler this calls std::terminate.
        throw;
    } catch (errors status) {
        return status;
    } catch (const std::bad_alloc&) {
        return errNoMemory;
    } catch (const std::length_error&) {
        return errNoMemory;
    } catch (...) {
        return errUnknown;
    }
}

void logFailure(const char* operation)
{
    qCWarning(failureLog, "Error in function: %s", operation);
}
