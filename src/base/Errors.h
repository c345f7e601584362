#pragma once

#include <limits>
#include <utility>

/// The status of an operation. Inside one, a failure is thrown by value; its caller sees a result.
enum errors {
    errNone = 0,
    errUnknown = 1,
    errOpenFile = 2,
    errFileType = 3,
    errNoMemory = 4,
    errFacePoints = 5,
    errUnexpectedEnd = 6,
    errNoPoints = 7,
    errPrimitiveType = 8,
    errSaveBlocks = 9,
    errNoSpace = 10,      ///< The disk, or the user's share of it, is full.
    errNoPermission = 11, ///< The system refuses to write there.
    errPointIndex = 12,   ///< A cell names a point that the block does not have.
};

/// The status that the exception being handled stands for. Call it only inside a handler.
errors currentError() noexcept;

void logFailure(const char* operation);

/// Runs `body` and turns whatever it throws into a status and a line in the failure log.
template <typename Body>
errors guarded(const char* operation, Body&& body)
{
    try {
        std::forward<Body>(body)();
        return errNone;
    } catch (...) {
        logFailure(operation);
        return currentError();
    }
}

inline void throwIfFailed(errors status)
{
    if (status != errNone)
        throw status;
}

/// The product of counts that are not negative. Points and cells are numbered with int, so a
/// product beyond that type throws errNoMemory.
template <typename... Counts>
int checkedCount(Counts... counts)
{
    const double product = (1.0 * ... * static_cast<double>(counts));
    if (product < 0 || product > std::numeric_limits<int>::max())
        throw errNoMemory;
    return static_cast<int>(product);
}

template <typename Container>
int countOf(const Container& container)
{
    return static_cast<int>(container.size());
}
