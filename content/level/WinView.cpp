/*
 * Remembers, frame by frame, the pose and lens of the first other camera that draws the world, and
 * keeps its own camera off meanwhile. Once no such camera is left and the manager's isPlayed flag
 * is set, it copies the remembered view to its own camera and switches that on.
 */
#include "content/level/WinView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/levelflow/MainManager.h"

namespace content {
namespace {

/// A camera drawing the world (layer 0) full screen, not a corner map or a picture in a picture.
bool DrawsTheWorld(const eng::Camera& c) {
    // The rect's z and w are its width and height; 0.99 leaves room for rounding, while a view 0.3
    // wide is refused.
    return (c.cullingMask & 1u) != 0 && !c.targetTexture && c.rect.z >= 0.99f && c.rect.w >= 0.99f;
}

}  // namespace

void WinView::LateUpdate() {
    eng::Camera* own = view.get();
    if (!own) return;
    const eng::Camera* live = nullptr;
    // Its own camera is skipped, or it would count as live and switch itself off again.
    for (eng::Camera* c : eng::Camera::allCameras())
        if (c != own && DrawsTheWorld(*c)) {
            live = c;
            break;
        }
    if (live) {
        const eng::Transform& t = live->transform();
        position_ = t.position();
        rotation_ = t.rotation();
        fov_ = live->fieldOfView;
        near_ = live->nearClipPlane;
        far_ = live->farClipPlane;
        seen_ = true;
        if (own->gameObject().activeSelf()) own->gameObject().SetActive(false);
        return;
    }
    const game::MainManager* mm = game::MainManager::instance;
    // Without a remembered pose the camera stays off rather than showing the default one; once on,
    // it is left as it is.
    if (!seen_ || !mm || !mm->isPlayed || own->gameObject().activeSelf()) return;
    own->transform().SetPosition(position_);
    own->transform().SetRotation(rotation_);
    own->fieldOfView = fov_;
    own->nearClipPlane = near_;
    own->farClipPlane = far_;
    own->gameObject().SetActive(true);
}

WinView& BuildWinView() {
    eng::GameObject& host = eng::GameObject::Create("WinView");
    eng::GameObject& camObj = eng::GameObject::Create("WinViewCamera", host.transform());
    auto& cam = camObj.AddComponent<eng::Camera>();  // the corner map takes its layer off every camera itself
    // Only the child is switched off: the host must stay active for LateUpdate to keep recording.
    camObj.SetActive(false);
    auto& keeper = host.AddComponent<WinView>();
    keeper.view = cam;
    return keeper;
}

}  // namespace content
