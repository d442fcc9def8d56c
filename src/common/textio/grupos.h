// Keyword groups: "&NAME item = value, item(3) = v1, v2, ... /" (also closed by "&END").
//
// Items are bound by name (case-insensitive) to typed storage with their bounds; an array item
// may be given whole, in part, or from an index ("FZZ(3) = 0.5, 0.6" fills from 3 onward;
// "X(2,1) = ..." starts at that element, first index fastest); repeat counts "3*1.0" and null
// values; quoted texts; items not given keep their value. Other groups met on the way are
// passed over; each Leer finds the next group of this name from the unit's position, so a
// repeated group is read again and again until end of file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda::textio {

inline constexpr int kErrorGrupo = 5020;  // a malformed group: see Error()

class GrupoClave {
 public:
  explicit GrupoClave(std::string_view nombre);

  enum class Tipo { Entero32, Entero16, Real32, Real64, Texto };
  struct Item {
    std::string nombre;  // upper case
    Tipo tipo;
    void* base;
    int largoTexto;                             // for Tipo::Texto
    std::vector<std::pair<int, int>> limites;   // empty for a scalar
  };

  // Scalars.
  GrupoClave& Con(std::string_view item, int32_t& v);
  GrupoClave& Con(std::string_view item, int16_t& v);
  GrupoClave& Con(std::string_view item, float& v);
  GrupoClave& Con(std::string_view item, double& v);
  template <std::size_t N>
  GrupoClave& Con(std::string_view item, Texto<N>& v) {
    return Agregar(item, Tipo::Texto, v.data(), static_cast<int>(N), {});
  }
  // Arrays with their bounds.
  template <class T, int... B>
  GrupoClave& Con(std::string_view item, Arreglo<T, B...>& a) {
    std::vector<std::pair<int, int>> lim;
    for (int k = 0; k < Arreglo<T, B...>::Rango(); ++k)
      lim.emplace_back(Arreglo<T, B...>::Lo(k), Arreglo<T, B...>::Hi(k));
    return AgregarArreglo(item, a.data(), std::move(lim), static_cast<T*>(nullptr));
  }
  // A raw table (base address, element type by pointer, bounds lo..hi per dimension).
  template <class T>
  GrupoClave& ConTabla(std::string_view item, T* base, std::vector<std::pair<int, int>> lim) {
    return AgregarArreglo(item, base, std::move(lim), static_cast<T*>(nullptr));
  }

  // Reads the next group of this name from the unit. Status 0 when one was read, -1 at end of
  // file before one was found, kErrorGrupo (with Error()) when it cannot be read; what was
  // read before the error is kept.
  int Leer(int unidad);
  // Reads the group from a text in memory (lines separated by "\n").
  int LeerTexto(std::string_view texto);

  // "GROUP: item ITEM: ... (line N)" -- names the group, the item and the line.
  const std::string& Error() const { return error_; }
  int LineaError() const { return lineaError_; }
  const std::string& Nombre() const { return nombre_; }
  const std::vector<Item>& Items() const { return items_; }

 private:
  GrupoClave& Agregar(std::string_view item, Tipo t, void* base, int largo,
                      std::vector<std::pair<int, int>> lim);
  GrupoClave& AgregarArreglo(std::string_view item, int32_t* b, std::vector<std::pair<int, int>> l, int32_t*) {
    return Agregar(item, Tipo::Entero32, b, 0, std::move(l));
  }
  GrupoClave& AgregarArreglo(std::string_view item, int16_t* b, std::vector<std::pair<int, int>> l, int16_t*) {
    return Agregar(item, Tipo::Entero16, b, 0, std::move(l));
  }
  GrupoClave& AgregarArreglo(std::string_view item, float* b, std::vector<std::pair<int, int>> l, float*) {
    return Agregar(item, Tipo::Real32, b, 0, std::move(l));
  }
  GrupoClave& AgregarArreglo(std::string_view item, double* b, std::vector<std::pair<int, int>> l, double*) {
    return Agregar(item, Tipo::Real64, b, 0, std::move(l));
  }
  template <std::size_t N>
  GrupoClave& AgregarArreglo(std::string_view item, Texto<N>* b, std::vector<std::pair<int, int>> l, Texto<N>*) {
    static_assert(sizeof(Texto<N>) == N, "texts of a table lie one after the other, N characters each");
    return Agregar(item, Tipo::Texto, b, static_cast<int>(N), std::move(l));
  }

  std::string nombre_;
  std::vector<Item> items_;
  std::string error_;
  int lineaError_ = 0;
};

}  // namespace vorda::textio
