#pragma once

#include "base/Vec3.h"

#include <cstddef>

enum LatticeAxis { axisI, axisJ, axisK };

/// One step along each axis.
constexpr Int3 kOneStep{1, 1, 1};

/// The positions from `low` to `high` along each axis, both included.
struct LatticeBox {
    Int3 low;
    Int3 high;

    Int3 counts() const { return high - low + kOneStep; }
    bool isEmpty() const { return high.x < low.x || high.y < low.y || high.z < low.z; }
    std::size_t size() const
    {
        return isEmpty() ? 0 : std::size_t{1} * counts().x * counts().y * counts().z;
    }

    /// The one layer at `index` along `axis`.
    LatticeBox layer(LatticeAxis axis, int index) const
    {
        LatticeBox box = *this;
        box.low[axis] = box.high[axis] = index;
        return box;
    }

    /// Calls `visit(position)` with I outermost and K innermost.
    template <typename Visit>
    void forEach(Visit visit, const Int3& step = kOneStep) const
    {
        for (int i = low.x; i <= high.x; i += step.x)
            for (int j = low.y; j <= high.y; j += step.y)
                for (int k = low.z; k <= high.z; k += step.z)
                    visit(Int3{i, j, k});
    }

    /// The position that `forEach` visits after `number` others.
    Int3 position(int number) const
    {
        const Int3 n = counts();
        return low + Int3{number / n.z / n.y, number / n.z % n.y, number % n.z};
    }
};

/// A rectangle of lattice quads across one axis, each named by its lowest corner.
struct LatticePatch {
    /// The quads of one layer of the points in `box`.
    LatticePatch(const LatticeBox& box, LatticeAxis axis, int index)
        : across(axis), quads(LatticeBox{box.low, box.high - kOneStep}.layer(axis, index))
    {
    }

    LatticeAxis across;
    LatticeBox quads;
};
