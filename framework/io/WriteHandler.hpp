#pragma once
#include <memory>

#include "framework/io/Stream.hpp"
#include "framework/io/SystemBinaryWriter.hpp"

namespace Lanternfold::IO {

// Owns a stream opened for writing and hands out one binary writer over it. The writer
// writes straight into the stream, so closing the stream finishes the file.
class WriteHandler {
 public:
  explicit WriteHandler(std::shared_ptr<IO::Stream> stream) : _stream(std::move(stream)) {}
  ~WriteHandler() {
    try {
      Dispose();
    } catch (...) {  // a destructor must not throw; call CloseStream to see write failures
    }
  }
  WriteHandler(const WriteHandler&) = delete;
  WriteHandler& operator=(const WriteHandler&) = delete;

  const std::shared_ptr<IO::Stream>& Stream() const { return _stream; }
  SystemBinaryWriter& Writer() {
    if (!_writer) _writer = std::make_unique<SystemBinaryWriter>(_stream);
    return *_writer;
  }
  void CloseStream() { _stream->Close(); }
  void Dispose() {
    if (_stream) _stream->Close();
  }

 private:
  std::shared_ptr<IO::Stream> _stream;
  std::unique_ptr<SystemBinaryWriter> _writer;
};

}  // namespace Lanternfold::IO
