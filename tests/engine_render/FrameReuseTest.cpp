// What a frame keeps for the next: lit meshes of still objects, the far-to-near order, detail levels by size
// on screen, and the calls SDL's software renderer gets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine_render/HeadlessFrame.h"

using namespace Engine;

namespace {

// A row of spheres and boxes seen from above, some overlapping so their order matters.
class FrameReuse : public ::testing::Test {
protected:
    RenderTest::HeadlessFrame F{270, 480};
    // In creation order: even indices are spheres, odd ones boxes. The tests pick their shapes by
    // index.
    std::vector<GameObject*> Objects;

    void SetUp() override {
        auto* camObj = GameObject::Create("Camera");
        camObj->GetTransform().SetPosition({0, 10, 0});
        camObj->GetTransform().SetEulerAngles({90, 0, 0});
        auto* cam = camObj->AddComponent<Camera>();
        cam->Orthographic = true;
        // Half the visible height: 480 px show 10 units, so one unit is 48 px.
        cam->OrthographicSize = 5.0f;
        GameObject::Create("Light")->AddComponent<Light>()->GetTransform().SetRotation(
            LookRotation(glm::normalize(glm::vec3(-1, -1, 0.3f))));
        for (int i = 0; i < 6; ++i) {
            auto type = i % 2 ? PrimitiveType::Box : PrimitiveType::Sphere;
            auto* o = Primitives::Create(type, "Shape", nullptr, Color(0.2f + 0.1f * i, 0.5f, 0.3f, 1));
            o->GetTransform().SetPosition({-2.0f + 0.7f * static_cast<float>(i), 0.1f * i, 0.3f * i});
            Objects.push_back(o);
        }
    }
    // Describes the latest Draw only. Tests that compare two frames copy the vertices out before
    // drawing again.
    const FrameGeometry& Geometry() { return F.Render.LastGeometry(); }
    const MeshDrawCache& CacheOf(GameObject* o) { return o->GetComponent<MeshRenderer>()->DrawCache(); }
};

// Compares position and red, green and blue exactly, in order, so equal lists also mean equal
// drawing order. Alpha and texture coordinates are not compared.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position.x != b[i].position.x || a[i].position.y != b[i].position.y ||
            a[i].color.r != b[i].color.r || a[i].color.g != b[i].color.g || a[i].color.b != b[i].color.b)
            return false;
    return true;
}

TEST_F(FrameReuse, AStillFrameLightsAndSortsNothingAgainAndAMovedObjectIsMergedAsAFullSortWouldOrderIt) {
    F.Draw();
    // The first frame has no earlier order to build on.
    EXPECT_EQ(Geometry().LastSortWork(), FrameGeometry::SortWork::Full);
    std::vector<std::uint64_t> lit;
    // Lighting counts are kept as a baseline, since later checks ask only how far each has risen.
    for (auto* o : Objects)
        lit.push_back(CacheOf(o).LitCount());
    const auto first = Geometry().LastSubmitted();

    F.Draw();
    EXPECT_EQ(Geometry().LastSortWork(), FrameGeometry::SortWork::Reused);
    for (size_t i = 0; i < Objects.size(); ++i)
        EXPECT_EQ(CacheOf(Objects[i]).LitCount(), lit[i]) << i;
    EXPECT_TRUE(SameVertices(Geometry().LastSubmitted(), first));

    // One object moves in among the others: only it is lit again.
    Objects[2]->GetTransform().SetPosition({-0.9f, 0.6f, 0.4f});
    F.Draw();
    // Only the moved object's triangles are placed anew among those already in order, in place of
    // a full sort.
    EXPECT_EQ(Geometry().LastSortWork(), FrameGeometry::SortWork::Merged);
    EXPECT_EQ(CacheOf(Objects[2]).LitCount(), lit[2] + 1);
    EXPECT_EQ(CacheOf(Objects[3]).LitCount(), lit[3]);
    const auto merged = Geometry().LastSubmitted();
    // Makes sure the move really changed the picture; otherwise the last comparison would prove
    // nothing about merging.
    EXPECT_FALSE(SameVertices(merged, first));

    // Every material touched: each mesh is made again and sorted afresh, into the merged frame's order.
    for (auto* o : Objects)
        o->GetComponent<MeshRenderer>()->GetMaterial().SetFloat("_Touch", 1.0f);
    // The touched property leaves the look as it was but makes every cached mesh out of date. The
    // fresh result must therefore match the merged one vertex for vertex, which shows that merging
    // loses no ordering.
    F.Draw();
    for (size_t i = 0; i < Objects.size(); ++i)
        EXPECT_GT(CacheOf(Objects[i]).LitCount(), lit[i]) << i;
    EXPECT_TRUE(SameVertices(Geometry().LastSubmitted(), merged));
}

