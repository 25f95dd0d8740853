// GL execution of a frame plan. Order per frame: deferred deletions, instance upload, the sun's
// shadow map, then each camera pass (clear, sky, opaque, transparent, billboards), then 2D.
#include "engine/render/GLBackend.h"

#include "engine/core/Log.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/MipChain.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace eng {
namespace {

// Interleaved layout of a mesh vertex: 12 floats, 48 bytes. BindMesh describes it to GL as
// attributes 0 to 3 in this order, so a change here needs the matching change there; attributes 4
// to 7 are taken by the instance matrix.
struct Vertex {
    float pos[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// One corner of a 2D quad, already rotated and placed in window pixels by DrawQuads. The four
// corners of a quad are stored one after another, as the index pattern of EnsureQuadIndices
// expects.
struct QuadVertex {
    float pos[2];
    float uv[2];
    float color[4];
};

// All four corners of a billboard carry the same centre; `corner` is the rotated offset from it,
// measured along the camera's right and up axes, which DrawBillboards passes as uniforms.
struct BillboardVertex {
    float center[3];
    float corner[2];
    float uv[2];
    float color[4];
};

// Returns 0 when the source does not compile, after logging the driver's message (cut to the
// 2048-byte buffer); 0 is never a valid shader name, so Link can test for it.
GLuint Compile(GLenum type, const char* src, const char* what) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("renderer: {} shader did not compile: {}", what, log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const char* vs, const char* fs, const char* what) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, what), f = Compile(GL_FRAGMENT_SHADER, fs, what);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // A shader attached to a program is only marked for deletion here and goes when the program
    // does, so the program needs no separate clean-up of its shaders.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error("renderer: {} program did not link: {}", what, log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Alpha is dropped: the uniforms set through this overload are three-component colours.
void SetVec3(GLint loc, const Color& c) { glUniform3f(loc, c.r, c.g, c.b); }
void SetVec3(GLint loc, const Vec3& v) { glUniform3f(loc, v.x, v.y, v.z); }

// GL's viewport origin is the bottom-left; plans keep rectangles with y from the top.
void ViewportFromTop(const Vec4& r, const Vec2& target) {
    const GLint x = static_cast<GLint>(r.x), w = static_cast<GLint>(r.z), h = static_cast<GLint>(r.w);
    // The bottom edge measured from the bottom of the target: on a 1080 pixel high target, a
    // rectangle at y 100 with height 200 gets 1080 - 100 - 200 = 780.
    const GLint y = static_cast<GLint>(target.y - r.y - r.w);
    glViewport(x, y, w, h);
    // The scissor follows the viewport because glClear ignores the viewport; without it one
    // camera's clear would wipe the whole target, including what other cameras drew there.
    glScissor(x, y, w, h);
}

}  // namespace

std::unique_ptr<GLBackend> GLBackend::Create(unsigned context, int shadowMapSize) {
    std::unique_ptr<GLBackend> b(new GLBackend());
    // Set before Init, because the destructor compares it with the current context: when Init
    // fails, the half-built backend is destroyed on return and has to recognise the context as its
    // own to free its programs.
    b->context_ = context;
    if (!b->Init(shadowMapSize)) return nullptr;
    return b;
}

// Builds everything that lives as long as the backend: programs and their uniform locations, the
// white texture, the shadow map and the vertex arrays for quads and billboards. The context must
// be current. Only a program that fails to link makes it return false; a shadow map that cannot be
// drawn to merely turns shadows off.
bool GLBackend::Init(int shadowMapSize) {
    standard_.id = Link(Shaders::kStandardVertex, Shaders::kStandardFragment, "standard");
    sky_.id = Link(Shaders::kSkyVertex, Shaders::kSkyFragment, "sky");
    shadowProgram_ = Link(Shaders::kShadowVertex, Shaders::kShadowFragment, "shadow");
    quadProgram_ = Link(Shaders::kQuadVertex, Shaders::kQuadFragment, "2D");
    quadPlainProgram_ = Link(Shaders::kQuadVertex, Shaders::kQuadPlainFragment, "2D plain");
    billboardProgram_ = Link(Shaders::kBillboardVertex, Shaders::kBillboardFragment, "billboard");
    // Tested after all six links, so one run logs the errors of every broken program and not just
    // the first.
    if (!standard_.id || !sky_.id || !shadowProgram_ || !quadProgram_ || !quadPlainProgram_ || !billboardProgram_) return false;

    // Locations are looked up once, as they stay fixed after linking. A uniform the shader does
    // not use yields -1, and the glUniform calls silently ignore that location.
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    StandardProgram& s = standard_;
    s.viewProj = u(s.id, "uViewProj");
    s.lightViewProj = u(s.id, "uLightViewProj");
    s.uvScale = u(s.id, "uUVScale");
    s.color = u(s.id, "uColor");
    s.emission = u(s.id, "uEmission");
    s.damage = u(s.id, "uDamage");
    s.burn = u(s.id, "uBurn");
    s.visibility = u(s.id, "uVisibility");
    s.tex = u(s.id, "uTex");
    s.lit = u(s.id, "uLit");
    s.sunDir = u(s.id, "uSunDir");
    s.sunColor = u(s.id, "uSunColor");
    s.ambient = u(s.id, "uAmbient");
    s.shadowOn = u(s.id, "uShadowOn");
    s.shadowMap = u(s.id, "uShadowMap");
    s.shadowStrength = u(s.id, "uShadowStrength");
    s.shadowTexel = u(s.id, "uShadowTexel");
    s.camPos = u(s.id, "uCamPos");
    s.fog = u(s.id, "uFog");
    s.fogColor = u(s.id, "uFogColor");
    sky_.invViewProj = u(sky_.id, "uInvViewProj");
    sky_.kind = u(sky_.id, "uKind");
    sky_.top = u(sky_.id, "uTop");
    sky_.horizon = u(sky_.id, "uHorizon");
    sky_.bottom = u(sky_.id, "uBottom");
    sky_.sunDir = u(sky_.id, "uSunDir");
    sky_.sunColor = u(sky_.id, "uSunColor");
    sky_.seed = u(sky_.id, "uSeed");
    sky_.tint = u(sky_.id, "uTint");
    shadowViewProj_ = u(shadowProgram_, "uLightViewProj");
    quadScreen_ = u(quadProgram_, "uScreen");
    quadTex_ = u(quadProgram_, "uTex");
    quadPlainScreen_ = u(quadPlainProgram_, "uScreen");
    bbViewProj_ = u(billboardProgram_, "uViewProj");
    bbRight_ = u(billboardProgram_, "uRight");
    bbUp_ = u(billboardProgram_, "uUp");

    glGenBuffers(1, &instanceBuffer_);
    // Has no attribute enabled; DrawSky binds it to draw without any vertex buffer.
    glGenVertexArrays(1, &emptyVao_);

    // A single white texel stands in wherever BindTexture has nothing to sample: multiplying by it
    // leaves the tint unchanged.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Requests outside 256 to 4096 are pulled to the nearest end: 128 gives 256 and 8192 gives
    // 4096. DrawPass derives the texel size from the clamped value, so it always fits the real
    // texture.
    shadowSize_ = std::clamp(shadowMapSize, 256, 4096);
    glGenTextures(1, &shadowTex_);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of comparing a reference depth with the stored one, not the
    // depth itself. Less-or-equal counts as lit, and with linear filtering the driver can blend
    // neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
    // The framebuffer has no colour attachment, so both drawing to and reading from colour are
    // switched off. This is state of the framebuffer object and needs setting only once.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // DrawShadows and SetMaterial both check this flag, so an incomplete framebuffer means no
    // shadow pass and no sampling of a map that was never filled.
    shadowReady_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!shadowReady_) Log::Warn("renderer: shadow map framebuffer incomplete; drawing without shadows");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // 2D quads and billboards share one index pattern (two triangles per quad).
    glGenBuffers(1, &quadIbo_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    // The vertex array records the attribute layout and the index buffer binding, so drawing later
    // needs only this one bind. The vertex and index data are still empty here; DrawQuads and
    // EnsureQuadIndices fill them.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glGenVertexArrays(1, &bbVao_);
    glGenBuffers(1, &bbVbo_);
    glBindVertexArray(bbVao_);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo_);
    // The same index buffer as for the 2D quads. EnsureQuadIndices refills it under the same name,
    // so both vertex arrays see the larger pattern without being set up again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), reinterpret_cast<void*>(offsetof(BillboardVertex, center)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), reinterpret_cast<void*>(offsetof(BillboardVertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), reinterpret_cast<void*>(offsetof(BillboardVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex), reinterpret_cast<void*>(offsetof(BillboardVertex, color)));
    // Unbound so that a later index buffer bind cannot change the billboard vertex array.
    glBindVertexArray(0);
    return true;
}

