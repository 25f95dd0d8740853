// The forward renderer: an EngineSystem that, in step 9 of every frame, culls and sorts what
// each enabled camera sees (lowest depth first), then draws it with GL ES 3.0 when there is a
// display: sun shadow map, sky, opaque geometry (static renderers sharing mesh and material in
// one instanced call), transparent geometry back to front, billboards, and last the 2D quads.
// Headless (no display) it still plans every frame, so counters, draw lists and visibility work
// with no GL context at all.
//
//   auto display = eng::Display::Open({1280, 720});          // nullptr when there is no screen
//   eng::InstallRenderer(engine, display.get());             // nullptr: headless
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Billboards.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FrameReuse.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace eng {

class Display;
class GLBackend;

/// Systems that submit quads or billboards from their Render hook must sit below this order.
inline constexpr int kRendererOrder = 1000;

struct RenderStats {
    int cameras = 0;          ///< camera passes drawn
    int drawCalls = 0;        ///< GL draw calls (headless: the geometry calls a GPU frame would make)
    int triangles = 0;        ///< triangles submitted, instances counted
    int instancedCalls = 0;   ///< calls drawing more than one renderer
    int renderersDrawn = 0;   ///< renderer x camera pairs that passed culling
    int shadowCasters = 0;    ///< renderers drawn into the shadow map
    int quads2D = 0;
    int billboards = 0;
    int reusedFrames = 0;     ///< frames in a row that kept the picture drawn before (FrameReuse)
};

/// One draw of a camera pass: a sub-mesh with a material, for one renderer or an instanced run.
struct DrawItem {
    MeshPtr mesh;
    MaterialPtr material;
    int submesh = 0;
    uint32_t firstInstance = 0;   ///< into FramePlan::instances / instanceOwners
    uint32_t instanceCount = 1;
    bool transparent = false;
    bool receiveShadows = true;
    float distance = 0;           ///< camera to bounds centre (transparent sort key)
};

/// What one camera drew in a frame. Pointers to components are valid until the frame's end.
struct CameraPass {
    const Camera* camera = nullptr;
    std::vector<DrawItem> items;  ///< opaque (grouped by material and mesh), then transparent far to near
    size_t opaqueCount = 0;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 position{0};
    Vec4 pixelRect{0};            ///< in target pixels, y down
    Vec2 targetSize{0};
    RenderTexturePtr target;
    CameraClearFlags clear = CameraClearFlags::Skybox;
    Color background;
    MaterialPtr sky;
    uint32_t cullingMask = 0;
    float farClip = 1000;

    /// True when `r` is drawn in this pass.
    bool Draws(const MeshRenderer& r) const;
};

struct ShadowPass {
    bool enabled = false;
    Mat4 lightViewProjection{1};
    Vec3 direction{0, -1, 0};
    float strength = 0.7f;
    std::vector<DrawItem> items;
};

/// Everything a frame draws, planned on the CPU. The GPU backend only executes it.
struct FramePlan {
    std::vector<CameraPass> passes;     ///< in draw order (camera depth)
    std::vector<Mat4> instances;        ///< model matrices of every draw, by DrawItem ranges
    std::vector<const MeshRenderer*> instanceOwners;
    ShadowPass shadow;
    bool hasSun = false;
    Vec3 sunDirection{0, -1, 0};
    Color sunColor{0, 0, 0, 1};
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
};

class Renderer final : public EngineSystem {
public:
    explicit Renderer(Display* display);
    ~Renderer() override;

    /// The installed renderer; nullptr when none.
    static Renderer* Instance();

    void Render() override;
    /// Draws into this display from now on (nullptr: headless from now on).
    void AttachDisplay(Display* display);

    /// Tells the renderer the window's drawable size changed (the app forwards resize events).
    void SetViewportSize(int width, int height);
    Vec2 viewportSize() const { return viewport_; }
    /// True when frames reach a GPU (a display was given and its context is alive).
    bool hasGpu() const;
    const RenderStats& stats() const { return stats_; }
    /// The last frame's plan, camera by camera (tests: what was drawn, in which order).
    const FramePlan& lastFrame() const { return plan_; }

    /// Within the view of any enabled camera whose culling mask has the renderer's layer; false
    /// for a disabled renderer or one without a mesh. Needs no GPU (headless uses ScreenSize()).
    static bool IsVisibleToAnyCamera(const MeshRenderer& renderer);

    bool instancing = true;            ///< false: one call per renderer (debugging)
    float shadowDistance = 90.0f;      ///< metres of the main camera's view covered by the shadow map
    int shadowMapSize = 2048;          ///< texels a side
    /// Headless only: false skips the frame's plan (stats and lastFrame stay empty), for runs that
    /// only simulate, such as the app's headless bot; visibility queries work either way.
    bool planWhenHeadless = true;
    /// A frame of nothing but clears and 2D quads that equals the last one drawn is not drawn
    /// again, and the display is not swapped: the window keeps showing it (FrameReuse).
    bool reuseUnchangedFrames = true;

    // --- Used by Draw2D / Billboards. ---
    void QueueQuad(const Quad2D& q) { quads_.push_back(q); }
    void QueueBillboards(std::span<const Billboard> quads, BillboardBlend blend, int layer);

    struct BillboardBatch {
        BillboardBlend blend;
        int layer;
        size_t first, count;
    };

private:
    void Plan();
    void PlanCamera(const Camera& cam, CameraPass& pass);
    void PlanShadows();
    void Execute();

    std::unique_ptr<GLBackend> gl_;
    Vec2 viewport_;
    RenderStats stats_;
    RenderStats drawnStats_;   ///< of the last frame really drawn
    FrameReuse reuse_;
    FramePlan plan_;
    std::vector<Quad2D> quads_, drawnQuads_;
    std::vector<Billboard> billboards_, drawnBillboards_;
    std::vector<BillboardBatch> batches_, drawnBatches_;
    struct Candidate {
        const MeshRenderer* renderer;
        const Mesh* mesh;
        const Material* material;
        int submesh;
        float distance;
        bool transparent;
        bool isStatic;
    };
    /// Appends scratch_[first, last) to `items` in order. With `batch`, a run of static candidates
    /// for which `sameRun(head, next)` holds becomes one instanced item; the instances go to the plan.
    void AppendRuns(size_t first, size_t last, bool batch, bool (*sameRun)(const Candidate&, const Candidate&),
                    std::vector<DrawItem>& items);
    std::vector<Candidate> scratch_;
    std::vector<Bounds> worldBounds_;
};

/// Creates the renderer (once) and hooks it into the frame; display == nullptr means headless.
/// Resets RenderSettings to its defaults. Calling it again attaches a display to the renderer.
Renderer& InstallRenderer(Engine& engine, Display* display);

}  // namespace eng
