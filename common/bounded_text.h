#pragma once
// A text field of at most N Windows-1250 bytes, stored in place. Assigning a
// longer text keeps its first N bytes, so no field ever exceeds its limit.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace common {

template <std::size_t N>
class BoundedText {
  static_assert(N > 0 && N <= 255, "a bounded text fits a length byte");

 public:
  static constexpr std::size_t kMaxLength = N;

  BoundedText() = default;
  BoundedText(std::string_view text) { assign(text); }    // NOLINT: implicit by design
  BoundedText(const char* text) { assign(text); }         // NOLINT
  BoundedText(const std::string& text) { assign(text); }  // NOLINT

  void assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(text.begin(), length_, chars_.begin());
  }
  // Takes a string[N] field as the files store it: a length byte, then N
  // character bytes, all of them copied in one fixed-size move (those past
  // the length are never read). A length above N counts as N.
  void assignStored(const std::uint8_t* field) {
    std::memcpy(chars_.data(), field + 1, N);
    length_ = std::min(field[0], static_cast<std::uint8_t>(N));
  }
  void clear() { length_ = 0; }

  std::string_view view() const { return {chars_.data(), length_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT

  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  char operator[](std::size_t i) const { return chars_[i]; }

  // Compare the significant bytes. Two bounded texts (of any limits) have
  // their own operator: through the string_view one alone, a == b and its
  // reversed form b == a would match equally well.
  friend bool operator==(const BoundedText& a, std::string_view b) { return a.view() == b; }
  template <std::size_t M>
  friend bool operator==(const BoundedText& a, const BoundedText<M>& b) {
    return a.view() == b.view();
  }

  friend std::ostream& operator<<(std::ostream& out, const BoundedText& text) {
    return out << text.view();
  }

 private:
  std::array<char, N> chars_{};
  std::uint8_t length_ = 0;
};

}  // namespace common
