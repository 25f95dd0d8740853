// Frame planning: which renderer each camera draws, in what order and in how many calls. This
// half never touches GL, so headless runs get the same lists, counters and visibility.
#include "engine/render/Renderer.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Frustum.h"
#include "engine/render/GLBackend.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace eng {
namespace {

// Set by the constructor and cleared by the destructor; the constructor's check keeps it to one at
// a time.
Renderer* g_renderer = nullptr;

const MaterialPtr& MissingMaterial() {
    // Magenta so a renderer without a material is noticed on screen, not silently invisible.
    static const MaterialPtr m = Material::Create({1, 0, 1, 1}, "Missing");
    return m;
}

/// The material a submesh is drawn with: the renderer's own slot rule, magenta where it has none.
MaterialPtr MaterialOrMissing(const MeshRenderer& r, int submesh) {
    MaterialPtr m = r.MaterialFor(submesh);
    return m ? m : MissingMaterial();
}

// The & 31 keeps the shift within 32 bits, so layer 33 tests bit 1.
bool InMask(uint32_t mask, int layer) { return (mask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0; }

}  // namespace

// Searches the instance ranges of this pass's items in the last frame's owner list. The ranges
// index that plan, so the answer holds only for a pass that belongs to it.
bool CameraPass::Draws(const MeshRenderer& r) const {
    const FramePlan* plan = g_renderer ? &g_renderer->lastFrame() : nullptr;
    if (!plan) return false;
    for (const DrawItem& item : items)
        for (uint32_t i = item.firstInstance; i < item.firstInstance + item.instanceCount; ++i)
            if (plan->instanceOwners[i] == &r) return true;
    return false;
}

Renderer* Renderer::Instance() { return g_renderer; }

Renderer::Renderer(Display* display) {
    ENG_CHECK(!g_renderer, "Only one Renderer at a time: InstallRenderer reuses the installed one");
    g_renderer = this;
    AttachDisplay(display);
}

Renderer::~Renderer() {
    // The hook captures `this`, so it must go before the renderer does. Comparing contexts leaves
    // alone a display this renderer is not drawing to.
    if (Display* d = Display::Current(); d && gl_ && d->context() == gl_->context()) d->SetRedrawHook(nullptr);
    gl_.reset();
    if (g_renderer == this) g_renderer = nullptr;
}

// Drops the old backend first, then tries to make one for the new display. With no display, a
// context that is not current or a failed build, gl_ stays null and the renderer runs headless.
void Renderer::AttachDisplay(Display* display) {
    reuse_.Forget();
    if (Display* d = Display::Current(); d && gl_ && d->context() == gl_->context()) d->SetRedrawHook(nullptr);
    gl_.reset();
    if (!display) {
        viewport_ = ScreenSize();
        return;
    }
    viewport_ = display->size();
    if (GpuGarbage::Current() != display->context()) {
        Log::Error("renderer: the display's GL context is not current; rendering headless");
        return;
    }
    gl_ = GLBackend::Create(display->context(), shadowMapSize);
    if (!gl_) {
        Log::Error("renderer: GL programs could not be built; rendering headless");
        return;
    }
    // Redraws the last plan without planning again. The check matters because another context may
    // be current by the time the hook runs.
    display->SetRedrawHook([this] {
        if (hasGpu()) Execute();
    });
}

bool Renderer::hasGpu() const { return gl_ && GpuGarbage::Current() == gl_->context(); }

void Renderer::SetViewportSize(int width, int height) {
    viewport_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    if (!hasGpu()) SetHeadlessScreenSize(viewport_);
}

void Renderer::QueueBillboards(std::span<const Billboard> quads, BillboardBlend blend, int layer) {
    if (quads.empty()) return;
    // The batch stores where its quads start and how many there are, so it must be recorded before
    // the insert: with 10 queued, adding 4 records start 10, count 4.
    batches_.push_back({blend, layer, billboards_.size(), quads.size()});
    billboards_.insert(billboards_.end(), quads.begin(), quads.end());
}

void Renderer::Render() {
    // What was submitted during this frame is drawn now and kept until the next frame, so a
    // screenshot after Present can draw the same picture again.
    std::swap(quads_, drawnQuads_);
    quads_.clear();
    std::swap(billboards_, drawnBillboards_);
    billboards_.clear();
    std::swap(batches_, drawnBatches_);
    batches_.clear();

    // Headless without planning: counters go to zero and the submitted lists are dropped, so they
    // cannot pile up.
    if (!hasGpu() && !planWhenHeadless) {
        stats_ = RenderStats();
        drawnQuads_.clear();
        drawnBillboards_.clear();
        drawnBatches_.clear();
        return;
    }
    // Planned even when the picture may be reused, since the comparison below needs the new plan.
    Plan();
    if (hasGpu()) {
        const bool hasBillboards = !drawnBillboards_.empty();
        if (reuseUnchangedFrames && reuse_.Matches(plan_, drawnQuads_, hasBillboards, viewport_, Time::unscaledTime)) {
            // The window still shows this very picture; the counters stay those of its drawing.
            const int renderersDrawn = stats_.renderersDrawn;
            // Plan has just reset stats_, so the running count of reused frames is kept in
            // drawnStats_. Only renderersDrawn is taken from the new plan.
            ++drawnStats_.reusedFrames;
            stats_ = drawnStats_;
            stats_.renderersDrawn = renderersDrawn;
            if (Display* d = Display::Current()) d->KeepShown();
            return;
        }
        Execute();
        drawnStats_ = stats_;
        reuse_.Remember(plan_, drawnQuads_, hasBillboards, viewport_, Time::unscaledTime);
        if (Display* d = Display::Current()) d->MarkDrawn();
    } else {
        drawnQuads_.clear();
        drawnBillboards_.clear();
        drawnBatches_.clear();
    }
}

// Draws from plan_ and the drawn lists, not the queues, so it can run again between frames.
// Callers must check hasGpu() first, as gl_ is used without a test.
void Renderer::Execute() {
    GLBackend::Frame f{&plan_, &drawnQuads_, &drawnBillboards_, &drawnBatches_, viewport_};
    gl_->Execute(f, stats_);
}

// Fills plan_ in a fixed order: light and fog, world bounds, cameras, then shadows. PlanCamera
// reads the fog and bounds, and PlanShadows reads the sun direction and the passes, so the steps
// cannot be swapped.
void Renderer::Plan() {
    stats_ = RenderStats();
    plan_.instances.clear();
    plan_.instanceOwners.clear();

    const Light* sun = Light::sun();
    plan_.hasSun = sun != nullptr;
    plan_.sunDirection = sun ? sun->direction() : Vec3(0, -1, 0);
    plan_.sunColor = sun ? Color(sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity, 1)
                         : Color::Black();
    plan_.ambient = RenderSettings::ambientLight;
    plan_.fog = RenderSettings::fog;
    plan_.fogColor = RenderSettings::fogColor;
    plan_.fogStart = RenderSettings::fogStartDistance;
    plan_.fogEnd = RenderSettings::fogEndDistance;

    const auto& renderers = RenderWorld::Renderers();
    // Entry i belongs to renderer i of the RenderWorld list; PlanCamera and PlanShadows rely on
    // that, so the list must not change while planning.
    worldBounds_.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Mat4& m = renderers[i]->transform().localToWorldMatrix();
        worldBounds_[i] = renderers[i]->mesh ? renderers[i]->mesh->bounds().Transformed(m) : Bounds(Vec3(m[3]), Vec3(0));
    }

