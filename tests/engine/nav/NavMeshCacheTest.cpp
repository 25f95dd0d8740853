// The baked mesh kept on disk: a good file gives back the same mesh without a bake; a missing,
// stale or damaged one is refused with a reason and baked again. And the bake on its own thread.
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBakeJob.h"
#include "engine/nav/NavMeshCache.h"
#include "NavArena.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <functional>
#include <iterator>

namespace eng::test {
namespace {

// Runs the cache through a single file path in the fixture's data directory, and the threaded bake
// against a direct build of the same sources. The cache holds a copy in the process as well as on
// disk, so a test calls Forget before an Obtain that has to reach the file. Which route was taken
// shows only in the captured log, so capture is restarted between preparing a file and the step
// under test. Meshes are compared by polygon and tile counts and by the corners of one path, not
// byte by byte.
class NavMeshCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMeshCache::Forget();  // every case starts from the file, not this process's copy
        file = dataDir->path() / "navmesh-yard.bin";
    }
    // Forgetting again here keeps the last case's mesh from staying in the process for whatever
    // test runs next.
    void TearDown() override {
        NavMeshCache::Forget();
        EngineTest::TearDown();
    }
    std::filesystem::path file;
};

/// Where a path round the crate turns, as a text to compare meshes by.
std::string PathAroundTheCrate(const NavMeshData& mesh) {
    NavMeshPath path;
    // The straight line between these points crosses the crate, which spans x and z from -2 to 2,
    // so the path has to turn and its corners depend on how the crate was cut out.
    if (!mesh.CalculatePath({-10, 0, 0}, {10, 0, 0}, path)) return "no path";
    std::string out;
    // Three decimals make two corners equal to about a millimetre; height is left out of the text.
    for (const Vec3& c : path.corners) out += fmt::format("({:.3f} {:.3f}) ", c.x, c.z);
    return out;
}

TEST_F(NavMeshCacheTest, AGoodFileGivesBackTheSameMeshWithoutABake) {
    const auto baked = NavMeshCache::Obtain(ArenaSources(), {}, file);
    ASSERT_TRUE(baked);
    EXPECT_TRUE(Log::CapturedContains("navmesh baked in"));
    ASSERT_TRUE(std::filesystem::exists(file));
    // Without Forget the second Obtain could be answered from memory, and without a fresh capture
    // the first bake's log line would fail the check that nothing was baked.
    NavMeshCache::Forget();
    Log::StartCapture();

    const auto read = NavMeshCache::Obtain(ArenaSources(), {}, file);
    ASSERT_TRUE(read);
    EXPECT_FALSE(Log::CapturedContains("navmesh baked in")) << "a valid file is used, not baked over";
    EXPECT_TRUE(Log::CapturedContains("navmesh read from"));
    EXPECT_EQ(read->polyCount(), baked->polyCount());
    EXPECT_EQ(read->tileCount(), baked->tileCount());
    // Two meshes without a path would both give the text "no path" and compare equal, so this has
    // to hold for the next check to mean anything.
    EXPECT_NE(PathAroundTheCrate(*baked), "no path");
    EXPECT_EQ(PathAroundTheCrate(*read), PathAroundTheCrate(*baked)) << "the same turns round the crate";
}

struct BadFileCase {
    const char* name;
    std::function<void(std::vector<char>&)> spoil;  // applied to a good file's bytes
    const char* reason;                              // what the log says about it
};