GLBackend::~GLBackend() {
    if (GpuGarbage::Current() != context_) return;  // the context went first and took everything with it
    for (GLuint p : {standard_.id, sky_.id, shadowProgram_, quadProgram_, quadPlainProgram_, billboardProgram_})
        if (p) glDeleteProgram(p);
    // The counts passed below must match the arrays. Only the backend's own objects are listed:
    // handles of meshes, textures and render textures are kept in those objects and are not
    // deleted here.
    const GLuint buffers[] = {instanceBuffer_, quadVbo_, quadIbo_, bbVbo_};
    glDeleteBuffers(4, buffers);
    const GLuint vaos[] = {emptyVao_, quadVao_, bbVao_};
    glDeleteVertexArrays(3, vaos);
    const GLuint textures[] = {white_, shadowTex_};
    glDeleteTextures(2, textures);
    glDeleteFramebuffers(1, &shadowFbo_);
}

// Leaves the mesh's vertex array bound with its buffers up to date. The GL objects are made on
// first use in this context, and the data is sent again only when the mesh's version has moved on,
// so an unchanged mesh costs one bind. Call it before BindInstances, which writes into the bound
// vertex array.
void GLBackend::BindMesh(Mesh& mesh) {
    if (mesh.glContext != context_) {
        // Made by a context that is gone (or never uploaded): start afresh.
        mesh.glVertexArray = mesh.glVertexBuffer = mesh.glIndexBuffer = 0;
        // Forces the upload below, since the new buffers start empty.
        mesh.uploadedVersion = 0;
        mesh.glContext = context_;
    }
    if (mesh.glVertexArray == 0) {
        glGenVertexArrays(1, &mesh.glVertexArray);
        glGenBuffers(1, &mesh.glVertexBuffer);
        glGenBuffers(1, &mesh.glIndexBuffer);
        glBindVertexArray(mesh.glVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.glVertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.glIndexBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
        // A matrix attribute takes four slots, one per column. Divisor 1 makes them advance once
        // per instance instead of once per vertex. Their pointers are missing on purpose:
        // BindInstances sets them for each draw.
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribDivisor(4 + i, 1);
        }
    } else {
        glBindVertexArray(mesh.glVertexArray);
    }
    if (mesh.uploadedVersion != mesh.version()) {
        std::vector<Vertex> v(mesh.positions.size());
        // Positions decide the vertex count; the other streams may be shorter or empty and are
        // filled up with an upward normal, white and a zero texture coordinate. A mesh with 4
        // positions and 2 colours thus gets white on its last two vertices.
        for (size_t i = 0; i < v.size(); ++i) {
            const Vec3& p = mesh.positions[i];
            const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up;
            const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
            const Vec2 t = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
            v[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {t.x, t.y}};
        }
        // The array buffer binding is not part of the vertex array and may point at another
        // buffer, such as the instances, so it is bound again. The index buffer came back with the
        // vertex array bind.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.glVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        mesh.uploadedVersion = mesh.version();
    }
}