    std::vector<const Camera*> cameras(RenderWorld::Cameras().begin(), RenderWorld::Cameras().end());
    // Lower depth draws first; the stable sort leaves cameras of equal depth in enable order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::erase_if(cameras, [](const Camera* c) {
        const Vec4 r = c->pixelRect();
        return r.z <= 0 || r.w <= 0;
    });
    plan_.passes.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) PlanCamera(*cameras[i], plan_.passes[i]);
    stats_.cameras = static_cast<int>(cameras.size());

    plan_.shadow.enabled = false;
    plan_.shadow.items.clear();
    // PlanShadows may fall back on the first pass's camera, so it needs at least one pass.
    if (sun && sun->shadows && !cameras.empty()) PlanShadows();

    // Counts camera items only, not shadow items. A sub-mesh of 36 indices drawn 10 times adds 36
    // / 3 * 10 = 120 triangles.
    for (const CameraPass& pass : plan_.passes)
        for (const DrawItem& item : pass.items) {
            ++stats_.drawCalls;
            if (item.instanceCount > 1) ++stats_.instancedCalls;
            stats_.triangles += static_cast<int>(item.mesh->subMesh(item.submesh).indexCount / 3 * item.instanceCount);
        }
}

// Culls the renderers for one camera, splits the survivors into one candidate per sub-mesh, sorts
// them and turns them into draw items. Opaque items come first, and pass.opaqueCount marks where
// the transparent ones begin.
void Renderer::PlanCamera(const Camera& cam, CameraPass& pass) {
    pass.camera = &cam;
    pass.items.clear();
    pass.view = cam.worldToCameraMatrix();
    pass.projection = cam.projectionMatrix();
    pass.viewProjection = pass.projection * pass.view;
    pass.position = cam.transform().position();
    pass.pixelRect = cam.pixelRect();
    pass.targetSize = cam.targetSize();
    pass.target = cam.targetTexture;
    pass.clear = cam.clearFlags;
    pass.background = cam.backgroundColor;
    pass.sky = cam.clearFlags == CameraClearFlags::Skybox && RenderSettings::skybox && RenderSettings::skybox->isSky()
                   ? RenderSettings::skybox
                   : nullptr;
    pass.cullingMask = cam.cullingMask;
    pass.farClip = cam.farClipPlane;

    const Frustum frustum = Frustum::FromMatrix(pass.viewProjection);
    const auto& renderers = RenderWorld::Renderers();
    // Past the fog's end every surface is drawn in the fog's colour, which is what lies behind
    // it there too, so what stands wholly beyond it is left out.
    const float fogOut = plan_.fog ? std::max(plan_.fogEnd, plan_.fogStart) : 0.0f;
    scratch_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* r = renderers[i];
        if (!r->mesh || r->mesh->indices.empty()) continue;
        if (!InMask(cam.cullingMask, r->gameObject().layer)) continue;
        const Bounds& b = worldBounds_[i];
        if (!frustum.Intersects(b)) continue;
        const float distance = glm::length(b.center - pass.position);
        // Measures to the nearest point of the box, not its centre: a box centred 100 m away along
        // X with extents of 10 is 90 m away. An axis on which the camera lies within the box adds
        // 0.
        if (fogOut > 0 && glm::length(glm::max(glm::abs(pass.position - b.center) - b.extents, Vec3(0))) > fogOut) continue;
        const bool far = r->lodDistance > 0 && distance > r->lodDistance;
        const Mesh* mesh = far ? r->lodMesh.get() : r->mesh.get();
        // A far renderer without a lodMesh ends here and is not counted.
        if (!mesh || mesh->indices.empty()) continue;
        // Counted once per camera, so a renderer seen by two cameras adds 2.
        ++stats_.renderersDrawn;
        const int subs = mesh->subMeshCount();
        for (int s = 0; s < subs; ++s) {
            const Material* m = MaterialOrMissing(*r, s).get();  // kept alive by the renderer or MissingMaterial
            if (m->isSky()) continue;
            scratch_.push_back({r, mesh, m, s, distance, m->isTransparent(), r->isStatic && instancing});
        }
    }
    auto opaqueEnd = std::stable_partition(scratch_.begin(), scratch_.end(), [](const Candidate& c) { return !c.transparent; });
    // Puts candidates that can share a call next to each other, static ones first, because
    // AppendRuns merges neighbours only. The pointer order itself has no meaning.
    std::sort(scratch_.begin(), opaqueEnd, [](const Candidate& a, const Candidate& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.submesh != b.submesh) return a.submesh < b.submesh;
        if (a.isStatic != b.isStatic) return a.isStatic > b.isStatic;
        return a.renderer->receiveShadows > b.renderer->receiveShadows;
    });
    // Farthest first, so nearer surfaces blend over those behind. Stable, so sub-meshes of one
    // renderer, which share a distance, keep their slot order.
    std::stable_sort(opaqueEnd, scratch_.end(), [](const Candidate& a, const Candidate& b) { return a.distance > b.distance; });

    const size_t opaqueCount = static_cast<size_t>(opaqueEnd - scratch_.begin());
    // Tests the same keys as the sort above, apart from isStatic, which AppendRuns checks itself.
    AppendRuns(0, opaqueCount, true, [](const Candidate& head, const Candidate& c) {
        return c.mesh == head.mesh && c.material == head.material && c.submesh == head.submesh &&
               c.renderer->receiveShadows == head.renderer->receiveShadows;
    }, pass.items);
    pass.opaqueCount = pass.items.size();
    // Transparent candidates are never merged, which keeps their back-to-front order; with batch
    // off the null comparison is not called.
    AppendRuns(opaqueCount, scratch_.size(), false, nullptr, pass.items);
}