class BadCacheFile : public NavMeshCacheTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadCacheFile, IsRefusedWithItsReasonAndBakedAgain) {
    const auto good = NavMeshCache::Obtain(ArenaSources(), {}, file);
    ASSERT_TRUE(good);
    std::vector<char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    GetParam().spoil(bytes);
    {
        // The inner scopes close each stream, so the spoiled bytes are on disk before Load opens
        // the file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    NavMeshCache::Forget();
    Log::StartCapture();

    // The key comes from the same sources and settings as the good file, so only the spoiled bytes
    // can cause the refusal.
    const uint64_t key = NavMeshCache::Key(ArenaSources(), {});
    // Load is tried alone first because Obtain answers a refusal with a new bake and still returns
    // a mesh.
    EXPECT_FALSE(NavMeshCache::Load(file, key, {}));
    EXPECT_TRUE(Log::CapturedContains(GetParam().reason)) << "the log says why the file was not used";

    const auto again = NavMeshCache::Obtain(ArenaSources(), {}, file);
    ASSERT_TRUE(again);
    EXPECT_TRUE(Log::CapturedContains("navmesh baked in"));
    EXPECT_EQ(again->polyCount(), good->polyCount());
    EXPECT_TRUE(NavMeshCache::Load(file, key, {})) << "the rebuilt mesh was saved over the bad file";
}

// Each row expects its own reason, so damage to byte 0, 4 or 8 must be reported as such and not as
// a checksum failure. The truncated row needs a good file longer than 100 bytes, or the unsigned
// subtraction would wrap.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCacheFile,
    ::testing::Values(
        BadFileCase{"Empty", [](std::vector<char>& b) { b.clear(); }, "too short"},
        BadFileCase{"Truncated", [](std::vector<char>& b) { b.resize(b.size() - 100); }, "size does not match"},
        BadFileCase{"OneByteFlipped", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x20; }, "checksum"},
        BadFileCase{"NotACacheFile", [](std::vector<char>& b) { b[0] = 'X'; }, "not a navmesh cache"},
        BadFileCase{"OlderVersion", [](std::vector<char>& b) { b[4] = static_cast<char>(NavMeshCache::kVersion + 1); },
                    "another version"},
        BadFileCase{"OtherGeometry", [](std::vector<char>& b) { b[8] ^= 0x01; }, "other geometry or settings"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshCacheTest, AFolderWhereTheFileShouldBeIsRefusedNotRead) {
    // The path now exists, so a plain existence check would pass and the refusal has to come from
    // trying to read it.
    std::filesystem::create_directories(file);
    Log::StartCapture();
    EXPECT_FALSE(NavMeshCache::Load(file, NavMeshCache::Key(ArenaSources(), {}), {}));
    EXPECT_TRUE(Log::CapturedContains("cannot be read")) << "the log says why the file was not used";
}

TEST_F(NavMeshCacheTest, TheKeyFollowsTheGeometryAndTheSettings) {
    const uint64_t base = NavMeshCache::Key(ArenaSources(), {});
    EXPECT_EQ(NavMeshCache::Key(ArenaSources(), {}), base);
    NavMeshSources moved = ArenaSources();
    moved.AddBox({8, 1, 8}, {1, 1, 1}, Quat(1, 0, 0, 0), NavArea::NotWalkable);
    EXPECT_NE(NavMeshCache::Key(moved, {}), base);
    NavMeshBuildSettings wider;
    wider.agentRadius = 0.6f;
    EXPECT_NE(NavMeshCache::Key(ArenaSources(), wider), base);
    EXPECT_FALSE(NavMeshCache::Load(file, base, {})) << "no file yet";
    EXPECT_TRUE(Log::CapturedContains("no file yet"));
}

TEST_F(NavMeshCacheTest, ABakeOnItsOwnThreadShowsProgressAndGivesTheSameMesh) {
    NavMeshBuildSettings fine;
    fine.tileSize = 16;  // many small tiles, so there is progress to watch
    const auto direct = NavMeshBuilder::Build(ArenaSources(), fine);
    ASSERT_TRUE(direct);
    // Capture starts after the direct build, so a line from that build cannot be mistaken for one
    // from the job.
    Log::StartCapture();
    NavMeshBakeJob job(ArenaSources(), fine);
    float last = 0;
    // This loop polls without sleeping while the worker bakes. Progress may rise between the two
    // calls in one pass, which is harmless because the later value becomes the new lower bound.
    while (!job.done()) {
        EXPECT_GE(job.progress(), last) << "progress never goes back";
        last = job.progress();
    }
    EXPECT_EQ(job.progress(), 1.0f);
    // This has to be checked before Take, which is what writes the line.
    EXPECT_FALSE(Log::CapturedContains("navmesh baked in")) << "the worker logs nothing itself";
    const auto mesh = job.Take();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(Log::CapturedContains("navmesh baked in")) << "Take writes the bake's lines";
    EXPECT_EQ(mesh->polyCount(), direct->polyCount());
    EXPECT_EQ(mesh->tileCount(), direct->tileCount());
    EXPECT_EQ(PathAroundTheCrate(*mesh), PathAroundTheCrate(*direct));
}

}  // namespace
}  // namespace eng::test
