// The cache file: a fixed header (magic, version, key, payload size, FNV-1a checksum of the
// payload, tile and polygon counts), then the payload: Detour's mesh parameters and each tile's
// data as Detour packed it, size first. Read back only after every header field checks out.
#include "engine/nav/NavMeshCache.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

namespace eng {

namespace {

// Gives callers a baked navigation mesh for a set of sources and settings as cheaply as it can:
// from a one-slot memory, else from a file, else by baking. Obtain ties this together. Key hashes
// the inputs into one number, and that number decides whether the remembered mesh or the file
// still fits. Load turns down a stale or damaged file by returning nullptr, which sends Obtain on
// to a bake. Save and Load must agree byte for byte on the layout, and the memory slot is shared
// between threads under a mutex.
constexpr char kMagic[4] = {'I', 'S', 'N', 'M'};

// Copied to and from the file as raw bytes. The field order leaves no gaps: 4+4+8+8+8+4+4 = 40
// bytes. A change here, or in what follows it in the file, needs a new kVersion so that older
// files are turned down.
struct FileHeader {
    char magic[4];
    uint32_t version;
    uint64_t key;
    uint64_t payloadSize;
    uint64_t checksum;
    uint32_t tiles;
    uint32_t polys;
};

// Running hash: each call continues from h, so the order of calls is part of the result.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) { Bytes(&v, sizeof v); }
    template <class T>
    void Vector(const std::vector<T>& v) {
        // The length goes in first, so that moving an element from the end of one list to the
        // start of the next changes the hash. Elements are hashed as raw bytes, so padding inside
        // T would count too.
        Value(static_cast<uint64_t>(v.size()));
        if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
    }
};

uint64_t Checksum(const std::vector<char>& bytes, size_t from) {
    Fnv f;
    if (bytes.size() > from) f.Bytes(bytes.data() + from, bytes.size() - from);
    return f.h;
}

std::mutex g_memoryMutex;
uint64_t g_memoryKey = 0;
std::shared_ptr<NavMeshData> g_memory;  // the last city's mesh, shared by its later loads

}  // namespace

// Whatever affects the baked result has to be fed in here; a setting left out would let a mesh
// baked with its old value pass as current.
uint64_t NavMeshCache::Key(const NavMeshSources& sources, const NavMeshBuildSettings& s) {
    Fnv f;
    f.Value(kVersion);
    f.Vector(sources.vertices());
    f.Vector(sources.triangles());
    f.Vector(sources.areas());
    f.Value(static_cast<uint64_t>(sources.volumes().size()));
    for (const NavMeshSources::Volume& v : sources.volumes()) {
        f.Vector(v.outline);
        f.Value(v.minY);
        f.Value(v.maxY);
    }
    // Field by field: the struct's padding is not part of the settings.
    for (float v : {s.agentRadius, s.agentHeight, s.agentClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.maxEdgeLength, s.maxSimplificationError, s.detailSampleDistance, s.detailSampleMaxError})
        f.Value(v);
    for (int v : {s.tileSize, s.minRegionSize, s.mergeRegionSize}) f.Value(v);
    return f.h;
}

std::shared_ptr<NavMeshData> NavMeshCache::Load(const std::filesystem::path& file, uint64_t key,
                                                const NavMeshBuildSettings& settings) {
    std::error_code ec;
    // With an error code passed in, exists does not throw; a path that cannot be queried also ends
    // here as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        Log::Info("navmesh cache {}: no file yet", file.string());
        return nullptr;
    }
    auto refuse = [&](const char* why) {
        Log::Info("navmesh cache {}: {}; baking afresh", file.string(), why);
        return std::shared_ptr<NavMeshData>();
    };
    // In one read of the size the file has: a character iterator took longer than all the rest.
    const uintmax_t length = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return refuse("cannot be read");
    std::vector<char> bytes(static_cast<size_t>(length));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return refuse("cannot be read");
    FileHeader h;
    // Comes before any header field is read, and also keeps the size subtraction below from
    // wrapping. An empty file ends here.
    if (bytes.size() < sizeof h) return refuse("too short for its header (damaged)");
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return refuse("not a navmesh cache file (damaged)");
    if (h.version != kVersion) return refuse("written by another version of the bake (stale)");
    if (h.key != key) return refuse("baked from other geometry or settings (stale)");
    // A 1000-byte file must declare a payload of 960, so a file cut short is noticed before the
    // checksum walks the whole payload.
    if (h.payloadSize != bytes.size() - sizeof h) return refuse("its size does not match its header (damaged)");
    if (h.checksum != Checksum(bytes, sizeof h)) return refuse("its checksum does not match (damaged)");

    size_t at = sizeof h;
    auto read = [&](void* out, size_t n) {
        // at never passes bytes.size(), so the subtraction cannot wrap, whereas at + n could for a
        // huge n.
        if (bytes.size() - at < n) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    };
    dtNavMeshParams params;
    if (!read(&params, sizeof params)) return refuse("ends inside its parameters (damaged)");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        // dtFreeNavMesh accepts nullptr, so one branch serves both a failed allocation and refused
        // parameters.
        dtFreeNavMesh(mesh);
        return refuse("holds parameters Detour refuses (damaged)");
    }
    int polys = 0;
    for (uint32_t i = 0; i < h.tiles; ++i) {
        int32_t size = 0;
        // The sign is tested before the cast, since a negative size would become a huge size_t.
        // Comparing with the bytes left also means the read of the tile below cannot run short.
        if (!read(&size, sizeof size) || size <= 0 || static_cast<size_t>(size) > bytes.size() - at) {
            dtFreeNavMesh(mesh);
            return refuse("ends inside a tile (damaged)");
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
        read(data, static_cast<size_t>(size));
        dtTileRef ref = 0;
        // With DT_TILE_FREE_DATA the mesh takes over data only when addTile succeeds; on failure
        // the buffer is still ours, hence the separate dtFree.
        if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, &ref))) {
            dtFree(data);
            dtFreeNavMesh(mesh);
            return refuse("holds a tile Detour refuses (damaged)");
        }
        polys += mesh->getTileByRef(ref)->header->polyCount;
    }
    // Catches bytes left over after the last tile as well as a wrong polygon count.
    if (at != bytes.size() || polys != static_cast<int>(h.polys)) {
        dtFreeNavMesh(mesh);
        return refuse("its tiles do not add up to its header (damaged)");
    }
    return std::make_shared<NavMeshData>(mesh, settings, polys, static_cast<int>(h.tiles));
}

