// Free-form records.
//
// Output (one rule set for the whole system): a record begins with a blank; texts are written
// as they stand with nothing between them; a 32-bit integer takes 12 characters right-aligned
// (a record that begins with an integer: the blank, then its 12 characters); a 16-bit integer
// likewise, and a 64-bit one too unless it needs more, when it takes one blank and its digits;
// a 32-bit real takes 15 characters with 7 significant digits (the G15.7 form:
// "   1.000000    ", "  0.1234568E+09"); a 64-bit real takes 25 characters with 16
// significant digits (G25.16); a logical is " T" or " F". A record written to a unit breaks
// before a value that would carry it past column 80 (the continuation line begins with a
// blank); a text in memory never breaks and is blank-padded or cut to its length.
//
// Input: values separated by blanks, commas or tabs; texts quoted ('..' or "..", doubled
// quote inside) or bare; a record continues over lines until its values are complete and the
// rest of the last line is passed over; "/" ends the record early (later values keep their
// value); repeat counts r*v and r* (null values); an empty value between two commas is null
// and leaves its variable as it was; logicals T, F, .TRUE., .FALSE.; integers take no
// decimal point; reals take any number form ("1", "1.", ".5", "1e3", "1d3"), within the finite
// range of their type ("NaN", "Inf" and 1e40 for a 32-bit real are errors). A file that ends
// before a record's first value is its end (-1); one that ends after it cuts the record
// (kErrorRegistroCortado), whether the record is one line or several. A text in memory that
// holds fewer values than asked for gives -1.
//
// A non-finite real written free-form is asterisks and fails its unit, as under the layouts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/texto.h"

namespace vorda::textio {

inline constexpr int kErrorLibre = 5010;  // a value that cannot be read as its type

class EscritorLibre {
 public:
  explicit EscritorLibre(int unidad);
  explicit EscritorLibre(std::span<char> interno);
  template <std::size_t N>
  explicit EscritorLibre(Texto<N>& interno) : EscritorLibre(std::span<char>(interno.data(), N)) {}
  explicit EscritorLibre(std::string* destino);  // never breaks
  ~EscritorLibre();
  EscritorLibre(const EscritorLibre&) = delete;
  EscritorLibre& operator=(const EscritorLibre&) = delete;

  EscritorLibre& operator<<(int32_t v);
  EscritorLibre& operator<<(int16_t v);
  EscritorLibre& operator<<(int64_t v);
  EscritorLibre& operator<<(float v);
  EscritorLibre& operator<<(double v);
  EscritorLibre& operator<<(bool v);
  EscritorLibre& operator<<(std::string_view v);
  EscritorLibre& operator<<(const char* v) { return *this << std::string_view(v); }
  EscritorLibre& operator<<(const std::string& v) { return *this << std::string_view(v); }
  template <std::size_t N>
  EscritorLibre& operator<<(const Texto<N>& v) { return *this << v.vista(); }
  template <class T>
  EscritorLibre& operator<<(std::span<T> vs) {
    for (const auto& v : vs) *this << v;
    return *this;
  }
  int Terminar();

  struct Impl;

 private:
  std::unique_ptr<Impl> p_;
  bool terminado_ = false;
};

class LectorLibre {
 public:
  explicit LectorLibre(int unidad);
  explicit LectorLibre(std::string_view interno);
  ~LectorLibre();
  LectorLibre(const LectorLibre&) = delete;
  LectorLibre& operator=(const LectorLibre&) = delete;

  LectorLibre& operator>>(int32_t& v);
  LectorLibre& operator>>(int16_t& v);
  LectorLibre& operator>>(float& v);
  LectorLibre& operator>>(double& v);
  LectorLibre& operator>>(bool& v);
  LectorLibre& operator>>(std::string& v);
  LectorLibre& operator>>(std::span<char> v);  // fixed-length text: cut or blank-padded
  template <std::size_t N>
  LectorLibre& operator>>(Texto<N>& v) { return *this >> std::span<char>(v.data(), N); }
  template <class T>
  LectorLibre& operator>>(std::span<T> vs) {
    for (auto& v : vs) *this >> v;
    return *this;
  }
  // Status 0, -1 end of file (before the record's first value; for a text, before all
  // values), > 0 error (kErrorRegistroCortado when a file ends inside the record).
  int Terminar();
  int Estado() const;
  // The line where the record's first value stands (0 before it): a record of several lines is
  // named by it.
  int PrimeraLinea() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> p_;
  bool terminado_ = false;
};

// Conveniences.
template <class... V>
int EscribirLibre(int unidad, const V&... v) {
  EscritorLibre e(unidad);
  (e << ... << v);
  return e.Terminar();
}
// Composes into a fixed-length text (blank-padded, cut at its length).
template <std::size_t N, class... V>
void ComponerLibre(Texto<N>& destino, const V&... v) {
  EscritorLibre e(destino);
  (e << ... << v);
  e.Terminar();
}
template <class... V>
std::string TextoLibre(const V&... v) {
  std::string s;
  EscritorLibre e(&s);
  (e << ... << v);
  e.Terminar();
  return s;
}
template <class... V>
int LeerLibre(int unidad, V&... v) {
  LectorLibre l(unidad);
  (void)(l >> ... >> v);  // a read of no values passes over one record
  return l.Terminar();
}
template <class... V>
int LeerLibreTexto(std::string_view texto, V&... v) {
  LectorLibre l(texto);
  (void)(l >> ... >> v);  // a read of no values passes over one record
  return l.Terminar();
}

}  // namespace vorda::textio
