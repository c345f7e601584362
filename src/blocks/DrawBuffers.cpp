#include "blocks/DrawBuffers.h"

#include "base/OpenGL.h"

DrawBuffers::~DrawBuffers()
{
    for (const unsigned name : m_names)
        if (name != 0)
            glDeleteBuffers(1, &name);
}

void DrawBuffers::drop(std::initializer_list<Buffer> buffers)
{
    for (const Buffer buffer : buffers) {
        if (m_names[buffer] == 0)
            continue;
        glDeleteBuffers(1, &m_names[buffer]);
        m_names[buffer] = 0;
        m_upToDate.reset(buffer);
    }
}

bool DrawBuffers::bind(Buffer buffer, unsigned target) const
{
    if (!m_upToDate[buffer] || m_empty[buffer])
        return false;
    glBindBuffer(target, m_names[buffer]);
    return true;
}

void* DrawBuffers::map(Buffer buffer, std::size_t bytes)
{
    m_empty[buffer] = bytes == 0;
    if (bytes == 0) {
        drop({buffer});
        m_upToDate.set(buffer);
        return nullptr;
    }
    if (m_names[buffer] == 0)
        glGenBuffers(1, &m_names[buffer]);
    if (m_names[buffer] == 0)
        return nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, m_names[buffer]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    void* data = glMapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY);
    if (data == nullptr)
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    return data;
}

void DrawBuffers::unmap(Buffer buffer)
{
    m_upToDate[buffer] = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