// Fits an orthographic light view around what the main camera sees up to shadowDistance, then
// lists the casters inside it. Expects a sun and at least one pass, which Plan checks before
// calling.
void Renderer::PlanShadows() {
    const Light& sun = *Light::sun();
    const Camera* cam = Camera::main();
    if (!cam) cam = plan_.passes.front().camera;
    ShadowPass& sp = plan_.shadow;
    sp.direction = plan_.sunDirection;
    sp.strength = std::clamp(sun.shadowStrength, 0.0f, 1.0f);

    // A sphere around the part of the main camera's view the shadows cover: its size does not
    // change as the camera turns, so shadow edges do not swim.
    const Transform& t = cam->transform();
    const float nearD = cam->nearClipPlane, farD = std::min(cam->farClipPlane, shadowDistance);
    const float tanHalf = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    Vec3 corners[8];
    int k = 0;
    for (float d : {nearD, farD}) {
        // Half the view's height at distance d: a 60 degree field of view at 10 m gives 10 * 0.577
        // = 5.77 m. An orthographic view has the same height at both ends.
        const float hh = cam->orthographic ? cam->orthographicSize : d * tanHalf;
        const float hw = hh * cam->aspect();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) corners[k++] = t.position() + t.forward() * d + t.right() * (sx * hw) + t.up() * (sy * hh);
    }
    Vec3 centre(0);
    for (const Vec3& c : corners) centre += c / 8.0f;
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Rounding up to whole metres hides small float differences between frames, which would
    // otherwise change the size of a shadow texel.
    radius = std::ceil(radius);

    const Vec3 dir = sp.direction;
    // lookAt cannot build its axes when up is parallel to the view direction, so a nearly vertical
    // sun uses forward instead.
    const Vec3 up = std::fabs(dir.y) > 0.99f ? Vector3::forward : Vector3::up;
    const float back = radius + 150.0f;  // casters behind the covered sphere (tall buildings)
    const Mat4 view = glm::lookAtLH(centre - dir * back, centre, up);
    // The far plane reaches the far side of the sphere: with a radius of 50 the eye sits 200 m
    // behind the centre and the range ends at 250.
    Mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, back + radius);
    // Snap to whole texels.
    const Vec4 origin = proj * view * Vec4(0, 0, 0, 1);
    // Clip space runs from -1 to 1 across the map, so one unit is half the map's texels. If the
    // world origin lands on texel 10.3, the projection shifts by -0.3 / half to put it on 10, and
    // the map then moves in whole-texel steps as the camera moves.
    const float half = static_cast<float>(shadowMapSize) * 0.5f;
    const Vec2 texel(origin.x * half, origin.y * half);
    proj[3][0] += (std::round(texel.x) - texel.x) / half;
    proj[3][1] += (std::round(texel.y) - texel.y) / half;
    sp.lightViewProjection = proj * view;
    sp.enabled = true;

    const Frustum frustum = Frustum::FromMatrix(sp.lightViewProjection);
    const auto& renderers = RenderWorld::Renderers();
    scratch_.clear();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MeshRenderer* r = renderers[i];
        if (!r->castShadows || !r->mesh || r->mesh->indices.empty()) continue;
        // The mesh is listed once for all its materials, so one empty slot or one material that
        // casts no shadow, is transparent or is sky leaves out the whole renderer. So does an
        // empty material list.
        bool casts = !r->materials().empty();
        for (const MaterialPtr& m : r->materials())
            if (!m || !m->castsShadows || m->isTransparent() || m->isSky()) casts = false;
        if (!casts || !frustum.Intersects(worldBounds_[i])) continue;
        // The null material marks a shadow candidate for AppendRuns, and -1 means no single
        // sub-mesh was chosen.
        scratch_.push_back({r, r->mesh.get(), nullptr, -1, 0, false, r->isStatic && instancing});
    }
    std::sort(scratch_.begin(), scratch_.end(), [](const Candidate& a, const Candidate& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.isStatic > b.isStatic;
    });
    AppendRuns(0, scratch_.size(), true, [](const Candidate& head, const Candidate& c) { return c.mesh == head.mesh; },
               sp.items);
    // Counts casting renderers, not the calls they were merged into.
    stats_.shadowCasters += static_cast<int>(scratch_.size());
}

