// Executes a FramePlan with GL ES 3.0. Owned by the Renderer when there is a display; every call
// assumes that display's context is current (the Renderer checks before calling).
#pragma once

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace eng {

// Turns a FramePlan, with the frame's quads and billboards, into GL draw calls. Execute is the
// entry point for a frame, and the private Draw methods split the work into shadows, camera
// passes, sky, billboards and 2D quads. The constructor is private, so instances come from Create,
// and each one remembers the number of the context its handles belong to. Programs, buffers and
// the shadow target are members, so they outlast a single frame.
class GLBackend {
public:
    /// Compiles the programs; nullptr (with a log line) when the driver refuses them.
    static std::unique_ptr<GLBackend> Create(unsigned context, int shadowMapSize);
    ~GLBackend();
    unsigned context() const { return context_; }

    // Borrows everything by raw pointer: the plan and the three lists must stay alive until
    // Execute returns.
    struct Frame {
        const FramePlan* plan;
        const std::vector<Quad2D>* quads;
        const std::vector<Billboard>* billboards;
        const std::vector<Renderer::BillboardBatch>* batches;
        Vec2 screen;
    };
    void Execute(const Frame& frame, RenderStats& stats);

private:
    // Uniform locations belong to one linked program, so they must be looked up again whenever id
    // changes.
    struct StandardProgram {
        GLuint id = 0;
        GLint viewProj, lightViewProj, uvScale, color, emission, damage, burn, visibility, tex, lit, sunDir, sunColor,
            ambient, shadowOn, shadowMap, shadowStrength, shadowTexel, camPos, fog, fogColor;
    };
    struct SkyProgram {
        GLuint id = 0;
        GLint invViewProj, kind, top, horizon, bottom, sunDir, sunColor, seed, tint;
    };

    GLBackend() = default;
    bool Init(int shadowMapSize);
    void BindMesh(Mesh& mesh);
    void BindInstances(uint32_t first);
    void BindTexture(Texture* tex, GLenum unit);
    bool BindTarget(RenderTexture& rt);
    void DrawShadows(const FramePlan& plan, RenderStats& stats);
    void DrawPass(const FramePlan& plan, const CameraPass& pass, const Frame& frame, RenderStats& stats);
    void DrawSky(const FramePlan& plan, const CameraPass& pass, const Material& sky, RenderStats& stats);
    void DrawBillboards(const CameraPass& pass, const Frame& frame, RenderStats& stats);
    void DrawQuads(const Frame& frame, RenderStats& stats);
    void SetMaterial(const FramePlan& plan, const Material& m, bool receiveShadows);

    unsigned context_ = 0;
    StandardProgram standard_;
    SkyProgram sky_;
    GLuint shadowProgram_ = 0, quadProgram_ = 0, billboardProgram_ = 0;
    GLuint quadPlainProgram_ = 0;  ///< quads without a texture
    GLint quadPlainScreen_ = -1;
    // -1 is GL's location for "no such uniform", which glUniform calls silently ignore; 0 would be
    // a valid location.
    GLint shadowViewProj_ = -1, quadScreen_ = -1, quadTex_ = -1, bbViewProj_ = -1, bbRight_ = -1, bbUp_ = -1;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    size_t quadCapacity_ = 0;
    GLuint bbVao_ = 0, bbVbo_ = 0;
    size_t bbCapacity_ = 0;
    GLuint white_ = 0;
    GLuint shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 0;
    Mat4 lightViewProj_{1};
    bool shadowReady_ = false;
};

}  // namespace eng
