// Layouts in the field notation, parsed at run time from their text once, used to write records
// and to read fixed-column records, on units and on texts in memory.
//
// Descriptors: A, Aw, I, Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, Lw, nX, quoted literals ('..'
// or "..", doubled quote inside; "\t" inside a literal stands for a tab), "/", repeat counts
// (3I4, 52F15.3, 2X is counted blanks), nested groups n(...), and reversion: when values remain
// at the end of the layout a new record starts and the layout resumes at the last top-level
// group (with its repeat count), or at its start when it has no group.
//
// Output: a value that does not fit its field is w asterisks; Fw.d writes the nearest such
// value (ties to even on the exact binary value), with a 0 before the point only where the
// field has room; Ew.d is [-]0.ddddE+xx (a three-digit exponent drops the "E"); negative zero
// keeps its sign. A write of no values still ends its record; literals after the last value
// are written up to the next value descriptor. Iw.0 writes a zero as w blanks, and I0.0 as one.
// A NaN or an infinity given to an F, E, D or G field (and so to a free-form real) is no
// number for any file: the field is written as asterisks, the unit the record goes to is
// failed (kErrorNoFinito, see FallaUnidad) and the statement's status is kErrorNoFinito; a
// writer whose file marks missing values as NaN on purpose asks for them (ConNoFinitos).
//
// Input: blanks inside a numeric field are ignored, an all-blank field is 0, a field without a
// decimal point takes its last d digits as decimals under F/E/D/G, exponents may be written
// "1.5E3", "1.5D3", "1.5E+3" or "1.5+3"; a record shorter than the layout reads as padded with
// blanks (its missing fields are 0); "/" goes on to the next record. A field that is not a
// number of its descriptor, or that is beyond its variable's range (an integer past its bits, a
// real past the largest finite value of its type), is an error status (kErrorCampo), never an
// infinity, a NaN or a silent 0; "NaN" and "Inf" are no numbers. A statement whose file ends
// before a further record that "/" or reversion asks for ends with kErrorRegistroCortado, not
// with an end of file: that record is cut.
//
// Also: T, TL and TR move to a column; I0, I0.m and F0.d take the least width. Without a width
// I is 12 characters, L is 1, and F, E, D and G are 15.7 for a 32-bit real and 25.16 for a
// 64-bit one; Gw (no digit count) serves integers, logicals and texts. nX writes n blanks, at
// the end of a record too (over what is already there after a TL it only moves); T, TL and TR
// only move the position, the columns passed over becoming blanks when something is written
// after them. Not supported (the layout is invalid): P, H, B, O, Z, S, ':' and '$'.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/texto.h"
#include "common/textio/unidades.h"

namespace vorda::textio {

struct FormatoCompilado;  // the parsed layout (formato.cpp)

class Formato {
 public:
  Formato() = default;
  // Accepts the text with or without its outer parentheses.
  explicit Formato(std::string_view texto);
  // False when the text cannot be parsed or holds no value descriptor while values are
  // written or read through it; using an invalid layout gives an error status, never a loop.
  bool Valido() const;
  const std::string& Error() const;  // why it is not valid (empty when valid)
  const FormatoCompilado* Compilado() const { return c_.get(); }

 private:
  std::shared_ptr<const FormatoCompilado> c_;
  std::string error_;
};

// Status of a formatted write or read that failed on the layout itself.
inline constexpr int kErrorFormato = 5001;
// Status of an input field that cannot be read as a number of its descriptor.
inline constexpr int kErrorCampo = 5002;
// Status of an internal write that needs more records than the target has.
inline constexpr int kErrorFinTexto = 5003;

// A formatted write statement: values are given one by one, then Terminar() ends the
// statement (the destructor ends it when Terminar() was not called).
class Escritor {
 public:
  Escritor(int unidad, const Formato& f);
  // Internal text: one record of the text's length, blank-padded; a "/" or reversion
  // beyond it is an error (kErrorFinTexto), and so is a record longer than the text, which
  // is cut at its length.
  Escritor(std::span<char> interno, const Formato& f);
  template <std::size_t N>
  Escritor(Texto<N>& interno, const Formato& f) : Escritor(std::span<char>(interno.data(), N), f) {}
  // To a string: the records are joined with "\n" (for tests and for composing names).
  Escritor(std::string* destino, const Formato& f);
  ~Escritor();
  Escritor(const Escritor&) = delete;
  Escritor& operator=(const Escritor&) = delete;

