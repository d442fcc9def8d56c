// Free-form output: the system's one rule set (see libre.h).
//
// The record is composed in a buffer of its own and copied to its target at the end, so a
// message may be composed from the text it replaces (BufferMensaje from BufferMensaje).
#include <charconv>
#include <cstring>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda::textio {

namespace {

// A record on a unit breaks before a value that would carry it past this column.
constexpr std::size_t kColumnas = 80;
constexpr std::size_t kAnchoEntero = 12;

enum class Destino : uint8_t { Unidad, Interno, Cadena };

// The reals take the G form of the layouts, so both kinds of record edit them alike. Parsed on
// first use, never at load.
const Formato& FormatoReal32() {
  static const Formato f("G15.7");
  return f;
}
const Formato& FormatoReal64() {
  static const Formato f("G25.16");
  return f;
}

}  // namespace

struct EscritorLibre::Impl {
  Destino destino = Destino::Cadena;
  int unidad = 0;
  std::span<char> interno;
  std::string* cadena = nullptr;
  std::string linea;  // the record in progress, its leading blank included
  std::string pieza;  // one edited real
  int estado = 0;
  bool noFinitoEnLinea = false;  // a real of the line in progress was not finite

  void Iniciar() {
    linea.assign(1, ' ');
    estado = 0;
    noFinitoEnLinea = false;
  }

  void EscribirLinea() {
    int st = EscribirRegistro(unidad, linea);
    if (st == 0 && noFinitoEnLinea) {
      MarcarFalla(unidad, kErrorNoFinito);
      st = kErrorNoFinito;
    }
    if (estado == 0) estado = st;
    noFinitoEnLinea = false;
  }

  void Agregar(const char* s, std::size_t n) {
    // Only a record on a unit breaks, and only after something has been written on the line;
    // a value longer than a line then stands alone on the continuation line.
    if (destino == Destino::Unidad && linea.size() + n > kColumnas && linea.size() > 1) {
      EscribirLinea();
      linea.assign(1, ' ');
    }
    linea.append(s, n);
  }

  void Entero(int64_t v) {
    char d[24];
    const auto n = static_cast<std::size_t>(std::to_chars(d, d + sizeof d, v).ptr - d);
    // Right-aligned in 12; a 64-bit value too long for them keeps one blank before it.
    const std::size_t ancho = n < kAnchoEntero ? kAnchoEntero : n + 1;
    char campo[32];
    std::memset(campo, ' ', ancho - n);
    std::memcpy(campo + (ancho - n), d, n);
    Agregar(campo, ancho);
  }

  void Real(const Formato& f, double v, bool simple) {
    pieza.clear();
    int st = 0;
    {
      Escritor e(&pieza, f);
      if (simple) e << static_cast<float>(v);
      else e << v;
      st = e.Terminar();
    }
    Agregar(pieza.data(), pieza.size());
    if (st == kErrorNoFinito) {
      noFinitoEnLinea = true;
      if (destino != Destino::Unidad && estado == 0) estado = kErrorNoFinito;
    }
  }

  int Terminar() {
    switch (destino) {
      case Destino::Unidad:
        EscribirLinea();
        break;
      case Destino::Interno: {
        const std::size_t n = linea.size() < interno.size() ? linea.size() : interno.size();
        if (n) std::memcpy(interno.data(), linea.data(), n);
        if (interno.size() > n) std::memset(interno.data() + n, ' ', interno.size() - n);
        break;
      }
      case Destino::Cadena:
        cadena->append(linea);
        break;
    }
    return estado;
  }
};

EscritorLibre::EscritorLibre(int unidad) : p_(std::make_unique<Impl>()) {
  p_->destino = Destino::Unidad;
  p_->unidad = unidad;
  p_->Iniciar();
}

EscritorLibre::EscritorLibre(std::span<char> interno) : p_(std::make_unique<Impl>()) {
  p_->destino = Destino::Interno;
  p_->interno = interno;
  p_->Iniciar();
}

EscritorLibre::EscritorLibre(std::string* destino) : p_(std::make_unique<Impl>()) {
  p_->destino = Destino::Cadena;
  p_->cadena = destino;
  p_->Iniciar();
}

EscritorLibre::~EscritorLibre() {
  if (!terminado_) Terminar();
}

EscritorLibre& EscritorLibre::operator<<(int32_t v) {
  if (!terminado_) p_->Entero(v);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(int16_t v) {
  if (!terminado_) p_->Entero(v);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(int64_t v) {
  if (!terminado_) p_->Entero(v);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(float v) {
  if (!terminado_) p_->Real(FormatoReal32(), v, true);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(double v) {
  if (!terminado_) p_->Real(FormatoReal64(), v, false);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(bool v) {
  if (!terminado_) p_->Agregar(v ? " T" : " F", 2);
  return *this;
}
EscritorLibre& EscritorLibre::operator<<(std::string_view v) {
  if (!terminado_) p_->Agregar(v.data(), v.size());
  return *this;
}

int EscritorLibre::Terminar() {
  if (terminado_) return p_->estado;
  terminado_ = true;
  return p_->Terminar();
}

}  // namespace vorda::textio
