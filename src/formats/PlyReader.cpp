#include "base/Arrays.h"
#include "base/Parallel.h"
#include "formats/Readers.h"
#include "formats/Scanner.h"
#include "model/ModelClass.h"

#include <algorithm>
#include <string>

namespace {

struct Element {
    std::string name;
    int count = 0;
    std::vector<std::string> properties;
};

void readHeaderLine(Scanner& in)
{
    if (!in.readNextLine())
        throw errUnexpectedEnd;
}

void checkSignature(Scanner& in)
{
    readHeaderLine(in);
    if (in.line() != "ply")
        throw errFileType;
    readHeaderLine(in);
    if (in.nextToken() != "format" || in.nextToken() != "ascii")
        throw errFileType;
}

Element readElement(Scanner& in)
{
    Element element;
    element.name = in.nextToken();
    element.count = in.nextInt();
    if (element.name == "vertex" && element.count < 1)
        throw errNoPoints;
    return element;
}

std::vector<Element> readElements(Scanner& in)
{
    std::vector<Element> elements;
    while (in.readNextLine() && !contains(in.line(), "end_header")) {
        const std::string_view keyword = in.nextToken();
        if (keyword == "element")
            elements.push_back(readElement(in));
        else if (keyword == "property" && !elements.empty())
            elements.back().properties.emplace_back(in.tokens().back());
    }
    return elements;
}

/// Lines are read by position, so a property that is declared must stand where it is looked for.
void checkPosition(const Element& element, std::string_view property, std::ptrdiff_t position)
{
    const auto& names = element.properties;
    const auto found = std::ranges::find_if(
        names, [&](const std::string& name) { return equalsNoCase(name, property); });
    if (found != names.end() && found - names.begin() != position)
        throw errFileType;
}

bool isRead(const Element& element)
{
    return element.name == "vertex" || element.name == "face";
}

/// Refuses a layout other than "x y z ..." lines and "count indices ..." lines, in either order.
/// Gives the elements to read, in the order of their lines.
std::vector<Element> checkLayout(const std::vector<Element>& elements)
{
    std::vector<Element> read;
    bool hasVertices = false;
    bool afterOtherData = false;
    for (const Element& element : elements) {
        if (isRead(element) && element.count > 0 && afterOtherData)
            throw errFileType;
        afterOtherData |= !isRead(element) && element.count > 0;

        if (element.name == "vertex") {
            checkPosition(element, "x", 0);
            checkPosition(element, "y", 1);
            checkPosition(element, "z", 2);
            hasVertices = true;
        } else if (element.name == "face") {
            checkPosition(element, "vertex_indices", 0);
            checkPosition(element, "vertex_index", 0);
        }
        if (isRead(element))
            read.push_back(element);
    }
    if (!hasVertices)
        throw errNoPoints;
    return read;
}

/// Records, a line each, are read on threads in blocks of lines of this size, each split into
/// parts of about the second size, one for a thread at a time.
constexpr std::size_t kBlockBytes = std::size_t{8} << 20;
constexpr std::size_t kPartBytes = std::size_t{1} << 19;

/// Lines ahead, with the records and lines that they hold.
struct Part {
    std::string_view lines;
    std::size_t records = 0;
    std::int64_t lineCount = 0;
    std::size_t first = 0; ///< The number of its first record in the block.
};

/// The next block of lines ahead, in parts that hold at most `wanted` records in all.
std::vector<Part> partsAhead(Scanner& in, std::size_t wanted)
{
    std::string_view lines = in.linesAhead(kBlockBytes);
    std::vector<Part> parts;
    while (!lines.empty()) {
        const std::size_t end =
            lines.size() <= kPartBytes ? kNowhere : lines.find('\n', kPartBytes);
        const std::size_t size = end == kNowhere ? lines.size() : end + 1;
        parts.push_back({lines.substr(0, size)});
        lines.remove_prefix(size);
    }
    forEachInParallel(parts.size(), [&](std::size_t index) {
        Scanner part(parts[index].lines, in);
        while (part.readNextLine())
            ++parts[index].records;
        parts[index].lineCount = part.lineNumber();
    });
    std::size_t first = 0;
    for (Part& part : parts) {
        part.first = first;
        part.records = std::min(part.records, wanted - first);
        first += part.records;
    }
    while (!parts.empty() && parts.back().records == 0)
        parts.pop_back();
    return parts;
}

/// Reads records on threads, while there are lines ahead, until `count` are read: `room(first,
/// count)` makes room for the records from `first` on, and `read(lines, record)` reads the record
/// whose line `lines` has just read. Gives the number of records read. Where a record fails, its
/// block is left unread, for the caller to read one record at a time and fail as it would.
template <typename Room, typename Read>
std::size_t readOnThreads(Scanner& in, std::size_t count, Room room, Read read)
{
    std::size_t done = 0;
    while (done < count) {
        const std::vector<Part> parts = partsAhead(in, count - done);
        if (parts.empty())
            return done;
        const std::size_t records = parts.back().first + parts.back().records;
        room(done, records);
        // The last part may end before its lines do.
        std::int64_t lastBytes = 0;
        std::int64_t lastLines = 0;
        try {
            forEachInParallel(parts.size(), [&](std::size_t index) {
                const Part& part = parts[index];
                Scanner lines(part.lines, in);
                for (std::size_t record = 0; record < part.records; ++record) {
                    lines.readNextLine();
                    read(lines, done + part.first + record);
                }
                if (index + 1 == parts.size()) {
                    lastBytes = std::ssize(part.lines) - lines.bytesAfterLine();
                    lastLines = lines.lineNumber();
                }
            });
        } catch (...) {
            return done;
        }
        std::int64_t bytes = lastBytes;
        std::int64_t lineCount = lastLines;
        for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
            bytes += std::ssize(parts[index].lines);
            lineCount += parts[index].lineCount;
        }
        in.passOver(static_cast<std::size_t>(bytes), lineCount);
        done += records;
    }
    return done;
}

