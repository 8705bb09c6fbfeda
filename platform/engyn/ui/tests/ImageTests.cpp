// The quads images make: simple with and without the sprite's aspect, sliced, filled; raw images.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

struct Quad {
  float x0, y0, x1, y1;  // position
  float u0, v0, u1, v1;  // texture coordinates
};

// Rebuilds quads from vertices in AddQuad's order, where entries 0 and 2 of each four are opposite
// corners. Fewer than four left over at the end are ignored.
std::vector<Quad> Quads(const std::vector<UIVertex>& v) {
  std::vector<Quad> out;
  for (size_t i = 0; i + 3 < v.size(); i += 4)
    out.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y, v[i].uv.x,
                   v[i].uv.y, v[i + 2].uv.x, v[i + 2].uv.y});
  return out;
}

void ExpectQuad(const Quad& q, const Quad& want) {
  const float eps = 1e-4f;
  EXPECT_NEAR(q.x0, want.x0, eps);
  EXPECT_NEAR(q.y0, want.y0, eps);
  EXPECT_NEAR(q.x1, want.x1, eps);
  EXPECT_NEAR(q.y1, want.y1, eps);
  EXPECT_NEAR(q.u0, want.u0, eps);
  EXPECT_NEAR(q.v0, want.v0, eps);
  EXPECT_NEAR(q.u1, want.u1, eps);
  EXPECT_NEAR(q.v1, want.v1, eps);
}

// The host is declared first, so it is made before the objects and destroyed after the references
// to them.
struct ImageFixture : testing::Test {
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<Image> image;
  Ref<Texture2D> texture;
  ImageFixture() {
    RegisterTypes();
    canvas = MakeCanvas("C");
    image = MakeImage("Image", canvas->GetTransform(), {200, 100});
    // 40 x 20 pixels, so texture coordinates are pixels divided by 40 and 20: a border of 4 pixels
    // on the left is 0.1.
    texture = Texture2D::Create(40, 20, "atlas");
  }
  // Asks the image for its mesh directly, so changes show without a frame.
  std::vector<Quad> Mesh() {
    std::vector<UIVertex> v;
    image->PopulateMesh(image->GetRectTransform()->GetRect(), v);
    return Quads(v);
  }
};

TEST_F(ImageFixture, SimpleStretchesOrKeepsTheSpritesAspectAroundThePivot) {
  // No sprite: the whole rectangle, full texture coordinates.
  auto q = Mesh();
  ASSERT_EQ(q.size(), 1u);
  ExpectQuad(q[0], {-100, -50, 100, 50, 0, 0, 1, 1});

  // A 20 x 20 part of the 40 x 20 atlas (its right half).
  image->SetSprite(Sprite::Create(texture, {20, 0, 20, 20}, {0.5f, 0.5f}));
  ExpectQuad(Mesh()[0], {-100, -50, 100, 50, 0.5f, 0, 1, 1});
  // A square sprite in 200 x 100 keeps the height and becomes 100 wide. The pivot shares out the
  // spare 100: at 0.5 the quad spans -50..50, at 0 it sits at the left and at 1 at the right.
  image->SetPreserveAspect(true);
  ExpectQuad(Mesh()[0], {-50, -50, 50, 50, 0.5f, 0, 1, 1});
  image->GetRectTransform()->SetPivot({0, 0});  // the rectangle is now 0..200 x 0..100
  ExpectQuad(Mesh()[0], {0, 0, 100, 100, 0.5f, 0, 1, 1});
  image->GetRectTransform()->SetPivot({1, 1});
  ExpectQuad(Mesh()[0], {-100, -100, 0, 0, 0.5f, 0, 1, 1});
  image->GetRectTransform()->SetSizeDelta({100, 300});  // taller than wide: the height shrinks
  ExpectQuad(Mesh()[0], {-100, -100, 0, 0, 0.5f, 0, 1, 1});

  image->GetRectTransform()->SetPivot({0.5f, 0.5f});
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 50));
  EXPECT_EQ(image->NativeSize(), Vector2(80, 40)) << "100 rectangle units per 50 pixels";
  // The anchors are stretched first, because the native size must hold whatever they were:
  // SetNativeSize has to bring them together, or the parent's size would be added to the 80 x 40.
  image->GetRectTransform()->SetAnchorMin({0, 0});
  image->GetRectTransform()->SetAnchorMax({1, 1});
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->AnchorMax(), Vector2(0, 0));
  EXPECT_EQ(image->GetRectTransform()->GetRect().size(), Vector2(80, 40));
}

