#pragma once

#include "base/DrawSettings.h"
#include "base/Errors.h"
#include "blocks/CellKind.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

class MeshClass;
class ModelClass;
class QFile;
class Scanner;

// A reader appends the blocks and function names of a file to the model. It stores point numbers
// as they stand: `prepareData` checks them.

errors loadOFF(ModelClass& model, const QString& path);
errors loadOBJ(ModelClass& model, const QString& path);
errors loadPLY(ModelClass& model, const QString& path);
errors loadSTL(ModelClass& model, const QString& path);
/// The path may name either file of the pair.
errors loadStarCD(ModelClass& model, const QString& path);
/// Also names and colours the model after the organ that its name mentions.
errors loadSURF(ModelClass& model, const QString& path);
errors loadRAW(ModelClass& model, const QString& path);
errors loadMESH(ModelClass& model, const QString& path);
errors loadVTK(ModelClass& model, const QString& path, const DrawSettings& settings);
errors loadTecplot(ModelClass& model, const QString& path);

// What the readers share.

/// Opens the file and runs `read` on it. Whatever that throws becomes the status, and the number
/// of the line reached goes to the failure log after `label`.
errors readTextFile(const QString& path, const std::function<void(Scanner&)>& read,
                    const char* label = "Error number:");
/// Likewise for a file that has no lines. A file that cannot be opened is not logged.
errors readBinaryFile(const QString& path, const std::function<void(QFile&)>& read);

/// Stands for a number that no point can have, so that `prepareData` refuses the block.
constexpr int kNoPoint = -1;

/// The index of a point that a file counts from 1.
constexpr int pointIndexOf(int number)
{
    return number > 0 ? number - 1 : kNoPoint;
}

/// The segment or polygon of that many points. Throws when there is no such kind.
constexpr CellKind checkedFaceKind(int pointCount)
{
    if (pointCount < cellSegment)
        throw errFacePoints;
    if (pointCount > cellLargestPolygon)
        throw errPrimitiveType;
    return polygonKind(pointCount);
}

/// Makes room in an array that is still empty for as many values as the rest of the file can hold.
/// Growing from nothing would leave the allocator with as much again in outgrown pieces. The room
/// is bounded, and untouched until it is used.
template <typename T>
void reserveForRest(std::vector<T>& values, std::int64_t mostValues)
{
    constexpr std::int64_t kLargestRoom = (64 << 20) / sizeof(T);
    if (values.capacity() == 0)
        values.reserve(static_cast<std::size_t>(std::min(mostValues, kLargestRoom)));
}

/// The corners of the block's faces of that kind, with room for the rest of the file if they are
/// its first faces.
std::vector<int>& cornersOf(MeshClass& mesh, CellKind kind, const Scanner& in);

/// Hands the model a finished block, without the spare room that its arrays gained as they grew.
void appendMesh(ModelClass& model, std::unique_ptr<MeshClass> mesh);
