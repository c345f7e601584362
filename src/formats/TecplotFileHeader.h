#pragma once

#include <QStringList>

class Scanner;

/// What the lines at the top of a Tecplot file state.
struct TecplotFileHeader {
    QString title;
    QStringList variables;
};

/// Leaves the first line of the first zone unread. Throws errUnknown when no ZONE line follows
/// the variables.
TecplotFileHeader readTecplotFileHeader(Scanner& in);

/// The variables of a solution file; whatever precedes them is passed over. Throws errUnknown
/// when there are none.
QStringList readTecplotSolutionHeader(Scanner& in);
