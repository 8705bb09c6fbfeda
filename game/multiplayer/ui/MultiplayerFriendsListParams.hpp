#pragma once
#include <vector>

#include "game/multiplayer/ui/MultiplayerFriendCellData.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The duel friends list's parameters: the friend row template (the item template), the title
// row template and the rows.
struct MultiplayerFriendsListParams : Engyn::ListParams {
  Engyn::Ref<Engyn::SceneObject> TitleCellPrefab;
  std::vector<MultiplayerFriendCellData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("TitleCellPrefab", TitleCellPrefab);
  }
};
