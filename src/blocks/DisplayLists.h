#pragma once

#include <bitset>

/// The OpenGL display lists of a block, and which of them are out of date. The names are taken
/// from OpenGL at the first compilation and given back on destruction, so a block that was never
/// drawn owns none. A copy starts without lists.
class DisplayLists {
public:
    enum List { SelectedFaces, Isolines, ListCount };

    DisplayLists() = default;
    DisplayLists(const DisplayLists&) {}
    DisplayLists& operator=(const DisplayLists&) = delete;
    ~DisplayLists();

    void invalidate(List list) { m_upToDate.reset(list); }
    void invalidateAll() { m_upToDate.reset(); }

    /// Records what `emitGeometry` draws, unless the list is up to date.
    template <typename Emit>
    void compile(List list, Emit emitGeometry)
    {
        if (m_upToDate[list] || !begin(list))
            return;
        emitGeometry();
        end(list);
    }

    void call(List list) const;

    /// The first of the names, or 0 while there are none.
    unsigned listBase() const { return m_listBase; }

private:
    bool begin(List list);
    void end(List list);

    unsigned m_listBase = 0;
    std::bitset<ListCount> m_upToDate;
};
