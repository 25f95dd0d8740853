// Low-poly geometry for procedural content. Primitives are appended to one builder, each with a
// colour and a pose, so a robot, a car or a building becomes one mesh (one draw) of many parts:
//
//   eng::MeshBuilder b;
//   b.Box({1.2f, 1.6f, 0.8f}, steel, eng::Pose({0, 2.2f, 0}));
//   b.Capsule(0.25f, 1.4f, steel, eng::Pose({0.8f, 2.0f, 0}));
//   b.NewSubMesh();                       // what follows uses material slot 1
//   b.Sphere(0.3f, glass, eng::Pose({0, 3.3f, 0}));
//   eng::MeshPtr robot = b.Build("Robot");
//
// Primitives are centred on their pose's origin unless said otherwise; sizes are full sizes in
// metres. Triangles are wound to face the way their normals point.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <span>
#include <string>
#include <vector>

namespace eng {

/// Translation, rotation (Euler degrees) and scale as one matrix, for placing parts.
Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees = Vec3(0), const Vec3& scale = Vec3(1));

class MeshBuilder {
public:
    /// Axis-aligned box of full `size`.
    MeshBuilder& Box(const Vec3& size, const Color& color = Color::White(), const Mat4& pose = Mat4(1));
    /// Box with edges and corners rounded by `radius` (clamped to half the smallest side).
    MeshBuilder& RoundedBox(const Vec3& size, float radius, const Color& color = Color::White(),
                            const Mat4& pose = Mat4(1), int segments = 3);
    /// Upright cylinder (along Y) with caps.
    MeshBuilder& Cylinder(float radius, float height, const Color& color = Color::White(), const Mat4& pose = Mat4(1),
                          int segments = 16);
    /// Upright cone: base at -height/2, tip at +height/2.
    MeshBuilder& Cone(float radius, float height, const Color& color = Color::White(), const Mat4& pose = Mat4(1),
                      int segments = 16);
    MeshBuilder& Sphere(float radius, const Color& color = Color::White(), const Mat4& pose = Mat4(1),
                        int segments = 16, int rings = 10);
    /// Upright capsule; `height` is the full height including the caps (at least 2*radius).
    MeshBuilder& Capsule(float radius, float height, const Color& color = Color::White(), const Mat4& pose = Mat4(1),
                         int segments = 16, int capRings = 5);
    /// Ring lying in the XZ plane around Y.
    MeshBuilder& Torus(float majorRadius, float minorRadius, const Color& color = Color::White(),
                       const Mat4& pose = Mat4(1), int majorSegments = 24, int minorSegments = 10);
    /// Ramp of full `size`: flat bottom, rising from the front (-Z) edge to the top of the back (+Z).
    MeshBuilder& Wedge(const Vec3& size, const Color& color = Color::White(), const Mat4& pose = Mat4(1));
    /// A simple polygon in the XZ plane (x, z), either winding, raised from y=0 to y=height.
    MeshBuilder& Extrude(std::span<const Vec2> outline, float height, const Color& color = Color::White(),
                         const Mat4& pose = Mat4(1));
    /// Flat grid facing +Y, `cells` squares a side (single-sided: ground, water, screens).
    MeshBuilder& Plane(const Vec2& size, const Color& color = Color::White(), const Mat4& pose = Mat4(1), int cells = 1);
    /// Copies another mesh's triangles in, tinted and placed.
    MeshBuilder& Append(const Mesh& mesh, const Color& tint = Color::White(), const Mat4& pose = Mat4(1));

    /// Ends the current sub-mesh; later parts are drawn with the next material slot.
    MeshBuilder& NewSubMesh();
    /// Keeps no texture coordinates, for meshes only ever drawn with untextured materials (vertex
    /// colours alone): a sixth less memory. Call before adding anything.
    MeshBuilder& WithoutUvs();
    /// Room for this many more vertices and indices, so a builder of known size grows once.
    MeshBuilder& Reserve(int vertices, int indices);
    /// Vertices added so far.
    int vertexCount() const { return static_cast<int>(mesh_.positions.size()); }

    /// The finished mesh; the builder is empty afterwards.
    MeshPtr Build(std::string name = "Mesh");

private:
    uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void Begin(const Color& color, const Mat4& pose);
    void Lathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, int segments);

    Mesh mesh_;
    std::vector<SubMesh> subs_;
    uint32_t subStart_ = 0;
    Color color_;
    Mat4 pose_{1.0f};
    glm::mat3 normalMatrix_{1.0f};
    bool uvs_ = true;
};

}  // namespace eng