  Escritor& operator<<(int32_t v);
  Escritor& operator<<(int16_t v) { return *this << static_cast<int32_t>(v); }
  Escritor& operator<<(int64_t v);
  Escritor& operator<<(float v);
  Escritor& operator<<(double v);
  Escritor& operator<<(bool v);
  Escritor& operator<<(std::string_view v);
  Escritor& operator<<(const char* v) { return *this << std::string_view(v); }
  Escritor& operator<<(const std::string& v) { return *this << std::string_view(v); }
  template <std::size_t N>
  Escritor& operator<<(const Texto<N>& v) { return *this << v.vista(); }
  template <class T>
  Escritor& operator<<(std::span<T> vs) {
    for (const auto& v : vs) *this << v;
    return *this;
  }

  // NaN and infinities are written as the reference runtime writes them ("NaN", "Infinity" or
  // "Inf" right-aligned) instead of asterisks, and fail nothing: only for the reports whose
  // rows mark a missing month so.
  Escritor& ConNoFinitos();

  int Terminar();  // status: 0, or > 0 (kErrorNoFinito after a non-finite value)
  int Estado() const { return estado_; }

  struct Impl;

 private:
  std::unique_ptr<Impl> p_;
  int estado_ = 0;
  bool terminado_ = false;
};

// A formatted read statement on one record source.
class Lector {
 public:
  Lector(int unidad, const Formato& f);
  // Internal text: one record.
  Lector(std::string_view interno, const Formato& f);
  ~Lector();
  Lector(const Lector&) = delete;
  Lector& operator=(const Lector&) = delete;

  Lector& operator>>(int32_t& v);
  Lector& operator>>(int16_t& v);
  Lector& operator>>(float& v);
  Lector& operator>>(double& v);
  Lector& operator>>(bool& v);
  Lector& operator>>(std::string& v);  // the field as it stands (Aw: w characters; A: the rest of the record)
  Lector& operator>>(std::span<char> v);  // a fixed-length text
  template <std::size_t N>
  Lector& operator>>(Texto<N>& v) { return *this >> std::span<char>(v.data(), N); }
  template <class T>
  Lector& operator>>(std::span<T> vs) {
    for (auto& v : vs) *this >> v;
    return *this;
  }

  // Ends the statement (passes over the rest of the current record). Status 0, -1 end of
  // file, > 0 error; after a failure the later values are left as they were.
  int Terminar();
  int Estado() const { return estado_; }

  struct Impl;

 private:
  std::unique_ptr<Impl> p_;
  int estado_ = 0;
  bool terminado_ = false;
};

// Conveniences: one statement with all its values.
template <class... V>
int EscribirFormato(int unidad, const Formato& f, const V&... v) {
  Escritor e(unidad, f);
  (void)(e << ... << v);  // a write of no values still ends its record
  return e.Terminar();
}
template <class... V>
int ComponerFormato(std::string& destino, const Formato& f, const V&... v) {
  destino.clear();
  Escritor e(&destino, f);
  (void)(e << ... << v);  // a write of no values still ends its record
  return e.Terminar();
}
// The record(s) of one write statement as a string (records joined with "\n").
template <class... V>
std::string TextoFormato(const Formato& f, const V&... v) {
  std::string s;
  ComponerFormato(s, f, v...);
  return s;
}
template <class... V>
int LeerFormato(int unidad, const Formato& f, V&... v) {
  Lector l(unidad, f);
  (void)(l >> ... >> v);  // a read of no values passes over one record
  return l.Terminar();
}
template <class... V>
int LeerFormatoTexto(std::string_view texto, const Formato& f, V&... v) {
  Lector l(texto, f);
  (void)(l >> ... >> v);  // a read of no values passes over one record
  return l.Terminar();
}

}  // namespace vorda::textio
