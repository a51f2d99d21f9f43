#pragma once
// Little-endian field codecs for the save files. A record type describes its
// fields once, in file order, with a Walk function; the same walk then writes
// the record, reads it back, or counts its bytes at compile time. Nothing here
// depends on the byte order or the padding of the machine.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace shell {

// Counts the bytes that a walk covers.
class ByteCounter {
 public:
  template <class T>
  constexpr void Field(const T&) {
    static_assert(std::is_arithmetic_v<T>);
    size += sizeof(T);
  }
  template <class T, std::size_t N>
  constexpr void Field(const std::array<T, N>& values) {
    for (const T& value : values) Field(value);
  }
  std::size_t size = 0;
};

// Writes each field little-endian into a buffer that the caller sized.
class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> out) : out_(out) {}
  template <class T>
  void Field(const T& value) {
    static_assert(std::is_arithmetic_v<T>);
    auto bits = Bits(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out_[pos_++] = static_cast<uint8_t>(bits >> (8 * i));
  }
  template <class T, std::size_t N>
  void Field(const std::array<T, N>& values) {
    for (const T& value : values) Field(value);
  }
  std::size_t position() const { return pos_; }

 private:
  template <class T>
  static auto Bits(T value) {
    if constexpr (sizeof(T) == 1) return static_cast<uint8_t>(value);
    else if constexpr (sizeof(T) == 4) return std::bit_cast<uint32_t>(value);
    else static_assert(sizeof(T) == 1 || sizeof(T) == 4, "the files hold 8- and 32-bit fields only");
  }
  std::span<uint8_t> out_;
  std::size_t pos_ = 0;
};

// Reads each field little-endian from a buffer that the caller checked for size.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> in) : in_(in) {}
  template <class T>
  void Field(T& value) {
    static_assert(std::is_arithmetic_v<T>);
    if constexpr (sizeof(T) == 1) {
      value = static_cast<T>(in_[pos_++]);
    } else {
      static_assert(sizeof(T) == 4, "the files hold 8- and 32-bit fields only");
      uint32_t bits = 0;
      for (std::size_t i = 0; i < 4; ++i) bits |= uint32_t{in_[pos_++]} << (8 * i);
      value = std::bit_cast<T>(bits);
    }
  }
  template <class T, std::size_t N>
  void Field(std::array<T, N>& values) {
    for (T& value : values) Field(value);
  }
  std::size_t position() const { return pos_; }

 private:
  std::span<const uint8_t> in_;
  std::size_t pos_ = 0;
};

// The number of bytes that Walk(io, record) covers for a record of type T.
template <class T>
constexpr std::size_t WalkedSize() {
  ByteCounter counter;
  T record{};
  Walk(counter, record);
  return counter.size;
}

// The N bytes of a record, written by its Walk.
template <std::size_t N, class T>
std::array<uint8_t, N> EncodeRecord(const T& record) {
  std::array<uint8_t, N> bytes{};
  ByteWriter writer(bytes);
  Walk(writer, record);
  return bytes;
}

// The record that N bytes hold, read by its Walk.
template <class T, std::size_t N>
T DecodeRecord(std::span<const uint8_t, N> bytes) {
  T record{};
  ByteReader reader(bytes);
  Walk(reader, record);
  return record;
}

}  // namespace shell
