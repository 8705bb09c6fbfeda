// A label's own material: copied from its font's shared one, changed alone, gone with it.
#include <gtest/gtest.h>

#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// Two labels share one font and the first asks for its own material, so the second serves as the
// control: it must keep the shared material while the first's copy takes a keyword and a colour.
// The same split is checked in the draw commands after a step. Destroying the first label's object
// must then take the copy along and leave the font's material alive.
TEST(LabelMaterial, AnInstanceChangesOneLabelOnlyAndDiesWithIt) {
  // Counted before the host exists; the inner block drops the host and its handles before the
  // final count is compared with this one.
  const int64_t zombiesBefore = HeadlessHost::ZombieCount();
  {
    HeadlessHost host;
    RegisterTypes();
    Ref<Canvas> canvas = MakeCanvas("Canvas");
    Ref<Font> font = Font::FromJson(R"({"regular": "A.ttf"})", "A", "A.font.json");
    Ref<TextLabel> first =
        MakeRect("First", canvas->GetTransform())->GetSceneObject().AddComponent<TextLabel>();
    Ref<TextLabel> second =
        MakeRect("Second", canvas->GetTransform())->GetSceneObject().AddComponent<TextLabel>();
    for (const Ref<TextLabel>& l : {first, second}) {
      l->SetFont(font);
      l->SetText("Moss");
    }
    Ref<Material> shared = font->SharedMaterial();
    // Set before the instance is made, since the copy is expected to carry 0.1 over.
    shared->SetFloat("_FaceDilate", 0.1f);
    EXPECT_EQ(first->GetMaterial(), shared) << "the shared one until an instance exists";

    Ref<Material> own = first->MaterialInstance();
    ASSERT_TRUE(own);
    EXPECT_NE(own, shared);
    EXPECT_EQ(first->MaterialInstance(), own) << "made once";
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_FLOAT_EQ(own->GetFloat("_FaceDilate"), 0.1f) << "copied from the font's";
    own->EnableKeyword("UNDERLAY_ON");
    own->SetColor("_FaceColor", {1, 0, 0, 1});
    EXPECT_FALSE(shared->IsKeywordEnabled("UNDERLAY_ON"));
    EXPECT_FALSE(shared->HasColor("_FaceColor"));
    EXPECT_EQ(second->GetMaterial(), shared);
    host.Step();
    for (const DrawCommand& c : host.GetDrawList().commands)
      EXPECT_EQ(c.material, c.source.Get() == first.Get() ? own : shared) << c.source->Name();

    Destroy(&first->GetSceneObject());
    host.Step();
    EXPECT_FALSE(own) << "destroyed with its label";
    EXPECT_TRUE(shared);
  }
  EXPECT_EQ(HeadlessHost::ZombieCount(), zombiesBefore);
}

}  // namespace
