/*
 * Fits the general reader and writer interfaces to a text message, which holds a single string.
 * The writer keeps the first string it is given and the reader hands its string out. The typed
 * overloads, for numbers, bytes and booleans, all end in one helper that throws.
 */
#include "framework/connection/WebSocketsText.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::WebSockets {

namespace {
// Marked noreturn so that the typed reads below can call it without a return statement of their
// own.
[[noreturn]] void TextOnly() {
  throw Engyn::NotImplementedError("A WebSocket message carries one text.");
}
}  // namespace

void WebSocketsTextWriter::Write(std::string_view value) {
  // Tests whether a text was set, not whether it has characters, so an empty string also uses up
  // the one write.
  if (_content) throw Engyn::InvalidOperationError("Writer content is already set");
  _content = std::string(value);
}

// Throws before anything is stored, so a string can still be written after a refused value.
void WebSocketsTextWriter::Write(bool) {
  TextOnly();
}
void WebSocketsTextWriter::Write(std::span<const uint8_t>, int, int) {
  TextOnly();
}
void WebSocketsTextWriter::Write(uint16_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(int16_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(int8_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(uint8_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(char16_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(int32_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(std::span<const uint8_t>, int) {
  TextOnly();
}
void WebSocketsTextWriter::Write(double) {
  TextOnly();
}
void WebSocketsTextWriter::Write(float) {
  TextOnly();
}
void WebSocketsTextWriter::Write(uint64_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(int64_t) {
  TextOnly();
}
void WebSocketsTextWriter::Write(uint32_t) {
  TextOnly();
}
void WebSocketsTextWriter::WriteShortFloat(float) {
  TextOnly();
}

// Copies the text out instead of moving it, which is why a second read gives it again even though
// Finished is already true.
std::string WebSocketsTextReader::ReadString() {
  _finished = true;
  return _content;
}

bool WebSocketsTextReader::ReadBoolean() {
  TextOnly();
}
uint8_t WebSocketsTextReader::ReadByte() {
  TextOnly();
}
std::vector<uint8_t> WebSocketsTextReader::ReadBytes(int) {
  TextOnly();
}
double WebSocketsTextReader::ReadDouble() {
  TextOnly();
}
int16_t WebSocketsTextReader::ReadInt16() {
  TextOnly();
}
int32_t WebSocketsTextReader::ReadInt32() {
  TextOnly();
}
int64_t WebSocketsTextReader::ReadInt64() {
  TextOnly();
}
float WebSocketsTextReader::ReadSingle() {
  TextOnly();
}
uint16_t WebSocketsTextReader::ReadUInt16() {
  TextOnly();
}
uint32_t WebSocketsTextReader::ReadUInt32() {
  TextOnly();
}
uint64_t WebSocketsTextReader::ReadUInt64() {
  TextOnly();
}
float WebSocketsTextReader::ReadShortFloat() {
  TextOnly();
}

}  // namespace Lanternfold::WebSockets
