// The one translation unit that compiles stb_image_write.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/ImageWrite.h"

#include "engine/core/Log.h"

#include <stb_image_write.h>

namespace eng {

// Checks the buffer against the stated size, then passes it to stb_image_write, returning false if
// either step fails.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widened before multiplying so large sizes don't overflow int; 2x2 needs exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("PNG \"{}\" not written: {}x{} pixels do not match {} bytes", path, width, height, rgba.size());
        return false;
    }
    // The last argument is the row stride: tightly packed, four bytes per pixel.
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("PNG \"{}\" could not be written (folder missing or not writable?)", path);
        return false;
    }
    return true;
}

}  // namespace eng
