/*
 * Looks up constant face tables for the four volume kinds; within a cell, neighbouring faces run
 * along their shared edge in opposite directions, so all its faces wind the same way.
 */
#include "blocks/CellKind.h"

namespace {

// A triangle leaves corners[3] at 0, itself a valid position, so loops must stop at size.
constexpr CellFace kTetrahedronFaces[] = {
    {3, {1, 2, 3}}, {3, {0, 2, 1}}, {3, {0, 1, 3}}, {3, {0, 3, 2}}};

constexpr CellFace kPyramidFaces[] = {
    {3, {0, 1, 4}}, {3, {1, 2, 4}}, {3, {2, 3, 4}}, {3, {3, 0, 4}}, {4, {0, 3, 2, 1}}};

constexpr CellFace kPrismFaces[] = {
    {3, {0, 1, 2}}, {3, {5, 4, 3}}, {4, {0, 2, 5, 3}}, {4, {2, 1, 4, 5}}, {4, {1, 0, 3, 4}}};

constexpr CellFace kHexahedronFaces[] = {{4, {0, 1, 5, 4}}, {4, {0, 3, 2, 1}}, {4, {0, 4, 7, 3}},
                                         {4, {6, 7, 4, 5}}, {4, {6, 2, 3, 7}}, {4, {6, 5, 1, 2}}};

} // namespace

std::span<const CellFace> cellFaces(CellKind kind)
{
    switch (kind) {
    case cellTetrahedron:
        return kTetrahedronFaces;
    case cellPyramid:
        return kPyramidFaces;
    case cellPrism:
        return kPrismFaces;
    case cellHexahedron:
        return kHexahedronFaces;
    default:
        return {};
    }
}
