#include "formats/Scanner.h"
#include "fuzz/FuzzInput.h"

#include <QLoggingCategory>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

namespace {

/// The points of a VTK lattice are computed, so a few bytes may rightly ask for gigabytes. One
/// that is too large to number is refused at once, and stays in the game.
bool asksForLargeLattice(std::string_view bytes)
{
    constexpr double kLargestLattice = 20'000;
    std::istringstream words{std::string(bytes)};
    for (std::string word; words >> word;) {
        if (!equalsNoCase(word, "DIMENSIONS"))
            continue;
        const std::streampos next = words.tellg();
        double points = 1;
        for (int axis = 0; axis < 3 && words >> word; ++axis)
            points *= toInt(word);
        if (points > kLargestLattice && points <= std::numeric_limits<int>::max())
            return containsNoCase(bytes, "STRUCTURED_POINTS");
        words.clear();
        words.seekg(next);
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules("norvexa.*=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString suffix = qEnvironmentVariable("NORVEXA_FUZZ_FORMAT", "off");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (suffix != "vtk" || !asksForLargeLattice(bytes))
        runFuzzInput(suffix, bytes);
    return 0;
}