TEST_F(FrameReuse, ASphereSmallOnScreenIsDrawnCoarserAndALargeOneInFull) {
    auto* small = Objects[0];
    auto* large = Objects[4];
    small->GetTransform().SetLocalScale(glm::vec3(0.2f)); // about 5 px across
    large->GetTransform().SetLocalScale(glm::vec3(4.0f)); // about 100 px across
    F.Draw();
    // The shared sphere mesh gives the full triangle count, so the check holds if its detail is
    // changed.
    const size_t full = Primitives::SharedMesh(PrimitiveType::Sphere)->TriangleCount();
    EXPECT_EQ(CacheOf(large).DrawnMeshTriangles(), full);
    EXPECT_LT(CacheOf(small).DrawnMeshTriangles(), full / 4);
    // A sphere that was dropped altogether would also pass the check above, so some triangles must
    // remain.
    EXPECT_GT(CacheOf(small).TriangleCount(), 0u);
}

TEST_F(FrameReuse, OpaqueTrianglesAreDrawnUnblendedTranslucentOnesBlendedAndNoCallHoldsAPairSdlMightFill) {
    F.Draw();
    for (const auto& batch : Geometry().LastBatches())
        EXPECT_EQ(batch.Blend, SDL_BLENDMODE_NONE);
    // Taken before the next Draw replaces the batches.
    const size_t opaqueCalls = Geometry().LastBatches().size();
    EXPECT_GT(opaqueCalls, 1u) << "the boxes' upright tops start calls of their own";

    // An alpha of 0.5 makes this one box translucent, so the next frame mixes blended and opaque
    // calls.
    Objects[1]->GetComponent<MeshRenderer>()->GetMaterial().SetMainColor({0.9f, 0.2f, 0.2f, 0.5f});
    F.Draw();
    const auto& verts = Geometry().LastSubmitted();
    int blended = 0;
    for (const auto& batch : Geometry().LastBatches()) {
        blended += batch.Blend == SDL_BLENDMODE_BLEND;
        // Starts at the second triangle of the call, so v - 3 is always the previous triangle of
        // the same call. Pairs split across two calls are never compared, which is the point:
        // splitting is how they are kept apart.
        for (std::uint32_t v = batch.First + 3; v + 2 < batch.First + batch.Count; v += 3) {
            // The rule covers opaque calls only; this leaves the triangle loop and moves on to the
            // next batch.
            if (batch.Blend != SDL_BLENDMODE_NONE)
                break;
            auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) {
                return a.position.x == b.position.x && a.position.y == b.position.y &&
                       a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b;
            };
            // Each test vertex borrows the position of v, so only the colours can differ: true
            // when all three corners have one colour.
            const bool uniform = same({verts[v].position, verts[v + 1].color, {}}, verts[v]) &&
                                 same({verts[v].position, verts[v + 2].color, {}}, verts[v]);
            // Counts the corners of the previous triangle that reappear in this one, with the same
            // colour. The break counts each of them once, so the result runs from 0 to 3.
            int shared = 0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if (same(verts[v - 3 + i], verts[v + j])) {
                        ++shared;
                        break;
                    }
            // Two triangles with a common edge, the second in one flat colour, are the pair that
            // must not sit next to each other in a call. The number printed is the triangle's
            // place in the whole submitted list.
            EXPECT_FALSE(uniform && shared == 2) << "triangle " << v / 3;
        }
    }
    EXPECT_GE(blended, 1);
}

} // namespace
