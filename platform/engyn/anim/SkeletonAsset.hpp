#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/SkeletonData.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace Engyn {

// A skeleton atlas read from its text: pages (a name line, then "key: value" lines such as
// "size: w,h") and under each page its regions (a name line, then indented "xy: x,y" and
// "size: w,h" or "bounds: x,y,w,h"), blank lines before each page. Pages are matched to the
// given textures by name (with or without the file extension), each with its own copy of the
// material. A text that does not parse, or a page no texture matches, logs one error naming
// the file (and the page) and leaves the atlas invalid.
class SkeletonAtlas {
 public:
  struct Page {
    std::string name;
    int width = 0, height = 0;
    Ref<Texture2D> texture;
    Ref<Material> material;
  };
  struct Region {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool rotate = false;
  };

  static std::shared_ptr<SkeletonAtlas> FromText(std::string_view atlasText,
                                                 std::span<const Ref<Texture2D>> pageTextures,
                                                 const Ref<Material>& materialToCopy,
                                                 std::string file = "atlas");

  bool IsValid() const { return _valid; }
  const std::string& File() const { return _file; }
  const std::vector<Page>& Pages() const { return _pages; }
  const std::vector<Region>& Regions() const { return _regions; }
  const Region* FindRegion(std::string_view name) const;

 private:
  bool Read(std::string_view text);
  std::string _file;
  std::vector<Page> _pages;
  std::vector<Region> _regions;
  bool _valid = false;
};

// Skeleton data made at run time from a skeleton text over an atlas, at a scale. Invalid when
// the text does not parse or the atlas is invalid: graphics using it show their placeholder.
class SkeletonAsset : public ScriptableObject {
  ENGYN_TYPE(SkeletonAsset, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  static Ref<SkeletonAsset> FromText(std::string_view skeletonText,
                                     std::shared_ptr<const SkeletonAtlas> atlas, float scale,
                                     std::string file = "skeleton");

  bool IsValid() const { return _data && _atlas && _atlas->IsValid(); }
  // Null when the text did not parse.
  const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
  const std::shared_ptr<const SkeletonAtlas>& Atlas() const { return _atlas; }
  float Scale() const { return _scale; }
  // The first page's texture; none without one.
  Ref<Texture2D> FirstPageTexture() const;

 private:
  std::shared_ptr<const SkeletonData> _data;
  std::shared_ptr<const SkeletonAtlas> _atlas;
  float _scale = 1.f;
};

}  // namespace Engyn
