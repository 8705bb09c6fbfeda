/*
 * Resolves skeleton references by path under the test Resources folder and checks that only the
 * one naming a skeleton template yields a component, while the other paths and a default-made
 * reference yield nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/game-data/SkeletonGraphicObjectReference.hpp"
#include "framework/game-data/tests/TestGameData.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace GameDataTests {
namespace {

using Lanternfold::GameData::Extensions::SkeletonGraphicObjectReference;

TEST(SkeletonGraphicObjectReference, FindsTheSkeletonOfATemplateAndNoneElsewhere) {
  Engyn::HeadlessHost host;
  RegisterTestTypes();
  Engyn::TypeRegistry registry;
  Engyn::RegisterUiTypes(registry);
  Engyn::RegisterAnimTypes(registry);
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");

  const SkeletonGraphicObjectReference fox("Skeletons/Fox");
  // Asserted rather than expected, because the next line dereferences the result.
  ASSERT_TRUE(fox.Get());
  EXPECT_EQ(fox.Get()->InitialSkinName(), "autumn");
  // Compares the results of two separate lookups, so repeated calls must give the same component
  // and not a fresh copy.
  EXPECT_EQ(fox.Get(), fox.Get()) << "the template's one component";
  EXPECT_FALSE(SkeletonGraphicObjectReference("Notes/hello").Get()) << "a text holds no skeleton";
  EXPECT_FALSE(SkeletonGraphicObjectReference("Skeletons/Wolf").Get());
  EXPECT_FALSE(SkeletonGraphicObjectReference().Get());
}

}  // namespace
}  // namespace GameDataTests
