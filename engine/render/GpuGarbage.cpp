// Deferred deletion of GL objects; see GpuGarbage.h.
#include "engine/render/GpuGarbage.h"

#include "engine/render/GL.h"

#include <vector>

namespace eng::GpuGarbage {
namespace {

// Queues GL names together with the context that made them, then deletes them in a batch. The
// typed functions all go through Add, which keeps a name only if its context is the current one,
// so SetCurrent must run before anything is queued. Collect later empties the current context's
// entries, while DropContext discards entries without calling GL.
enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };
struct Pending {
    unsigned context;
    Kind kind;
    GLuint handle;
};

unsigned g_next = 1;
unsigned g_current = 0;
std::vector<Pending>& PendingList() {
    static std::vector<Pending> list;
    return list;
}
void Add(unsigned context, Kind kind, unsigned handle) {
    if (context == 0 || handle == 0 || context != g_current) return;  // a dead context took its objects along
    PendingList().push_back({context, kind, handle});
}

}  // namespace

// Ids count up from 1, leaving 0 to mean no context.
unsigned NewContext() { return g_next++; }
unsigned Current() { return g_current; }
void SetCurrent(unsigned context) { g_current = context; }
void DropContext(unsigned context) {
    std::erase_if(PendingList(), [&](const Pending& p) { return p.context == context; });
    if (g_current == context) g_current = 0;
}

void Texture(unsigned c, unsigned h) { Add(c, Kind::Texture, h); }
void Buffer(unsigned c, unsigned h) { Add(c, Kind::Buffer, h); }
void VertexArray(unsigned c, unsigned h) { Add(c, Kind::VertexArray, h); }
void Framebuffer(unsigned c, unsigned h) { Add(c, Kind::Framebuffer, h); }
void Renderbuffer(unsigned c, unsigned h) { Add(c, Kind::Renderbuffer, h); }

void Collect() {
    if (g_current == 0) return;
    auto& list = PendingList();
    for (const Pending& p : list) {
        // Entries queued before a switch of context stay for their own; the same number here could
        // name a different live object.
        if (p.context != g_current) continue;
        switch (p.kind) {
            case Kind::Texture: glDeleteTextures(1, &p.handle); break;
            case Kind::Buffer: glDeleteBuffers(1, &p.handle); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &p.handle); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &p.handle); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &p.handle); break;
        }
    }
    // Erased after the loop, because removing inside it would invalidate its iterators.
    std::erase_if(list, [](const Pending& p) { return p.context == g_current; });
}

}  // namespace eng::GpuGarbage
