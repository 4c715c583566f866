/*
 * Encodes the messages of a match as bytes and back. The public calls of BaseDto hand a buffer or
 * a view to the virtual pair, and each message with a field overrides both halves, which must
 * handle the same fields in the same order. No type tag or length is written, so the receiver has
 * to know which message it holds.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The messages of a real-time match, as little-endian bytes.
namespace nuvo {

class BaseDto {
 public:
  virtual ~BaseDto() = default;

  std::string Serialize() const {
    std::string bytes;
    DoSerialize(bytes);
    return bytes;
  }
  /// Throws std::out_of_range when the bytes end too soon.
  void Desserialize(std::string_view bytes) { DoDesserialize(bytes); }

 protected:
  virtual void DoSerialize(std::string& writer) const {}
  virtual void DoDesserialize(std::string_view& reader) {}

  // Lowest byte first: 258 becomes 2, 1, 0, 0.
  static void Write(std::string& writer, int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) writer += char(value >> shift);
  }
  static int32_t Read(std::string_view& reader) {
    uint32_t value = 0;
    // The cast to uint8_t keeps a byte of 128 or more from spreading its sign over the higher
    // bits.
    for (int byte = 0; byte < 4; ++byte) value |= uint32_t(uint8_t(reader.at(byte))) << 8 * byte;
    // Moves the caller's view on, so that a further Read would start at the next field.
    reader.remove_prefix(4);
    return int32_t(value);
  }
};

struct PingDto : BaseDto {};

struct ReadyDto : BaseDto {
  int32_t level = 0;

 private:
  void DoSerialize(std::string& writer) const override { Write(writer, level); }
  void DoDesserialize(std::string_view& reader) override { level = Read(reader); }
};

struct GameOverDto : BaseDto {
  int32_t score = 0;

 private:
  void DoSerialize(std::string& writer) const override { Write(writer, score); }
  void DoDesserialize(std::string_view& reader) override { score = Read(reader); }
};

struct SyncRealtimeDto : BaseDto {
  int32_t randomSeed = 0;

 private:
  void DoSerialize(std::string& writer) const override { Write(writer, randomSeed); }
  void DoDesserialize(std::string_view& reader) override { randomSeed = Read(reader); }
};

}  // namespace nuvo