TEST_F(ImageFixture, SlicedMakesNineQuadsAndShrinksOversizedBorders) {
  // Border left 4, bottom 2, right 6, top 8 pixels of the whole 40 x 20 atlas.
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 100, {4, 2, 6, 8}));
  image->SetImageType(Image::Type::Sliced);
  auto q = Mesh();
  ASSERT_EQ(q.size(), 9u);
  // Quads run row by row from the bottom, left to right, so 0, 4 and 8 lie on the diagonal. The
  // centre ends at 100 - 6 = 94 and 50 - 8 = 42, with texture coordinates 34/40 = 0.85 and 12/20 =
  // 0.6.
  ExpectQuad(q[0], {-100, -50, -96, -48, 0, 0, 0.1f, 0.1f});      // bottom-left corner
  ExpectQuad(q[4], {-96, -48, 94, 42, 0.1f, 0.1f, 0.85f, 0.6f});  // centre
  ExpectQuad(q[8], {94, 42, 100, 50, 0.85f, 0.6f, 1, 1});         // top-right corner

  // At 200 pixels per unit the borders take half the room.
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 200, {4, 2, 6, 8}));
  // Only the size on screen halves, 4 to 2 and 2 to 1; the texture coordinates stay.
  ExpectQuad(Mesh()[0], {-100, -50, -98, -49, 0, 0, 0.1f, 0.1f});

  // A rectangle smaller than the borders: they shrink in proportion, no quad turns over.
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}, 100, {4, 2, 6, 8}));
  image->GetRectTransform()->SetSizeDelta({5, 4});
  q = Mesh();
  ASSERT_EQ(q.size(), 9u);
  for (const Quad& quad : q) {
    EXPECT_GE(quad.x1 - quad.x0, -1e-5f);
    EXPECT_GE(quad.y1 - quad.y0, -1e-5f);
  }
  EXPECT_NEAR(q[0].x1 - q[0].x0, 2.f, 1e-4f);  // 4 of 10 border units over 5
  EXPECT_NEAR(q[2].x1 - q[2].x0, 3.f, 1e-4f);
  // The borders use up the whole width, so the middle column is empty, yet its quads still count
  // towards the nine.
  EXPECT_NEAR(q[1].x1 - q[1].x0, 0.f, 1e-4f);
  EXPECT_NEAR(q[0].y1 - q[0].y0, 0.8f, 1e-4f);  // 2 of 10 over 4
  EXPECT_NEAR(q[6].y1 - q[6].y0, 3.2f, 1e-4f);

  // No border: drawn simple.
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}));
  EXPECT_EQ(Mesh().size(), 1u);
}

TEST_F(ImageFixture, FilledHorizontalAndVerticalFromEitherSide) {
  image->SetSprite(Sprite::Create(texture, {0, 0, 40, 20}, {0.5f, 0.5f}));
  image->SetImageType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    size_t quads;
    Quad want;
  };
  using M = Image::FillMethod;
  // Origin 0 fills from the left or the bottom, 1 from the right or the top. The texture is cut
  // with the quad, not squeezed: half from the right spans x 0..100 and u 0.5..1.
  const Case cases[] = {
      {M::Horizontal, 0, 1, 1, {-100, -50, 100, 50, 0, 0, 1, 1}},
      {M::Horizontal, 0, 0.5f, 1, {-100, -50, 0, 50, 0, 0, 0.5f, 1}},
      {M::Horizontal, 1, 0.5f, 1, {0, -50, 100, 50, 0.5f, 0, 1, 1}},
      {M::Horizontal, 0, 0, 0, {}},
      {M::Vertical, 0, 0.5f, 1, {-100, -50, 100, 0, 0, 0, 1, 0.5f}},
      {M::Vertical, 1, 0.5f, 1, {-100, 0, 100, 50, 0, 0.5f, 1, 1}},
      {M::Vertical, 1, 1, 1, {-100, -50, 100, 50, 0, 0, 1, 1}},
      {M::Vertical, 0, 0, 0, {}},
      {M::Horizontal, 0, 7, 1, {-100, -50, 100, 50, 0, 0, 1, 1}},  // clamped to 1
      {M::Horizontal, 0, NAN, 0, {}},                              // NaN counts as 0
      {M::Vertical, 0, -2, 0, {}},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    EXPECT_TRUE(image->FillAmount() >= 0.f && image->FillAmount() <= 1.f);
    auto q = Mesh();
    // Stops here on a wrong count, as the next line reads the first quad.
    ASSERT_EQ(q.size(), c.quads) << c.amount;
    if (c.quads) ExpectQuad(q[0], c.want);
  }
  // An image that draws nothing takes no place in the draw list.
  host.Step();
  // The last case left the amount at 0, which this check depends on.
  EXPECT_EQ(image->Depth(), -1);
  image->SetFillAmount(0.25f);
  host.Step();
  EXPECT_EQ(image->Depth(), 0);
  const DrawCommand& cmd = host.GetDrawList().commands[0];
  EXPECT_EQ(cmd.texture, texture);
  EXPECT_EQ(cmd.vertexCount, 4u);
}

TEST_F(ImageFixture, RawImagesShowTheirUvRectangle) {
  Ref<RawImage> raw =
      MakeRect("Raw", canvas->GetTransform(), {50, 50})->GetSceneObject().AddComponent<RawImage>();
  raw->SetTexture(texture);
  // Position and size, so the far corner is (0.25 + 0.5, 0.5 + 0.5) = (0.75, 1).
  raw->SetUvRect({0.25f, 0.5f, 0.5f, 0.5f});
  raw->SetColor({0, 1, 0, 1});
  host.Step();
  // The fixture's own image is drawn as well, so the command is found by depth, which must not be
  // -1 when used as an index.
  ASSERT_GE(raw->Depth(), 0);
  const DrawList& list = host.GetDrawList();
  const DrawCommand& cmd = list.commands[static_cast<size_t>(raw->Depth())];
  EXPECT_EQ(cmd.texture, texture);
  const DrawVertex* v = &list.vertices[cmd.firstVertex];
  EXPECT_EQ(v[0].uv, Vector2(0.25f, 0.5f));
  EXPECT_EQ(v[2].uv, Vector2(0.75f, 1.f));
  // The screen's centre (540, 960) less half of 50 x 50.
  EXPECT_EQ(v[0].position, Vector2(515, 935));
  EXPECT_EQ(v[2].position, Vector2(565, 985));
  EXPECT_EQ(v[1].color, Color32(0, 255, 0, 255));
}

}  // namespace
