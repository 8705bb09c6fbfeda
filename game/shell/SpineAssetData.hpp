#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// The files of one skeletal animation: its skeleton file, its atlas and the atlas pages ("json",
// "atlas" and "textures" of a configuration dictionary). Each lives in the bundle named after it
// with its kind's suffix, under its own name.
struct SpineAssetData {
  static constexpr const char* kJsonSuffix = "_json";
  static constexpr const char* kAtlasSuffix = "_txt";
  static constexpr const char* kTexturesSuffix = "_png";

  SpineAssetData() = default;
  SpineAssetData(std::string json, std::string atlas, std::vector<std::string> textures)
      : Json(std::move(json)), Atlas(std::move(atlas)), Textures(std::move(textures)) {}
  // A missing "json" or "atlas" reads as "", a missing "textures" as no page.
  explicit SpineAssetData(const Lanternfold::Attributes::AttrDic& data);

  bool operator==(const SpineAssetData&) const = default;
  // The first page's name, "" without pages.
  std::string FirstTexture() const { return Textures.empty() ? std::string() : Textures.front(); }

  std::string Json;
  std::string Atlas;
  std::vector<std::string> Textures;
};
