#pragma once
#include "game/model/IGameFiles.hpp"
#include "platform/engyn/core/Object.hpp"

// The game model's files on the device, through the framework's file utilities.
class GameFiles : public Engyn::Object, public IGameFiles {
 public:
  bool Exists(const std::string& path) override;
  uintmax_t Size(const std::string& path) override;
  std::string ReadText(const std::string& path) override;
  void WriteText(const std::string& path, std::string_view text) override;
  bool Delete(const std::string& path) override;
};
