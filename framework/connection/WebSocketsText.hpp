#pragma once
#include <optional>
#include <string>

#include "framework/io/IReader.hpp"
#include "framework/io/IWriter.hpp"

namespace Lanternfold::WebSockets {

// The body of an outgoing text frame: exactly one string write.
class WebSocketsTextWriter final : public IO::IWriter {
 public:
  using IO::IWriter::Write;
  // Throws InvalidOperationError "Writer content is already set" on a second text.
  void Write(std::string_view value) override;
  // The held text, none when nothing was written.
  const std::optional<std::string>& ToString() const { return _content; }

  void Write(bool) override;
  void Write(std::span<const uint8_t>, int, int) override;
  void Write(uint16_t) override;
  void Write(int16_t) override;
  void Write(int8_t) override;
  void Write(uint8_t) override;
  void Write(char16_t) override;
  void Write(int32_t) override;
  void Write(std::span<const uint8_t>, int) override;
  void Write(double) override;
  void Write(float) override;
  void Write(uint64_t) override;
  void Write(int64_t) override;
  void Write(uint32_t) override;
  void WriteShortFloat(float) override;

 private:
  std::optional<std::string> _content;
};

// A received text frame: ReadString gives the whole text, as often as asked.
class WebSocketsTextReader final : public IO::IReader {
 public:
  explicit WebSocketsTextReader(std::string content) : _content(std::move(content)) {}
  std::string ReadString() override;
  bool Finished() const override { return _finished; }

  bool ReadBoolean() override;
  uint8_t ReadByte() override;
  std::vector<uint8_t> ReadBytes(int) override;
  double ReadDouble() override;
  int16_t ReadInt16() override;
  int32_t ReadInt32() override;
  int64_t ReadInt64() override;
  float ReadSingle() override;
  uint16_t ReadUInt16() override;
  uint32_t ReadUInt32() override;
  uint64_t ReadUInt64() override;
  float ReadShortFloat() override;

 private:
  std::string _content;
  bool _finished = false;
};

}  // namespace Lanternfold::WebSockets