// Turns scratch_[first, last) into draw items, adding their matrices and owners to the plan. With
// `batch` set, neighbouring static candidates that match the head share one item: two static and
// one moving copy of a mesh become two items, of 2 and 1 instances.
void Renderer::AppendRuns(size_t first, size_t last, bool batch, bool (*sameRun)(const Candidate&, const Candidate&),
                          std::vector<DrawItem>& items) {
    size_t i = first;
    while (i < last) {
        const Candidate& head = scratch_[i];
        size_t end = i + 1;
        if (batch && head.isStatic)
            while (end < last && scratch_[end].isStatic && sameRun(head, scratch_[end])) ++end;
        DrawItem item;
        // The candidate holds a raw pointer, so the owning one is fetched from the renderer again;
        // the item keeps the mesh alive for later redraws.
        item.mesh = head.mesh == head.renderer->lodMesh.get() ? head.renderer->lodMesh : head.renderer->mesh;
        item.submesh = head.submesh;
        // All passes, shadows included, share one instance array, so the item's range starts at
        // its current end.
        item.firstInstance = static_cast<uint32_t>(plan_.instances.size());
        item.instanceCount = static_cast<uint32_t>(end - i);
        if (head.material) {  // camera items; shadow casters are drawn with the depth shader alone
            item.material = MaterialOrMissing(*head.renderer, head.submesh);
            item.transparent = head.transparent;
            item.receiveShadows = head.renderer->receiveShadows;
            item.distance = head.distance;
        }
        // Both arrays grow together, so an index into one also fits the other.
        for (size_t k = i; k < end; ++k) {
            plan_.instances.push_back(scratch_[k].renderer->transform().localToWorldMatrix());
            plan_.instanceOwners.push_back(scratch_[k].renderer);
        }
        items.push_back(std::move(item));
        i = end;
    }
}

// Works from the current transforms and cameras rather than the last plan, so it needs no rendered
// frame. It tests layer, viewport size and frustum only; fog and lodDistance play no part.
bool Renderer::IsVisibleToAnyCamera(const MeshRenderer& r) {
    if (!r.attached() || !r.isActiveAndEnabled() || !r.mesh) return false;
    const Bounds b = r.bounds();
    for (const Camera* cam : RenderWorld::Cameras()) {
        if (!InMask(cam->cullingMask, r.gameObject().layer)) continue;
        const Vec4 rect = cam->pixelRect();
        if (rect.z <= 0 || rect.w <= 0) continue;
        if (Frustum::FromMatrix(cam->viewProjectionMatrix()).Intersects(b)) return true;
    }
    return false;
}

Renderer& InstallRenderer(Engine& engine, Display* display) {
    // An installed renderer only changes its display here and the render settings stay as they
    // are; they are reset only when a new one is made.
    if (Renderer* r = engine.GetSystem<Renderer>()) {
        r->AttachDisplay(display);
        return *r;
    }
    RenderSettings::Reset();
    return engine.AddSystem(std::make_unique<Renderer>(display), kRendererOrder);
}

}  // namespace eng