void GLBackend::BindInstances(uint32_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t base = static_cast<size_t>(first) * sizeof(Mat4);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), reinterpret_cast<void*>(base + i * sizeof(Vec4)));
}

// Binds a texture to a unit, uploading it first if its pixels have changed. It also records
// uploadedOpaque, which DrawQuads reads right after the call to decide on blending.
void GLBackend::BindTexture(Texture* tex, GLenum unit) {
    glActiveTexture(unit);
    if (!tex) {
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    // Such a texture is filled by drawing into it, so there is nothing to upload. Until BindTarget
    // has given it a handle in this context it shows as white.
    if (tex->gpuOnly) {
        glBindTexture(GL_TEXTURE_2D, tex->glHandle && tex->glContext == context_ ? tex->glHandle : white_);
        return;
    }
    if (tex->glContext != context_) {
        // A name from another context means nothing here, so it is forgotten and not deleted, and
        // version 0 makes the pixels go up again.
        tex->glHandle = 0;
        tex->uploadedVersion = 0;
        tex->glContext = context_;
    }
    if (tex->glHandle == 0) glGenTextures(1, &tex->glHandle);
    glBindTexture(GL_TEXTURE_2D, tex->glHandle);
    if (tex->uploadedVersion != tex->version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const std::vector<uint8_t>& px = tex->pixels();
        // Looks at every fourth byte, the alpha values, and stops at the first that is not 255.
        // Doing it at upload means the whole image is scanned once per version, not once per
        // frame.
        tex->uploadedOpaque = true;
        for (size_t i = 3; i < px.size() && tex->uploadedOpaque; i += 4) tex->uploadedOpaque = px[i] == 255;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, tex->pixels().data());
        // Wrap and filter are texture state and are read from the Texture only during an upload,
        // so changing just these fields shows up with the next version.
        const GLint wrap = tex->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        if (tex->linearFilter && !tex->mipmaps) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        } else if (tex->linearFilter) {
            // The base image is level 0 and already sent, so entry 0 of the chain becomes level 1.
            // For a 4x4 texture that means 2x2 at level 1 and 1x1 at level 2; GL needs the chain
            // complete down to 1x1 for the mipmap filter to work.
            const std::vector<MipLevel> mips = BuildMipChain(tex->width(), tex->height(), tex->pixels());
            for (size_t level = 0; level < mips.size(); ++level)
                glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, mips[level].width, mips[level].height, 0,
                             GL_RGBA, GL_UNSIGNED_BYTE, mips[level].rgba.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        tex->uploadedVersion = tex->version();
    }
}

