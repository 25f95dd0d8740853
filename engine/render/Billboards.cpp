// Billboards reach the renderer's per-frame queue only when there is a GPU to draw them.
#include "engine/render/Billboards.h"

#include "engine/render/Renderer.h"

namespace eng {

void SubmitBillboards(std::span<const Billboard> quads, BillboardBlend blend, int layer) {
    Renderer* r = Renderer::Instance();
    if (r && r->hasGpu()) r->QueueBillboards(quads, blend, layer);
}

}  // namespace eng
