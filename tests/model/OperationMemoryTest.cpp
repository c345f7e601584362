#include "model/Copies.h"
#include "model/Isosurfaces.h"
#include "model/Sections.h"
#include "support/Blocks.h"
#include "support/MemoryLimit.h"
#include "support/ShownModel.h"

#include <gmock/gmock.h>

// A result that cannot be held is refused before it is computed: under overcommit the kernel would
// end the program, with every open model, part-way through it.
TEST(OperationMemory, AResultThatCannotBeHeldIsRefusedAtOnce)
{
    const auto source =
        makeShownModel(withField(makeGrid(200, 200, 200), [](const _DREAL3& p) { return p.x; }));
    const AddressSpaceLimit limit(256e6);
    const double peakBefore = peakResidentBytes();
    EXPECT_EQ(convertGridsToMeshes(*source).status, errNoMemory);
    EXPECT_LT(peakResidentBytes() - peakBefore, 16e6);

    // A section or an isosurface that fits is still made.
    EXPECT_EQ(setSmoothIntersection(*source, {99.5, 0, 0}, {1, 0, 0}, true).status, errNone);
    EXPECT_EQ(createIsosurfaces(*source, {99.5}).status, errNone);
}