// Binds the render texture's framebuffer for drawing, creating it on first use in this context.
// The colour attachment is the handle of the Texture that materials and quads sample, which is how
// BindTexture later finds the finished picture.
bool GLBackend::BindTarget(RenderTexture& rt) {
    Texture& colour = *rt.texture();
    if (rt.glContext != context_ || rt.glFramebuffer == 0) {
        rt.glContext = context_;
        glGenFramebuffers(1, &rt.glFramebuffer);
        glGenRenderbuffers(1, &rt.glDepthBuffer);
        glGenTextures(1, &colour.glHandle);
        colour.glContext = context_;
        glBindTexture(GL_TEXTURE_2D, colour.glHandle);
        // Storage only: with no pixels given the contents are undefined until a camera clears or
        // draws them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and this texture has only level 0, so it
        // could not be sampled without setting the filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, rt.glDepthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, rt.width(), rt.height());
        glBindFramebuffer(GL_FRAMEBUFFER, rt.glFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.glHandle, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rt.glDepthBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("renderer: render texture {}x{} is not drawable", rt.width(), rt.height());
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, rt.glFramebuffer);
    return true;
}

// Runs one frame. The plan, quad, billboard and batch pointers in the frame must be set, since
// they are dereferenced without a check, and the backend's context must be current. Drawing is
// split so that each step finds its input ready: instance matrices before every mesh draw, the
// shadow map before the cameras that sample it, render targets in plan order.
void GLBackend::Execute(const Frame& frame, RenderStats& stats) {
    const FramePlan& plan = *frame.plan;
    GpuGarbage::Collect();
    // Counters are zeroed here and only added to by the draw methods, so they describe this frame
    // alone.
    stats.drawCalls = stats.triangles = stats.instancedCalls = 0;
    stats.quads2D = stats.billboards = 0;

    // Grows by at least doubling, so a slowly rising count does not reallocate each frame: from a
    // capacity of 100, a need of 120 gives 200 and a need of 500 gives 500. It never shrinks.
    if (plan.instances.size() > instanceCapacity_) {
        instanceCapacity_ = std::max(plan.instances.size(), instanceCapacity_ * 2);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Mat4)), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!plan.instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // One upload holds the matrices of all items, shadow casters and camera items alike; each
        // item finds its own through firstInstance.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(plan.instances.size() * sizeof(Mat4)), plan.instances.data());
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // meshes are clockwise seen from the front (left-handed world)
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    DrawShadows(plan, stats);
    // With no camera on the screen (a game may hide them all behind a result panel) the frame
    // shows black, not what the buffer last held.
    if (std::none_of(plan.passes.begin(), plan.passes.end(), [](const CameraPass& p) { return !p.target; })) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        // glClear respects the depth mask, so it has to be on for the depth buffer to be cleared.
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass& pass : plan.passes) DrawPass(plan, pass, frame, stats);

    // The last pass may have drawn into a render texture with its own scissor, while 2D always
    // goes to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    DrawQuads(frame, stats);
    glBindVertexArray(0);
}

