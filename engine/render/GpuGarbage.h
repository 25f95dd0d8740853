// GL objects whose owners (meshes, textures, render targets) died between frames. They are
// deleted at the start of the next rendered frame, with the context that made them current;
// handles of a context that is already gone are simply forgotten.
#pragma once

namespace eng::GpuGarbage {

/// A fresh id for a newly created GL context (never 0).
unsigned NewContext();
/// The context now current on this thread; 0 when none (headless, or the window closed).
unsigned Current();
void SetCurrent(unsigned context);
/// Forgets everything pending for a context that was destroyed.
void DropContext(unsigned context);

void Texture(unsigned context, unsigned handle);
void Buffer(unsigned context, unsigned handle);
void VertexArray(unsigned context, unsigned handle);
void Framebuffer(unsigned context, unsigned handle);
void Renderbuffer(unsigned context, unsigned handle);

/// Deletes what is pending for the current context. Call only with that context current.
void Collect();

}  // namespace eng::GpuGarbage
