// GLSL ES 3.00 sources of the renderer's programs.
#pragma once

namespace eng::Shaders {

// Declares the shader strings that Shaders.cpp defines, each a null-terminated source for one
// stage; `extern` gives the constants external linkage, so other files can use them.
extern const char* const kStandardVertex;
extern const char* const kStandardFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kQuadPlainFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;

}  // namespace eng::Shaders