/// Reads on threads the faces ahead while they have `points` points each, up to `count`, and
/// gives their number.
std::size_t readLikeFaces(Scanner& in, std::size_t count, int points, std::vector<int>& corners)
{
    const std::size_t before = corners.size();
    const auto width = static_cast<std::size_t>(points);
    const std::size_t read = readOnThreads(
        in, count,
        [&](std::size_t first, std::size_t records) {
            corners.resize(before + (first + records) * width);
        },
        [&](Scanner& lines, std::size_t record) {
            if (lines.nextInt() != points)
                throw errFileType;
            const auto at = corners.begin() + static_cast<std::ptrdiff_t>(before + record * width);
            for (std::ptrdiff_t corner = 0; corner < points; ++corner)
                at[corner] = lines.nextInt();
        });
    corners.resize(before + read * width);
    return read;
}

/// The faces are read as if all had the points of the first: a file of triangles reserves room
/// for them all at once, and takes the array of its kind only when the count changes. Those
/// after the first that have its points are read on threads.
void readFaces(Scanner& in, int count, MeshClass& mesh)
{
    int lastCount = 0;
    std::vector<int>* corners = nullptr;
    for (int face = 0; face < count; ++face) {
        if (face == 1 && lastCount > 2) {
            face += static_cast<int>(readLikeFaces(in, count - 1, lastCount, *corners));
            if (face == count)
                break;
        }
        in.readNextLine();
        const int pointCount = in.nextInt();
        if (pointCount == 1 && !in.hasToken())
            throw errUnexpectedEnd;
        if (pointCount == 0 || pointCount == 1)
            continue;
        if (pointCount != lastCount) {
            const CellKind kind = checkedFaceKind(pointCount);
            if (mesh.kinds().empty())
                reserveWhole(mesh.cells[kind],
                             in.plausibleCount(count - face, pointCount + 1) * pointCount);
            corners = &cornersOf(mesh, kind, in);
            lastCount = pointCount;
        }
        for (int corner = 0; corner < pointCount; ++corner)
            corners->push_back(in.nextInt());
    }
}

void readVertices(Scanner& in, int count, MeshClass& mesh)
{
    reserveWhole(mesh.points, in.plausibleCount(count, 3));
    const std::size_t read = readOnThreads(
        in, static_cast<std::size_t>(count),
        [&](std::size_t first, std::size_t records) { mesh.points.resize(first + records); },
        [&](Scanner& lines, std::size_t record) { mesh.points[record] = lines.nextPoint(); });
    mesh.points.resize(read);
    for (auto vertex = static_cast<int>(read); vertex < count; ++vertex) {
        in.readNextLine();
        mesh.points.push_back(in.nextPoint());
    }
}

void readPly(Scanner& in, ModelClass& model)
{
    checkSignature(in);
    const std::vector<Element> elements = checkLayout(readElements(in));
    in.endHeader();
    auto mesh = std::make_unique<MeshClass>();
    for (const Element& element : elements) {
        if (element.name == "vertex")
            readVertices(in, element.count, *mesh);
        else
            readFaces(in, element.count, *mesh);
    }
    appendMesh(model, std::move(mesh));
}

} // namespace

errors loadPLY(ModelClass& model, const QString& path)
{
    return readTextFile(path, [&](Scanner& in) { readPly(in, model); });
}
