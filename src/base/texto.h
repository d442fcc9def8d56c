// Blank-padded fixed-length texts.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vorda {

// The part of a text without its trailing blanks.
inline std::string_view SinBlancosFinales(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

// Comparison that treats the shorter text as padded with blanks.
inline bool IgualesConRelleno(std::string_view a, std::string_view b) {
  return SinBlancosFinales(a) == SinBlancosFinales(b);
}

template <std::size_t N>
class Texto {
 public:
  static constexpr std::size_t Largo = N;

  constexpr Texto() {
    for (std::size_t i = 0; i < N; ++i) c_[i] = ' ';
  }
  Texto(std::string_view s) { Asignar(s); }  // NOLINT: texts convert freely, as in the original
  Texto(const char* s) { Asignar(s); }        // NOLINT
  template <std::size_t M>
  Texto(const Texto<M>& o) { Asignar(o.vista()); }  // NOLINT

  Texto& operator=(std::string_view s) {
    Asignar(s);
    return *this;
  }
  Texto& operator=(const char* s) {
    Asignar(s);
    return *this;
  }
  template <std::size_t M>
  Texto& operator=(const Texto<M>& o) {
    Asignar(o.vista());
    return *this;
  }

  // Cut to N characters or padded with blanks.
  void Asignar(std::string_view s) {
    const std::size_t n = s.size() < N ? s.size() : N;
    if (n) std::memmove(c_, s.data(), n);
    for (std::size_t i = n; i < N; ++i) c_[i] = ' ';
  }

  std::string_view vista() const { return std::string_view(c_, N); }
  operator std::string_view() const { return vista(); }  // NOLINT
  std::string_view trim() const { return SinBlancosFinales(vista()); }
  std::string str() const { return std::string(c_, N); }
  bool EnBlanco() const { return trim().empty(); }

  char* data() { return c_; }
  const char* data() const { return c_; }
  static constexpr std::size_t size() { return N; }
  char& operator[](std::size_t i) { return c_[i]; }
  const char& operator[](std::size_t i) const { return c_[i]; }

  // Substring by the original's 1-based inclusive positions.
  std::string_view Sub(std::size_t desde, std::size_t hasta) const {
    return vista().substr(desde - 1, hasta - desde + 1);
  }

 private:
  char c_[N];
};

template <std::size_t N, std::size_t M>
bool operator==(const Texto<N>& a, const Texto<M>& b) {
  return IgualesConRelleno(a.vista(), b.vista());
}
template <std::size_t N>
bool operator==(const Texto<N>& a, std::string_view b) {
  return IgualesConRelleno(a.vista(), b);
}
template <std::size_t N>
bool operator==(const Texto<N>& a, const char* b) {
  return IgualesConRelleno(a.vista(), b);
}

}  // namespace vorda
