#include "blocks/DisplayLists.h"

#include "base/OpenGL.h"

DisplayLists::~DisplayLists()
{
    if (m_listBase != 0)
        glDeleteLists(m_listBase, ListCount);
}

void DisplayLists::call(List list) const
{
    if (m_upToDate[list])
        glCallList(m_listBase + list);
}

bool DisplayLists::begin(List list)
{
    if (m_listBase == 0)
        m_listBase = glGenLists(ListCount);
    if (m_listBase == 0)
        return false;
    // OpenGL keeps the old contents until the new ones are complete. Emptying the list first halves
    // the memory that recompiling it needs.
    glNewList(m_listBase + list, GL_COMPILE);
    glEndList();
    glNewList(m_listBase + list, GL_COMPILE);
    return true;
}

void DisplayLists::end(List list)
{
    glEndList();
    m_upToDate.set(list);
}
