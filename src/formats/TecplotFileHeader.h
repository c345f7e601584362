#pragma once

#include <QStringList>

#include <string>
#include <string_view>

class Scanner;

// The lines at the top of a Tecplot file. Text in double quotes is never taken for a keyword.

/// The line with blanks for all that stands between double quotes.
std::string withoutQuotedText(std::string_view line);
/// Anywhere outside double quotes, in any letter case.
bool holdsKeyword(std::string_view line, std::string_view keyword);
/// From the double quote that begins the text to the next one, or to the end.
std::string_view quotedText(std::string_view text);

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
