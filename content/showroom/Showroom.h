// The renderer's showroom: every primitive and material kind under a sun with shadows, fog and
// a sky that changes every two seconds. Used to eyeball the renderer and by its screenshot test.
#pragma once

namespace content {

/// Registers the scene "showroom" (build index 100).
void RegisterShowroom();

}  // namespace content
