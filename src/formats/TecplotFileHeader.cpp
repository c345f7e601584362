/*
 * Reads the title and the variable names that precede the zones of a Tecplot file, and the names
 * alone from a solution file. Both readers find their end only by reading a line too far, so they
 * hand that line back to the scanner for whoever reads the zones. Names go into one list in file
 * order, and a variable is known by its place in it.
 */
#include "formats/TecplotFileHeader.h"

#include "formats/Scanner.h"
#include "formats/TecplotLine.h"

#include <algorithm>

namespace {

/// The title that begins the text, with its double quotes if it has them.
std::string_view leadingTitle(std::string_view text)
{
    if (text.starts_with('"'))
        return text.substr(0, quotedText(text).size() + 2);
    return trimmed(text.substr(0, text.find_first_of("=\"")));
}

QString titleText(std::string_view title)
{
    return toText(title.starts_with('"') ? quotedText(title) : title);
}

/// Takes the title out of the line, so that no word of it counts as a keyword.
QString takeTitle(Scanner& in, std::string& line)
{
    const std::size_t keyword = findKeyword(line, "TITLE");
    const std::size_t equals = line.find('=', keyword);
    const std::string_view value =
        equals == kNowhere ? "" : trimmed(std::string_view(line).substr(equals + 1));
    if (!value.empty()) {
        const std::string_view title = leadingTitle(value);
        QString text = titleText(title);
        // Must come after the text is converted, since title is a view into this very line. TITLE
        // = "a" VARIABLES = "x" loses its first 11 characters: the value begins at 8, and its
        // title is 3 long with the quotes.
        line.erase(keyword, value.data() + title.size() - &line[keyword]);
        return text;
    }

    in.readDataLine();
    std::string_view next = in.line();
    // The equals sign may stand on this second line instead. Without one, rfind gives npos, and
    // adding 1 wraps it to 0, which keeps the whole line.
    if (equals == kNowhere)
        next = trimmed(next.substr(withoutQuotedText(next).rfind('=') + 1));
    return next.starts_with('"') ? titleText(next) : toText(next);
}

bool isUnquotedName(std::string_view text)
{
    return text.find_first_not_of(", \t") != kNowhere && text.find('=') == kNowhere &&
           !containsNoCase(text, "VARIABLES");
}

void appendNames(std::string_view line, QStringList& names)
{
    // The pieces lie outside and inside the quotes by turns: "x", "y" splits into nothing, x, a
    // comma with a blank, and y. Quoted pieces count even when empty, so that later variables keep
    // their place.
    for (bool isQuoted = false; !line.empty(); isQuoted = !isQuoted) {
        const std::string_view piece = line.substr(0, line.find('"'));
        line.remove_prefix(std::min(piece.size() + 1, line.size()));
        if (isQuoted || isUnquotedName(piece))
            names.append(toText(trimmed(piece.substr(!isQuoted && piece.starts_with(',')))));
    }
}

/// Names without double quotes on the VARIABLES line itself hold no blank or comma, which
/// separate them there.
void appendVariablesLine(std::string_view line, QStringList& names)
{
    const std::size_t equals = line.find('=', findKeyword(line, "VARIABLES"));
    // Only a list without quotes that follows an equals sign is split at separators: VARIABLES =
    // x, y z gives three names.
    if (contains(line, "\"") || equals == kNowhere) {
        appendNames(line, names);
        return;
    }
    std::string_view rest = line.substr(equals + 1);
    constexpr std::string_view kSeparators = ", \t";
    while (rest.find_first_not_of(kSeparators) != kNowhere) {
        rest.remove_prefix(rest.find_first_not_of(kSeparators));
        const std::string_view name = rest.substr(0, rest.find_first_of(kSeparators));
        names.append(toText(name));
        rest.remove_prefix(name.size());
    }
}

/// A file that names its variables and has no zone has no points.
void readNamesUpToZone(Scanner& in, QStringList& names)
{
    while (in.readDataLine()) {
        if (holdsKeyword(in.line(), "ZONE")) {
            in.unreadLine();
            return;
        }
        appendNames(in.line(), names);
    }
    throw errNoPoints;
}

bool isFileHeaderLine(std::string_view line)
{
    return holdsKeyword(line, "TITLE") || holdsKeyword(line, "FILETYPE") ||
           holdsKeyword(line, "VARIABLES");
}

} // namespace

TecplotFileHeader readTecplotFileHeader(Scanner& in)
{
    TecplotFileHeader header;
    while (in.readDataLine() && isFileHeaderLine(in.line())) {
        std::string line(in.line());
        if (holdsKeyword(line, "TITLE"))
            header.title = takeTitle(in, line);
        if (holdsKeyword(line, "VARIABLES")) {
            appendVariablesLine(line, header.variables);
            readNamesUpToZone(in, header.variables);
        }
    }
    in.unreadLine();
    return header;
}

QStringList readTecplotSolutionHeader(Scanner& in)
{
    do {
        if (!in.readDataLine())
            throw errUnknown;
    } while (!holdsKeyword(in.line(), "VARIABLES"));

    QStringList names;
    appendVariablesLine(in.line(), names);
    // A line that does not begin with a quote can supply names only while there are none yet.
    // After that it ends the list, so that a line of numbers is not taken for names.
    while (in.readDataLine() && !holdsKeyword(in.line(), "ZONE") &&
           (names.isEmpty() || in.line().starts_with('"')))
        appendNames(in.line(), names);
    in.unreadLine();
    return names;
}