// Fills the shadow map with the depth of every caster seen from the sun. When shadows are off or
// the framebuffer is unusable it returns without touching the map, and SetMaterial then tells the
// shader not to read it.
void GLBackend::DrawShadows(const FramePlan& plan, RenderStats& stats) {
    const ShadowPass& sp = plan.shadow;
    if (!sp.enabled || !shadowReady_) return;
    // Kept for DrawPass, which needs the same matrix to find a point's place in the map.
    lightViewProj_ = sp.lightViewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    // A scissor left on would limit the clear to a part of the map and keep old depths in the
    // rest.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths a little away from the light, more on surfaces steep to it, so a lit
    // surface does not shadow itself through rounding. Larger values detach shadows from their
    // objects.
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, &sp.lightViewProjection[0][0]);
    for (const DrawItem& item : sp.items) {
        BindMesh(*item.mesh);
        BindInstances(item.firstInstance);
        // Takes the whole index buffer in one call, whatever submeshes the mesh has: materials do
        // not matter when only depth is written.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(item.instanceCount));
        ++stats.drawCalls;
        stats.triangles += item.mesh->triangleCount() * static_cast<int>(item.instanceCount);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Writes the per-material uniforms, binds the texture to unit 0 and sets culling. The standard
// program must be in use, because glUniform calls go to the current program. Uniforms keep their
// values between draws, so every one is written, defaults included, or the previous material would
// show through.
void GLBackend::SetMaterial(const FramePlan& plan, const Material& m, bool receiveShadows) {
    const StandardProgram& s = standard_;
    glUniform4f(s.color, m.color.r, m.color.g, m.color.b, m.color.a);
    SetVec3(s.emission, m.emission);
    // Values for a material without these properties: no damage colour, no burn, fully visible.
    // Visibility is clamped, so 1.7 acts as 1 and -0.2 as 0; burn is passed on as it is.
    Color damage = Color::Clear();
    float burn = 0, visibility = 1;
    if (!m.colors().empty())
        if (auto it = m.colors().find(std::string_view("_DamageColor")); it != m.colors().end()) damage = it->second;
    if (!m.floats().empty()) {
        if (auto it = m.floats().find(std::string_view("_BurnLevel")); it != m.floats().end()) burn = it->second;
        if (auto it = m.floats().find(std::string_view("_Visibility")); it != m.floats().end()) visibility = std::clamp(it->second, 0.0f, 1.0f);
    }
    glUniform4f(s.damage, damage.r, damage.g, damage.b, damage.a);
    glUniform1f(s.burn, burn);
    glUniform1f(s.visibility, visibility);
    glUniform2f(s.uvScale, m.textureScale.x, m.textureScale.y);
    glUniform1i(s.lit, m.shader == ShaderKind::Unlit ? 0 : 1);
    // Shadows are read only if the plan has them, the map can be drawn to and this item receives
    // them.
    glUniform1i(s.shadowOn, plan.shadow.enabled && shadowReady_ && receiveShadows ? 1 : 0);
    BindTexture(m.texture.get(), GL_TEXTURE0);
    // Culling is GL state that outlives the draw, so both cases are set; otherwise a single
    // double-sided material would switch it off for those after it.
    if (m.doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

// Draws one camera: target and rectangle, clear, opaque items, sky, transparent items, billboards.
// The plan must list the opaque items first, with opaqueCount marking where the transparent ones
// begin. A target that cannot be bound skips the whole pass.
void GLBackend::DrawPass(const FramePlan& plan, const CameraPass& pass, const Frame& frame, RenderStats& stats) {
    Vec2 target = frame.screen;
    if (pass.target) {
        if (!BindTarget(*pass.target)) return;
        target = {static_cast<float>(pass.target->width()), static_cast<float>(pass.target->height())};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glEnable(GL_SCISSOR_TEST);
    ViewportFromTop(pass.pixelRect, target);
    // Earlier transparent drawing may have turned depth writes off, and the depth clear would then
    // do nothing.
    glDepthMask(GL_TRUE);
    const Color& bg = pass.background;
    switch (pass.clear) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            // A skybox camera clears to the background too, which is what remains visible when it
            // has no sky material.
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    // The sky needs both the clear flag and a material; pass.sky may be null and is dereferenced
    // only when this is true.
    const bool sky = pass.clear == CameraClearFlags::Skybox && pass.sky;

    glUseProgram(standard_.id);
    const StandardProgram& s = standard_;
    glUniformMatrix4fv(s.viewProj, 1, GL_FALSE, &pass.viewProjection[0][0]);
    // In a frame without shadows this is still the matrix of the last shadow pass, which does no
    // harm because SetMaterial sets uShadowOn to 0.
    glUniformMatrix4fv(s.lightViewProj, 1, GL_FALSE, &lightViewProj_[0][0]);
    SetVec3(s.sunDir, plan.sunDirection);
    SetVec3(s.sunColor, plan.sunColor);
    SetVec3(s.ambient, plan.ambient);
    SetVec3(s.camPos, pass.position);
    glUniform3f(s.fog, plan.fogStart, plan.fogEnd, plan.fog ? 1.0f : 0.0f);
    SetVec3(s.fogColor, plan.fogColor);
    glUniform1i(s.tex, 0);
    glUniform1i(s.shadowMap, 1);
    glUniform1f(s.shadowStrength, plan.shadow.strength);
    // Size of one shadow texel in texture coordinates: 1/2048 for a 2048 pixel map.
    glUniform2f(s.shadowTexel, 1.0f / static_cast<float>(shadowSize_), 1.0f / static_cast<float>(shadowSize_));
    // The shadow map stays on unit 1 for the whole pass; SetMaterial changes only unit 0.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);

    // Neighbouring items with the same material and shadow setting skip SetMaterial. Null never
    // equals an item's material, so the first item always sets it.
    const Material* current = nullptr;
    bool currentShadows = true;
    for (size_t i = 0; i < pass.items.size(); ++i) {
        const DrawItem& item = pass.items[i];
        if (i == pass.opaqueCount && sky) {
            // The sky goes after the opaque world, where the depth test leaves it only the pixels
            // nothing covers, instead of shading the whole view and being drawn over.
            DrawSky(plan, pass, *pass.sky, stats);
            // DrawSky leaves its own program in use, and the uniforms set next belong to the
            // standard one, which still holds the values written above.
            glUseProgram(standard_.id);
        }
        if (i == pass.opaqueCount) {
            // Must come after DrawSky, which turns blending off and depth writes on. Transparent
            // items are tested against depth but do not write it, so they do not hide one another.
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target's coverage adds up: 0.5 drawn over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            // Has the material set again even if the last opaque item used the same one, since
            // DrawSky has switched culling back on.
            current = nullptr;
        } else if (i == 0) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (item.material.get() != current || item.receiveShadows != currentShadows) {
            SetMaterial(plan, *item.material, item.receiveShadows);
            current = item.material.get();
            currentShadows = item.receiveShadows;
        }
        BindMesh(*item.mesh);
        BindInstances(item.firstInstance);
        const SubMesh sm = item.mesh->subMesh(item.submesh);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(sm.indexStart) * sizeof(uint32_t)),
                                static_cast<GLsizei>(item.instanceCount));
        ++stats.drawCalls;
        if (item.instanceCount > 1) ++stats.instancedCalls;
        // Three indices per triangle, times the instances: 36 indices drawn 10 times count as 120
        // triangles.
        stats.triangles += static_cast<int>(sm.indexCount / 3 * item.instanceCount);
    }
    // With no transparent items the loop never reaches index opaqueCount, so the sky is drawn
    // here. This covers an empty pass too, where both numbers are 0.
    if (sky && pass.opaqueCount == pass.items.size()) DrawSky(plan, pass, *pass.sky, stats);
    // The last material may have been double-sided.
    glEnable(GL_CULL_FACE);
    DrawBillboards(pass, frame, stats);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Fills the pixels still at the cleared depth with one triangle over the whole view. It changes
// the program, blending, culling and depth writes; the caller puts back what it needs.
void GLBackend::DrawSky(const FramePlan& plan, const CameraPass& pass, const Material& sky, RenderStats& stats) {
    glUseProgram(sky_.id);
    const Mat4 inv = glm::inverse(pass.viewProjection);
    glUniformMatrix4fv(sky_.invViewProj, 1, GL_FALSE, &inv[0][0]);
    const bool galaxy = sky.shader == ShaderKind::SkyGalaxy;
    glUniform1i(sky_.kind, galaxy ? 1 : 0);
    // Looks up a named colour and falls back to the material's plain colour, so a sky with no
    // named colours is drawn in that one tone.
    auto colour = [&](const char* name, const Color& fallback) {
        auto it = sky.colors().find(std::string_view(name));
        return it == sky.colors().end() ? fallback : it->second;
    };
    if (galaxy) {
        SetVec3(sky_.tint, colour("_Tint", sky.color));
        auto it = sky.floats().find(std::string_view("_Seed"));
        glUniform1f(sky_.seed, it == sky.floats().end() ? 0.0f : it->second);
    } else {
        SetVec3(sky_.top, colour("_TopColor", sky.color));
        SetVec3(sky_.horizon, colour("_HorizonColor", sky.color));
        SetVec3(sky_.bottom, colour("_BottomColor", sky.color));
        glUniform1f(sky_.seed, 0.0f);
    }
    SetVec3(sky_.sunDir, plan.sunDirection);
    // Without a sun the colour is black, so no stale or default sun colour reaches the sky shader.
    SetVec3(sky_.sunColor, plan.hasSun ? plan.sunColor : Color::Black());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);  // LEQUAL: passes on the cleared far depth alone
    glDisable(GL_CULL_FACE);  // the screen-covering triangle is wound counter-clockwise
    glDepthMask(GL_FALSE);
    // There are no vertex attributes: the shader gets only the vertex number, 0 to 2, to place its
    // corners.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

namespace {
// Makes sure the shared index buffer covers at least this many quads. The pattern depends only on
// the quad number, so it is rebuilt just when it must grow: a first request for 10 quads makes
// room for 256, a later one for 300 makes room for 512. It unbinds the vertex array, so callers
// bind theirs afterwards.
void EnsureQuadIndices(GLuint ibo, size_t& capacity, size_t quads) {
    if (quads <= capacity) return;
    capacity = std::max(quads, std::max<size_t>(capacity * 2, 256));
    std::vector<uint32_t> idx(capacity * 6);
    for (uint32_t q = 0; q < capacity; ++q) {
        const uint32_t b = q * 4;
        // Quad q owns vertices 4q to 4q + 3 in order around its edge, split along the diagonal
        // from its first to its third corner: quad 2 gives 8, 9, 10 and 8, 10, 11.
        const uint32_t tri[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::copy(tri, tri + 6, &idx[q * 6]);
    }
    glBindVertexArray(0);  // binding an index buffer would otherwise rewire whatever VAO is bound
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
}
}  // namespace

// Turns the frame's billboards into camera-facing quads for this camera and draws them over its
// solid and transparent items. The vertices are rebuilt for each pass because the layers shown and
// the far-to-near order depend on the camera.
void GLBackend::DrawBillboards(const CameraPass& pass, const Frame& frame, RenderStats& stats) {
    const auto& all = *frame.billboards;
    if (all.empty()) return;
    // The columns of the inverse view matrix are the camera's axes in world space: right, up and
    // forward. Normalising removes any scale, which would otherwise change the size of the
    // billboards.
    const Mat4 camToWorld = glm::inverse(pass.view);
    const Vec3 right = Normalized(Vec3(camToWorld[0])), up = Normalized(Vec3(camToWorld[1]));
    const Vec3 forward = Normalized(Vec3(camToWorld[2]));
    std::vector<BillboardVertex> verts;
    // A stretch of quads drawn in one call, counted in quads and not in vertices or indices.
    struct Run {
        BillboardBlend blend;
        size_t firstQuad, quads;
    };
    std::vector<Run> runs;
    std::vector<size_t> order;
    for (const Renderer::BillboardBatch& batch : *frame.batches) {
        // Layer n is shown when bit n of the mask is set: layer 5 tests the value 32. Masking with
        // 31 keeps the shift within the width of the type.
        if (!(pass.cullingMask & (1u << (static_cast<unsigned>(batch.layer) & 31u)))) continue;
        order.clear();
        // Indices are sorted in place of the billboards, which are shared by all cameras and stay
        // unchanged.
        for (size_t i = batch.first; i < batch.first + batch.count; ++i) order.push_back(i);
        // Alpha blending needs far-to-near; additive does not care.
        if (batch.blend == BillboardBlend::Alpha)
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return glm::dot(all[a].position - pass.position, forward) > glm::dot(all[b].position - pass.position, forward);
            });
        const size_t first = verts.size() / 4;
        for (size_t i : order) {
            const Billboard& q = all[i];
            const float c = std::cos(q.rotation * Mathf::Deg2Rad), sn = std::sin(q.rotation * Mathf::Deg2Rad);
            const float h = q.size * 0.5f;
            // Starts at the bottom left with y up, so the texture coordinates below begin with v =
            // 1: v = 0 is the top row of the image.
            const Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                const Vec2 r{corners[k].x * c - corners[k].y * sn, corners[k].x * sn + corners[k].y * c};
                verts.push_back({{q.position.x, q.position.y, q.position.z}, {r.x, r.y}, {uvs[k].x, uvs[k].y},
                                 {q.color.r, q.color.g, q.color.b, q.color.a}});
            }
        }
        // Batches that added nothing get no run, which avoids empty draw calls.
        if (verts.size() / 4 > first) runs.push_back({batch.blend, first, verts.size() / 4 - first});
    }
    if (runs.empty()) return;
    const size_t quads = verts.size() / 4;
    // Comes before the vertex array is bound, because growing the index buffer unbinds it.
    EnsureQuadIndices(quadIbo_, quadCapacity_, quads);
    glBindVertexArray(bbVao_);
    glBindBuffer(GL_ARRAY_BUFFER, bbVbo_);
    // The capacity is in quads, four vertices each. The buffer is shared by all cameras, and each
    // pass overwrites it from the start after the previous one has issued its draws.
    if (quads > bbCapacity_) {
        bbCapacity_ = std::max(quads, bbCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bbCapacity_ * 4 * sizeof(BillboardVertex)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(verts.size() * sizeof(BillboardVertex)), verts.data());
    glUseProgram(billboardProgram_);
    glUniformMatrix4fv(bbViewProj_, 1, GL_FALSE, &pass.viewProjection[0][0]);
    SetVec3(bbRight_, right);
    SetVec3(bbUp_, up);
    glEnable(GL_BLEND);
    // The depth test stays on, so solid objects in front hide billboards, but billboards write no
    // depth and cannot cut holes into each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Run& r : runs) {
        // Additive light is summed onto the picture and the order does not change the result;
        // alpha runs use the same factors as transparent meshes.
        if (r.blend == BillboardBlend::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Six indices of four bytes per quad: a run starting at quad 10 begins at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(r.firstQuad * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(r.quads * 2);
        stats.billboards += static_cast<int>(r.quads);
    }
    glEnable(GL_CULL_FACE);
}

// Draws the 2D quads over the finished window in submission order. All vertices go up in one
// buffer, then neighbouring quads that share texture and clip are drawn together. Quads are never
// reordered to make longer runs, since a later one has to cover an earlier one.
void GLBackend::DrawQuads(const Frame& frame, RenderStats& stats) {
    const auto& quads = *frame.quads;
    if (quads.empty()) return;
    std::vector<QuadVertex> verts;
    verts.reserve(quads.size() * 4);
    for (const Quad2D& q : quads) {
        const Vec2 centre = (q.min + q.max) * 0.5f;
        const float c = std::cos(q.rotation * Mathf::Deg2Rad), sn = std::sin(q.rotation * Mathf::Deg2Rad);
        Vec2 uv0 = q.uvMin, uv1 = q.uvMax;
        if (q.texture && q.texture->flipY) {
            // A flipped texture is stored with its rows the other way up, so v is mirrored: a part
            // from 0.25 to 0.5 is read from 0.75 to 0.5.
            uv0.y = 1.0f - uv0.y;
            uv1.y = 1.0f - uv1.y;
        }
        // Clockwise from the top left, so corners 0 and 1 form the top edge and 2 and 3 the
        // bottom. The colour choice below relies on this order.
        const Vec2 corners[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
        const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
        const Color bottom = q.bottomColor.value_or(q.color);
        for (int k = 0; k < 4; ++k) {
            const Vec2 d = corners[k] - centre;
            // Clockwise on screen (y down) for positive degrees.
            const Vec2 p = centre + Vec2(d.x * c - d.y * sn, d.x * sn + d.y * c);
            const Color& col = k < 2 ? q.color : bottom;
            verts.push_back({{p.x, p.y}, {uvs[k].x, uvs[k].y}, {col.r, col.g, col.b, col.a}});
        }
    }
    // Has to precede the bind of quadVao_, since it may leave no vertex array bound.
    EnsureQuadIndices(quadIbo_, quadCapacity_, quads.size());
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // Replacing the whole store each frame lets the driver hand out new memory and not wait for
    // draws still using the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(QuadVertex)), verts.data(), GL_STREAM_DRAW);
    // Both programs get their screen size up front, so changing between them in the loop takes no
    // more than glUseProgram.
    glUseProgram(quadPlainProgram_);
    glUniform2f(quadPlainScreen_, frame.screen.x, frame.screen.y);
    glUseProgram(quadProgram_);
    glUniform2f(quadScreen_, frame.screen.x, frame.screen.y);
    glUniform1i(quadTex_, 0);
    // Mirrors the program in use, to skip needless switches; it must start as the one bound last
    // above.
    GLuint program = quadProgram_;
    glViewport(0, 0, static_cast<GLsizei>(frame.screen.x), static_cast<GLsizei>(frame.screen.y));
    // Submission order alone decides what is on top. Culling is off too, so a quad is drawn
    // whichever way its corners wind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Runs of quads with the same texture and clip rectangle go in one call.
    size_t start = 0;
    while (start < quads.size()) {
        size_t end = start + 1;
        while (end < quads.size() && quads[end].texture == quads[start].texture && quads[end].clip == quads[start].clip) ++end;
        const Quad2D& q = quads[start];
        // A zero width means no clipping. Otherwise y is converted to GL's bottom-left origin: on
        // a 1080 pixel screen, a clip at y 100 with height 200 starts at 780. The clip stays
        // upright even when the quad is rotated.
        if (q.clip.z > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(q.clip.x), static_cast<GLint>(frame.screen.y - q.clip.y - q.clip.w),
                      static_cast<GLsizei>(std::max(q.clip.z, 0.0f)), static_cast<GLsizei>(std::max(q.clip.w, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // A run without a texture reads none: the same pixels as the white one, fewer steps each.
        const GLuint wanted = q.texture ? quadProgram_ : quadPlainProgram_;
        if (wanted != program) glUseProgram(program = wanted);
        // Must come before uploadedOpaque is read, as the upload inside it is what sets that flag
        // for changed pixels.
        if (q.texture) BindTexture(q.texture.get(), GL_TEXTURE0);
        // An opaque run (a backdrop) is drawn without blending: the same pixels, and a software
        // rasteriser then skips whatever it covers instead of reading it back to blend.
        bool opaque = !q.texture || (q.texture->uploadedOpaque && !q.texture->gpuOnly);
        // One see-through quad, at either its top or its bottom colour, makes the whole run blend,
        // since blending is set per call.
        for (size_t k = start; k < end && opaque; ++k)
            opaque = quads[k].color.a >= 1.0f && quads[k].bottomColor.value_or(quads[k].color).a >= 1.0f;
        if (opaque) glDisable(GL_BLEND);
        else glEnable(GL_BLEND);
        // A run of quads 2 to 4 draws 18 indices starting at byte 2 * 6 * 4 = 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - start) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(start * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>((end - start) * 2);
        stats.quads2D += static_cast<int>(end - start);
        start = end;
    }
    // Puts back the state that 3D drawing starts from; a scissor left on would also limit the next
    // clear of the window.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace eng
