// Free-form input: one LectorLibre is one read statement.
#include <limits>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "common/textio/valores.h"

namespace vorda::textio {

using detalle::Escaner;
using detalle::Valor;

struct LectorLibre::Impl {
  explicit Impl(int unidad) : escaner(unidad, false), deArchivo(true) {}
  explicit Impl(std::string_view interno) : escaner(interno, Escaner::Origen::TextoUnRegistro, false) {}

  // Hands the next value to `asignar` unless the statement already ended; a null, or a value
  // after "/", leaves the variable as it was.
  template <class F>
  void Leer(F asignar) {
    if (estado != 0 || barra) return;
    const Valor v = escaner.SiguienteValor();
    switch (v.clase) {
      case Valor::Clase::Fin:
        // The end of a file after the record's first value cuts the record: it is no end. A
        // text in memory that holds fewer values than asked for just ends.
        estado = v.estado == -1 && tomados > 0 && deArchivo ? kErrorRegistroCortado : v.estado;
        return;
      case Valor::Clase::Error:
        estado = kErrorLibre;
        break;
      case Valor::Clase::Barra:
        barra = true;
        break;
      case Valor::Clase::Nulo:
        break;
      case Valor::Clase::Dato:
        if (!asignar(v)) estado = kErrorLibre;
        break;
    }
    if (tomados++ == 0) primeraLinea = v.linea;
  }

  template <class T>
  void LeerEntero(T& destino) {
    Leer([&](const Valor& v) {
      int64_t n = 0;
      if (!detalle::ConvertirEntero(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), n))
        return false;
      destino = static_cast<T>(n);
      return true;
    });
  }

  template <class T>
  void LeerReal(T& destino) {
    Leer([&](const Valor& v) {
      T x = 0;
      if (!detalle::ConvertirReal(v, x)) return false;
      destino = x;
      return true;
    });
  }

  Escaner escaner;
  int estado = 0;
  bool barra = false;
  int tomados = 0;  // values of the record taken so far, nulls included
  bool deArchivo = false;
  int primeraLinea = 0;
};

LectorLibre::LectorLibre(int unidad) : p_(std::make_unique<Impl>(unidad)) {}
LectorLibre::LectorLibre(std::string_view interno) : p_(std::make_unique<Impl>(interno)) {}

LectorLibre::~LectorLibre() {
  if (!terminado_) Terminar();
}

LectorLibre& LectorLibre::operator>>(int32_t& v) {
  p_->LeerEntero(v);
  return *this;
}

LectorLibre& LectorLibre::operator>>(int16_t& v) {
  p_->LeerEntero(v);
  return *this;
}

LectorLibre& LectorLibre::operator>>(float& v) {
  p_->LeerReal(v);
  return *this;
}

LectorLibre& LectorLibre::operator>>(double& v) {
  p_->LeerReal(v);
  return *this;
}

LectorLibre& LectorLibre::operator>>(bool& v) {
  p_->Leer([&](const Valor& x) {
    bool b = false;
    if (!detalle::ConvertirLogico(x, b)) return false;
    v = b;
    return true;
  });
  return *this;
}

LectorLibre& LectorLibre::operator>>(std::string& v) {
  p_->Leer([&](const Valor& x) {
    v = x.texto;
    return true;
  });
  return *this;
}

LectorLibre& LectorLibre::operator>>(std::span<char> v) {
  p_->Leer([&](const Valor& x) {
    detalle::CopiarTexto(x.texto, v.data(), v.size());
    return true;
  });
  return *this;
}

int LectorLibre::Terminar() {
  if (!terminado_) {
    terminado_ = true;
    // A statement that took no value still passes over one record.
    if (p_->estado == 0 && !p_->barra && !p_->escaner.HayRegistro()) {
      const int st = p_->escaner.SiguienteRegistro();
      if (st != 0) p_->estado = st;
    }
  }
  return p_->estado;
}

int LectorLibre::Estado() const { return p_->estado; }

int LectorLibre::PrimeraLinea() const { return p_->primeraLinea; }

}  // namespace vorda::textio
