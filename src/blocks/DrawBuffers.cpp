#include "blocks/DrawBuffers.h"

#include "base/MemoryGuard.h"
#include "base/OpenGL.h"

#include <QOpenGLContext>

#include <unistd.h>

#include <cstdlib>

namespace {

// The target of a buffer that takes memory of the program's own, and the extension that has it.
constexpr GLenum kOwnMemory = 0x9160;
constexpr const char* kOwnMemoryExtension = "GL_AMD_pinned_memory";

/// Below this, clearing a buffer of OpenGL's costs little.
constexpr std::size_t kLeastOwnPages = std::size_t{1} << 20;

/// A driver may read a little beyond the last element, as it does in buffers of its own.
constexpr std::size_t kReadBeyond = 256;

bool takesOwnMemory()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr && context->hasExtension(kOwnMemoryExtension);
}

/// Takes the errors that a refused buffer left, which are reported as its refusal.
void clearErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace

/// Memory for a buffer, aligned to a page as drivers may require of memory that they take. It comes
/// from the allocator, which may give again what the program freed a moment before, as it would
/// for a buffer of the driver's.
class DrawBuffers::Pages {
public:
    explicit Pages(std::size_t bytes) : m_bytes(bytes)
    {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        m_data = std::aligned_alloc(page, (bytes + kReadBeyond + page - 1) / page * page);
        if (m_data != nullptr)
            mapPagesAtOnce(m_data, m_bytes);
    }
    ~Pages() { std::free(m_data); }
    Q_DISABLE_COPY_MOVE(Pages)

    void* data() const { return m_data; }
    std::size_t bytes() const { return m_bytes; }

private:
    void* m_data = nullptr;
    std::size_t m_bytes = 0;
};

DrawBuffers::DrawBuffers() = default;

DrawBuffers::DrawBuffers(const DrawBuffers& /*other*/) {}

DrawBuffers::~DrawBuffers()
{
    for (const unsigned name : m_names)
        if (name != 0)
            glDeleteBuffers(1, &name);
    for (std::unique_ptr<Pages>& pages : m_pages)
        release(std::move(pages));
}

void DrawBuffers::release(std::unique_ptr<Pages> pages)
{
    // OpenGL may still be reading them for a frame that it has not finished.
    if (pages != nullptr)
        glFinish();
}

void DrawBuffers::drop(std::initializer_list<Buffer> buffers)
{
    for (const Buffer buffer : buffers) {
        if (m_names[buffer] == 0)
            continue;
        glDeleteBuffers(1, &m_names[buffer]);
        m_names[buffer] = 0;
        release(std::move(m_pages[buffer]));
        m_upToDate.reset(buffer);
        m_refused.reset(buffer);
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
    m_refused.reset(buffer);
    const bool own = bytes >= kLeastOwnPages && takesOwnMemory();
    // A buffer on pages of ours goes with its name, so that OpenGL never writes another store
    // into pages that are about to be given back.
    if (bytes == 0 || own || m_pages[buffer] != nullptr)
        drop({buffer});
    if (bytes == 0) {
        m_upToDate.set(buffer);
        return nullptr;
    }
    if (m_names[buffer] == 0)
        glGenBuffers(1, &m_names[buffer]);
    if (m_names[buffer] == 0) {
        m_refused.set(buffer);
        return nullptr;
    }
    if (own) {
        auto pages = std::make_unique<Pages>(bytes);
        if (pages->data() != nullptr) {
            m_writing = std::move(pages);
            return m_writing->data();
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_names[buffer]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    void* data = glMapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY);
    m_refused[buffer] = data == nullptr;
    if (data == nullptr) {
        clearErrors();
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    return data;
}

void DrawBuffers::unmap(Buffer buffer)
{
    if (m_writing == nullptr) {
        m_upToDate[buffer] = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return;
    }
    std::unique_ptr<Pages> pages = std::move(m_writing);
    const auto bytes = static_cast<GLsizeiptr>(pages->bytes());
    glBindBuffer(kOwnMemory, m_names[buffer]);
    glBufferData(kOwnMemory, bytes, pages->data(), GL_STATIC_DRAW);
    glBindBuffer(kOwnMemory, 0);
    if (glGetError() == GL_NO_ERROR) {
        m_pages[buffer] = std::move(pages);
    } else {
        // Refused, or an error left from before: a store of OpenGL's own takes a copy.
        glBindBuffer(GL_ARRAY_BUFFER, m_names[buffer]);
        glBufferData(GL_ARRAY_BUFFER, bytes, pages->data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        m_refused[buffer] = glGetError() != GL_NO_ERROR;
        clearErrors();
    }
    m_upToDate[buffer] = !m_refused[buffer];
}
