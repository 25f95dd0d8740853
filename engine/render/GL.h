// The one include for GL ES 3.0 declarations inside the renderer. Nothing outside engine/render
// includes it, so headless builds of the layers above never see GL.
#pragma once

#include <GLES3/gl3.h>
