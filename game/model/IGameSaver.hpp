#pragma once

// Keeps the player's state saved on the device (and sent to the back end).
class IGameSaver {
 public:
  virtual ~IGameSaver() = default;
  // The local save, then the command queue sends and flushes.
  virtual void SaveGame() = 0;
  virtual void SaveLocalGame() = 0;
  // Drops the local save and loads again from the copies shipped with the app.
  virtual void DeleteLocalGame() = 0;
};
