// Baked navigation meshes kept on disk beside the player's data, so a level load reads a mesh
// instead of baking it. A file is keyed by a hash of everything the bake depends on (the source
// triangles, areas and volumes, the settings, and the bake's own version); one that is missing,
// stale or damaged (header, version, size or checksum wrong) is never trusted: the caller is told
// why in the log and bakes afresh.
#pragma once

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSources.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace eng {

class NavMeshCache {
public:
    /// Grows whenever the bake or the file layout changes, so older files read as stale.
    static constexpr uint32_t kVersion = 1;

    /// The hash a mesh baked from `sources` with `settings` is filed under.
    static uint64_t Key(const NavMeshSources& sources, const NavMeshBuildSettings& settings);
    /// The mesh saved at `file` for `key`, or nullptr with an info line saying why (missing,
    /// stale, damaged). `settings` are those the key was made with; the mesh carries them.
    static std::shared_ptr<NavMeshData> Load(const std::filesystem::path& file, uint64_t key,
                                             const NavMeshBuildSettings& settings);
    /// Writes `mesh` to `file` under `key` (through a temporary file, so a crash mid-write leaves
    /// no half file). False, with a warning, when the folder cannot be written.
    static bool Save(const std::filesystem::path& file, uint64_t key, const NavMeshData& mesh);

    /// The mesh for `sources`: this process's own copy when one was made for the same key, else
    /// the file's, else a fresh bake, saved to `file` (an empty path: no file). nullptr only when
    /// the bake fails. Logs which it was.
    static std::shared_ptr<NavMeshData> Obtain(const NavMeshSources& sources, const NavMeshBuildSettings& settings,
                                               const std::filesystem::path& file);
    /// This process's copy for `key`, if any.
    static std::shared_ptr<NavMeshData> Remembered(uint64_t key);
    /// Keeps `mesh` as this process's copy for `key` (one key at a time: the last city wins).
    static void Remember(uint64_t key, std::shared_ptr<NavMeshData> mesh);
    /// Drops this process's copy (tests of the file path).
    static void Forget();
};

}  // namespace eng
