/*
 * Reads the placement through the base constructor, then three colours, keeping whether the
 * underlay and outline were read as their switches.
 */
#include "game/shell/TextUiAsset.hpp"

#include "game/shell/ColorParser.hpp"

TextUiAsset::TextUiAsset(const Lanternfold::Attributes::AttrDic& data) : UiAsset(data) {
  ColorParser::DeserializeColor(data.Get(kColor), Color);
  HasUnderlay = ColorParser::DeserializeColor(data.Get(kUnderlayColor), UnderlayColor);
  HasOutline = ColorParser::DeserializeColor(data.Get(kOutlineColor), OutlineColor);
}
