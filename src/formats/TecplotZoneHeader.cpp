#include "formats/TecplotZoneHeader.h"

#include "base/Log.h"
#include "formats/Scanner.h"
#include "formats/TecplotLine.h"

#include <algorithm>

namespace {

struct ElementType {
    std::string_view word;
    std::optional<CellKind> kind; ///< Nothing for a zone that is passed over.
    bool statesFaces = false;
};

// A word without "FE" serves both ZONETYPE, which puts that in front, and ET, which does not.
constexpr std::array<ElementType, 7> kElementTypes{{
    {"FELINESEG", std::nullopt},
    {"TRIANGLE", cellTriangle},
    {"QUADRILATERAL", cellQuad},
    {"FEPOLYGON", cellQuad, true},
    {"TETRAHEDRON", cellTetrahedron},
    {"BRICK", cellHexahedron},
    {"FEPOLYHEDRAL", std::nullopt, true},
}};

/// Gathers a header from its lines. Its sizes count from the line that shows what kind of zone
/// it is: the one with I or with the type.
class HeaderBuilder {
public:
    explicit HeaderBuilder(bool isSolution) : m_isSolution(isSolution) {}

    bool isIdentified() const { return m_isIdentified; }

    void addLine(std::string_view line, std::vector<bool>& cellCentred)
    {
        const std::vector<TecplotSetting> settings = settingsOf(line);
        m_isIdentified |= std::ranges::any_of(settings, [this](auto& s) { return identifies(s); });
        for (const TecplotSetting& setting : settings) {
            takeDescription(setting);
            if (m_isIdentified)
                takeSize(setting);
        }
        const auto locations =
            std::ranges::find_if(settings, [](auto& s) { return s.is("VARLOCATION"); });
        if (locations != settings.end())
            readVariableLocations(locations->value, cellCentred);
        m_hasFaces |= holdsKeyword(line, "FACES");
    }

    /// A header that the end of the file cut short says so.
    TecplotZoneHeader finish(bool fileEnded)
    {
        auto& dimensions = m_header.dimensions;
        std::fill(std::ranges::find(dimensions, std::optional<int>()), dimensions.end(),
                  std::nullopt);
        // Elements in blocks are a layout that is not read, whatever else the header says.
        if (m_header.type == TecplotZoneType::FiniteElement && m_header.isBlockPacked)
            throw errPrimitiveType;
        if (!isComplete())
            throw fileEnded ? errUnexpectedEnd : errUnknown;
        return m_header;
    }

private:
    bool identifies(const TecplotSetting& setting) const
    {
        return (setting.key == "I" && (m_isSolution || !setting.startsLine)) ||
               setting.key == "ET" || setting.is("ZONETYPE");
    }

    void takeDescription(const TecplotSetting& setting)
    {
        if (setting.isShort("T") && setting.value.starts_with('"'))
            m_header.title = toText(quotedText(setting.value));
        else if ((setting.is("DATAPACKING") || setting.is("F")) && !setting.word().empty())
            m_header.isBlockPacked = !containsNoCase(setting.word(), "POINT");
        else if (!m_isSolution && (setting.is("ZONETYPE") || setting.is("ET")))
            takeType(setting.word());
    }

    void takeType(std::string_view word)
    {
        const auto type = std::ranges::find_if(
            kElementTypes, [word](const ElementType& t) { return containsNoCase(word, t.word); });
        if (type == kElementTypes.end())
            return;
        m_header.type = type->kind ? TecplotZoneType::FiniteElement : TecplotZoneType::PassedOver;
        m_header.elementKind = type->kind.value_or(m_header.elementKind);
        m_needsFaces = type->statesFaces;
    }

    void takeSize(const TecplotSetting& setting)
    {
        std::optional<int>* size = sizeNamedBy(setting);
        if (size && !*size)
            *size = toInt(setting.word());
    }

    std::optional<int>* sizeNamedBy(const TecplotSetting& setting)
    {
        if (setting.is("NODES") || setting.isShort("N"))
            return &m_header.nodeCount;
        if (setting.is("ELEMENTS") || setting.isShort("E"))
            return &m_header.elementCount;
        for (int axis = 0; axis < 3; ++axis)
            if (setting.is(std::string_view("IJK").substr(axis, 1)))
                return &m_header.dimensions[axis];
        return nullptr;
    }

    bool isComplete() const
    {
        if (m_header.type == TecplotZoneType::Ordered)
            return m_header.dimensions[0].has_value();
        return m_header.nodeCount && m_header.elementCount && (m_hasFaces || !m_needsFaces);
    }

    TecplotZoneHeader m_header;
    bool m_isSolution;
    bool m_isIdentified = false;
    bool m_needsFaces = false;
    bool m_hasFaces = false;
};

void logRecord(std::string_view firstLine)
{
    constexpr int kRuleLength = 71;
    qCDebug(progressLog).noquote() << QString(kRuleLength, '-') + "\t\t\t\t" << toText(firstLine);
}

/// Moves to the next line, unless it holds data or starts another zone.
bool continuesHeader(Scanner& in, bool& fileEnded)
{
    fileEnded = !in.readDataLine();
    if (!fileEnded && !isDataLine(in.line()) && !startsZone(in.line()))
        return true;
    in.unreadLine();
    return false;
}

} // namespace

void TecplotZoneHeaders::skipData()
{
    while (m_in.readDataLine() && isDataLine(m_in.line())) {
    }
    m_in.unreadLine();
}

std::optional<TecplotZoneHeader> TecplotZoneHeaders::next()
{
    int strayLines = 0;
    for (; m_in.readDataLine(); ++strayLines) {
        if (isDataLine(m_in.line()))
            continue;
        logRecord(m_in.line());
        const bool isZone = startsZone(m_in.line());
        HeaderBuilder builder(m_isSolution);
        builder.addLine(m_in.line(), m_cellCentred);
        bool fileEnded = false;
        for (; continuesHeader(m_in, fileEnded); ++strayLines)
            builder.addLine(m_in.line(), m_cellCentred);
        // Other records, such as TEXT and GEOMETRY, may stand between the zones.
        if (isZone || builder.isIdentified())
            return builder.finish(fileEnded);
    }
    // One closing line does no harm; more of them are data that the last header did not count.
    if (strayLines > 1)
        throw errUnknown;
    return std::nullopt;
}