bool NavMeshCache::Save(const std::filesystem::path& file, uint64_t key, const NavMeshData& data) {
    const dtNavMesh& mesh = *data.detourMesh();
    // Leaves room for the header, which is copied in last because its counts, payload size and
    // checksum are known only once the tiles are written.
    std::vector<char> bytes(sizeof(FileHeader));
    auto write = [&](const void* p, size_t n) {
        const auto* c = static_cast<const char*>(p);
        bytes.insert(bytes.end(), c, c + n);
    };
    write(mesh.getParams(), sizeof(dtNavMeshParams));
    FileHeader h;
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kVersion;
    h.key = key;
    h.tiles = 0;
    h.polys = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // getMaxTiles counts slots, not tiles, so unused slots are passed over and h.tiles counts
        // just those written.
        if (!tile || !tile->header || !tile->data || tile->dataSize <= 0) continue;
        const int32_t size = tile->dataSize;
        write(&size, sizeof size);
        write(tile->data, static_cast<size_t>(size));
        ++h.tiles;
        h.polys += static_cast<uint32_t>(tile->header->polyCount);
    }
    h.payloadSize = bytes.size() - sizeof h;
    h.checksum = Checksum(bytes, sizeof h);
    std::memcpy(bytes.data(), &h, sizeof h);

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and then renamed over it, so an earlier cache file stays whole
    // until the new one has been written out.
    const std::filesystem::path temp = file.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Warn("navmesh cache {}: cannot be written; the next launch bakes again", file.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Warn("navmesh cache {}: cannot be written ({}); the next launch bakes again", file.string(), ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::shared_ptr<NavMeshData> NavMeshCache::Remembered(uint64_t key) {
    std::lock_guard lock(g_memoryMutex);
    // The null test matters after Forget, which leaves key 0 in the slot: a real key of 0 must not
    // count as a hit.
    return g_memory && g_memoryKey == key ? g_memory : nullptr;
}

// Replaces the one slot; the previous mesh lives on only while someone else holds it.
void NavMeshCache::Remember(uint64_t key, std::shared_ptr<NavMeshData> mesh) {
    std::lock_guard lock(g_memoryMutex);
    g_memoryKey = key;
    g_memory = std::move(mesh);
}

void NavMeshCache::Forget() { Remember(0, nullptr); }

std::shared_ptr<NavMeshData> NavMeshCache::Obtain(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                                  const std::filesystem::path& file) {
    const uint64_t key = Key(sources, settings);
    // The lock is held only inside Remembered and Remember, not across the load or bake between
    // them.
    if (auto mesh = Remembered(key)) return mesh;
    const auto started = std::chrono::steady_clock::now();
    std::shared_ptr<NavMeshData> mesh = file.empty() ? nullptr : Load(file, key, settings);
    if (mesh) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        Log::Info("navmesh read from {} in {:.0f} ms: {} polys in {} tiles", file.string(), ms, mesh->polyCount(),
                  mesh->tileCount());
    } else {
        mesh = NavMeshBuilder::Build(sources, settings);
        // Save's result is ignored on purpose: a mesh that could not be written is still good for
        // this run.
        if (mesh && !file.empty()) Save(file, key, *mesh);
    }
    // A failed bake is not remembered, so the slot keeps its earlier mesh and the next call tries
    // again.
    if (mesh) Remember(key, mesh);
    return mesh;
}

}  // namespace eng
