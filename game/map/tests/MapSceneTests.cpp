// The shipped map in a camera canvas: the shipped cell, node and centre-button templates over
// the shipped map and its pictures, scrolled by finger from level 1 to the map's end; friends on
// their nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/map/tests/MapSceneSupport.hpp"
#include "game/map/ui/NodePressController.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using MapSceneTest::MapScene;

TEST_F(MapScene, TheShippedMapOpensOnLevelOneWithItsPictures) {
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
  ASSERT_EQ(list->Parameters().Data.size(), 26u) << "25 cells and the coming-soon item";
  Engyn::Ref<NodeLevel> first = list->HolderOfItem(25) ? list->HolderOfItem(25)->GetLevelNode(1) : nullptr;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->NodeButton()->GetSceneObject().Name(), "PlayerNode");
  host.StepFrames(5);  // the node's picture comes from its bundle
  ASSERT_TRUE(first->NodeImage()->GetSprite());
  EXPECT_EQ(first->NodeImage()->GetSprite()->Texture()->Name(), "normal_node");
  EXPECT_TRUE(list->IsLevelVisible(1));
  const auto& top = list->Background()->GetSprite();
  ASSERT_TRUE(top && top->Texture());
  EXPECT_EQ(top->Texture()->Name(), "bg_forest");
}

// The pressed picture comes from its bundle a frame after the node is set up; a node bound again
// with the same picture has it at once, the same texture, not read and decoded again.
TEST_F(MapScene, ANodeBoundAgainKeepsItsPressedPicture) {
  host.StepFrames(5);
  Engyn::Ref<NodeLevel> first = list->HolderOfItem(25) ? list->HolderOfItem(25)->GetLevelNode(1) : nullptr;
  ASSERT_TRUE(first && first->PressController());
  const Engyn::Ref<Engyn::Texture2D> pressed = first->PressController()->CurrentPressTexture;
  ASSERT_TRUE(pressed);
  EXPECT_EQ(pressed->Name(), "normal_node_press");
  list->Refresh();
  first = list->HolderOfItem(25) ? list->HolderOfItem(25)->GetLevelNode(1) : nullptr;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->PressController()->CurrentPressTexture.Get(), pressed.Get());
  host.StepFrames(3);
  EXPECT_EQ(first->PressController()->CurrentPressTexture.Get(), pressed.Get());
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The shipped resources with the level node's back picture damaged: the map still opens, its
// nodes plain where the picture was, and says so in one error line naming the file.
std::string ResourcesWithADamagedPicture() {
  namespace fs = std::filesystem;
  const fs::path copy = fs::path(testing::TempDir()) / "map_damaged_picture_resources";
  fs::remove_all(copy);
  fs::copy(fs::path(MG_SOURCE_DIR) / "content" / "Resources", copy, fs::copy_options::recursive);
  std::ofstream(copy / "Map" / "node_back.png", std::ios::binary | std::ios::trunc) << "not a picture";
  return copy.string();
}

struct FriendsBelowThePlayer : MapSceneTest::MapScene {
  FriendsBelowThePlayer() : MapScene(12, true, {}, MapSceneTest::ThreeFriendsBelowLevel12) {}
};

// Each friend stands on their node, named, with their picture or the default portrait; a
// portrait's node is drawn after the plain nodes, so the next node never covers it.
TEST_F(FriendsBelowThePlayer, EachStandsOnTheirNodeDrawnOverThePlainOnes) {
  MapCellViewsHolder* holder = nullptr;
  for (MapCellViewsHolder* h : list->VisibleHolders())
    if (h->GetLevelNode(9)) holder = h;
  ASSERT_TRUE(holder);
  // A friend's own picture is named after them; the default portrait keeps its name.
  struct Case {
    int32_t level;
    const char* name;
    const char* sprite;
  };
  for (const Case& c : {Case{3, "Ash Lichen", "Ash Lichen"}, Case{6, "Birch Fern", "Birch Fern"},
                        Case{9, "Cedar Bloom", "avatar_default"}}) {
    SCOPED_TRACE(c.name);
    Engyn::Ref<NodeLevel> node = holder->GetLevelNode(c.level);
    ASSERT_TRUE(node && node->PortraitController());
    const auto& portrait = node->PortraitController();
    EXPECT_TRUE(portrait->GetSceneObject().ActiveSelf());
    EXPECT_EQ(portrait->UserName()->Text(), c.name);
    ASSERT_TRUE(portrait->UserPhoto()->GetSprite());
    EXPECT_EQ(portrait->UserPhoto()->GetSprite()->Name(), c.sprite);
    Engyn::Ref<NodeLevel> next = holder->GetLevelNode(c.level + 1);
    ASSERT_TRUE(next);
    EXPECT_GT(node->GetTransform().GetSiblingIndex(), next->GetTransform().GetSiblingIndex());
  }
  EXPECT_GT(holder->GetLevelNode(12)->GetTransform().GetSiblingIndex(),
            holder->GetLevelNode(9)->GetTransform().GetSiblingIndex())
      << "the player's last of all";
}

struct MapWithADamagedPicture : MapScene {
  MapWithADamagedPicture() : MapScene(1, true, ResourcesWithADamagedPicture()) {}
  ~MapWithADamagedPicture() override {
    std::filesystem::remove_all(std::filesystem::path(testing::TempDir()) / "map_damaged_picture_resources");
  }
};

TEST_F(MapWithADamagedPicture, OpensWithPlainNodesAndOneErrorLine) {
  host.StepFrames(5);
  ASSERT_EQ(list->Parameters().Data.size(), 26u);
  Engyn::Ref<NodeLevel> first = list->HolderOfItem(25) ? list->HolderOfItem(25)->GetLevelNode(1) : nullptr;
  ASSERT_TRUE(first) << "the map shows its nodes";
  EXPECT_TRUE(list->IsLevelVisible(1));
  Engyn::Ref<Engyn::Transform> back = first->GetSceneObject().GetTransform().Find("Back");
  ASSERT_TRUE(back);
  Engyn::Ref<Engyn::Image> image = back->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->GetSprite()) << "plain where the picture was";
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("The picture \"res:Map/node_back\" could not be loaded"), std::string::npos);
  EXPECT_NE(errors[0].find("node_back.png: not a PNG file"), std::string::npos) << errors[0];
}

TEST_F(MapScene, DraggedByFingerOverAllTwentyFiveCellsToTheComingSoonSign) {
  const float height = 1920.f;
  std::set<std::string> seen = BoundPlaces();
  int drags = 0;
  while (list->ScrollPosition() > 0.5f && drags < 120) {
    // Finger down the screen: the content follows it and the cells above come into view.
    host.Input().Drag({{540.f, height * 0.85f}, {540.f, height * 0.5f}, {540.f, height * 0.15f}}, 8);
    host.StepFrames(12);
    ++drags;
    const auto now = BoundPlaces();
    seen.insert(now.begin(), now.end());
  }
  EXPECT_LT(drags, 120);
  host.StepFrames(90);  // the content springs back from past its top
  EXPECT_NEAR(list->ScrollPosition(), 0.f, 0.5f) << "the top of the list";
  // Every place name of the 25 cells was bound at some point, and the coming-soon item.
  std::set<std::string> all;
  for (const auto& cell : list->Parameters().Data) all.insert(cell->NameTid());
  EXPECT_EQ(seen, all);
  EXPECT_LE(list->VisibleHolders().size(), 3u) << "only the cells in view exist";
  EXPECT_EQ(list->Background()->GetSprite()->Texture()->Name(), "bg_peaks");
  EXPECT_FALSE(list->IsLevelVisible(1));
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
