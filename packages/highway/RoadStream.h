// The endless road: a ring of equal road pieces laid end to end along +z, the piece the player
// has left behind moved to the front, so the road always reaches `ahead` metres on. The solid
// road and its barriers are long and the same all along, so they only slide under the player
// now and then; the wheels' rays never notice.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace eng {
class Transform;
}

namespace highway {

class RoadStream final : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> player;                 ///< required
    std::vector<eng::Ref<eng::Transform>> pieces;    ///< laid in order from the start; each pieceLength long
    float pieceLength = 60.0f;                       ///< metres; default 60
    float keepBehind = 60.0f;                        ///< metres of road kept behind the player; default 60
    /// The solid ground and barriers (one long object centred on its position); slid forward
    /// whenever the player is `solidRecentre` metres past its centre.
    eng::Ref<eng::Transform> solid;
    float solidRecentre = 400.0f;                    ///< default 400
    /// Called with each piece moved to the front, and how many times it has been laid, so the
    /// scenery on it can change.
    std::function<void(eng::Transform& piece, int laid)> onLaid;

    /// Lays the pieces for a player at `z` (Update does this every frame).
    void Refresh(float z);
    /// z where the road currently ends ahead.
    float frontZ() const;
    int moves() const { return moves_; }

    void Update() override;

private:
    int moves_ = 0;
};

}  // namespace highway
