/*
 * Keeps road under a moving player by reusing a fixed set of pieces: Update passes the player's z
 * to Refresh, which moves pieces from the back to the front and then recentres the solid ground.
 */
#include "packages/highway/RoadStream.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace highway {

float RoadStream::frontZ() const {
    float front = -1e30f;
    for (const auto& p : pieces)
        if (p) front = std::max(front, p->position().z + pieceLength * 0.5f);
    return front;
}

void RoadStream::Refresh(float z) {
    // Each piece's position is its centre; one that ended more than keepBehind back goes to the front.
    for (int guard = 0; guard < static_cast<int>(pieces.size()); ++guard) {
        eng::Transform* rearmost = nullptr;
        for (const auto& p : pieces)
            if (p && (!rearmost || p->position().z < rearmost->position().z)) rearmost = p.get();
        // With the defaults a piece centred at z 0 ends at 30, so it moves once the player is past
        // 90.
        if (!rearmost || rearmost->position().z + pieceLength * 0.5f > z - keepBehind) break;
        eng::Vec3 at = rearmost->position();
        // With centres at 0, 60 and 120 the road ends at 150, so the piece goes to 180, flush with
        // the end.
        at.z = frontZ() + pieceLength * 0.5f;
        rearmost->SetPosition(at);
        ++moves_;
        if (onLaid) onLaid(*rearmost, moves_);
    }
    if (eng::Transform* s = solid.get(); s && z - s->position().z > solidRecentre) {
        eng::Vec3 at = s->position();
        at.z = z;
        s->SetPosition(at);
    }
}

void RoadStream::Update() {
    if (eng::Transform* p = player.get()) Refresh(p->position().z);
}

}  // namespace highway
