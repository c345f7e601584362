#pragma once

#include "base/Vec3.h"

#include <QString>

#include <cstdint>
#include <vector>

class Scanner;

struct VtkArray {
    QString name;
    std::vector<_DREAL> values;
};

/// What the attributes need to know of the dataset that they belong to.
struct VtkDatasetShape {
    int pointCount = 0;
    std::int64_t cellCount = 0;
    bool isGrid = false;
};

/// The point and cell data of a legacy VTK file.
///
/// The readers start after the keyword of a line, and throw errUnexpectedEnd when that line is
/// short. An array that the end of the file cuts short is dropped.
class VtkAttributes {
public:
    /// Unless `keepsAllCellArrays`, only the first one is kept.
    explicit VtkAttributes(bool keepsAllCellArrays) : m_keepsAllCellArrays(keepsAllCellArrays) {}

    void startPointData(Scanner& in, const VtkDatasetShape& shape);
    void startCellData(Scanner& in, const VtkDatasetShape& shape);
    void readScalars(Scanner& in, const VtkDatasetShape& shape);
    void readField(Scanner& in, const VtkDatasetShape& shape);

    std::vector<VtkArray> pointArrays; ///< One a component.
    std::vector<VtkArray> cellArrays;  ///< In the file's order of cells.

private:
    enum class State { None, Points, Cells };

    void readPointScalars(Scanner& in, int pointCount);
    void readCellScalars(Scanner& in, const VtkDatasetShape& shape);
    // These are false when the file ends before the values do.
    bool readFieldArray(Scanner& in, const VtkDatasetShape& shape);
    bool readCellArray(Scanner& in, const QString& name, std::int64_t cellCount);

    bool m_keepsAllCellArrays;
    State m_state = State::None;
};
