// Configured placements, pictures and texts: a JSON dictionary through the three asset
// constructors and the picture factory. Nothing throws; a placement is either read whole or
// left zero, and a colour that is on came from a list that is not empty.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/shell/DownloadableUiAsset.hpp"
#include "game/shell/TextUiAsset.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document || !document->IsDic()) return 0;
  const AttrDic& dic = *document->AsDic();
  const UiAsset plain(dic);
  const DownloadableUiAsset picture(dic);
  const TextUiAsset text(dic);
  FuzzCheck(plain.Rect == picture.Rect && plain.Rect == text.Rect, "one placement read three ways");
  FuzzCheck(plain.Rotation == picture.Rotation && plain.Rotation == text.Rotation,
            "one rotation read three ways");
  const AttrPtr<Attr> rect = dic.Get(UiAsset::kRectKey);
  const bool rectRead = rect && rect->IsList() && rect->AsList()->Count() == 4;
  FuzzCheck(rectRead || (plain.Rect == Engyn::Rect{} && plain.Rotation == Engyn::Vector3{}),
            "a placement read from a bad rect");
  const AttrPtr<Attr> outline = dic.Get(TextUiAsset::kOutlineColor);
  FuzzCheck(!text.HasOutline || (outline && outline->IsList() && outline->AsList()->Count() > 0),
            "an outline from nothing");
  const AttrPtr<Attr> underlay = dic.Get(TextUiAsset::kUnderlayColor);
  FuzzCheck(!text.HasUnderlay || (underlay && underlay->IsList() && underlay->AsList()->Count() > 0),
            "an underlay from nothing");
  const auto created = DownloadableUiAsset::CreateDownloadableUiAsset(dic);
  FuzzCheck((created == nullptr) == (dic.Count() == 0), "none only for an empty dictionary");
  return 0;
}
