// The over-cost program's files and tables: its inputs, each opened once per run through the
// silent family and read from its start by its reader; the free-form records of those files, a
// record that cannot be read being reported with its file and line; the check of an output when
// it is closed; and the allocation of a table, a failure being reported with the table's name.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/arreglo.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

enum class EntradaSctd : int32_t {
  Clasif,
  ClasifMaqTer,
  ClasifMaqHid,
  ClasifMaqRen,
  HRP,
  DispMaqHid,
  DispMaqRen,
  GenDefMaqHid,
  GenDefMaqRen,
  GenDefMaqTer,
  GenMWh,
  Hyfic,
  Cantidad
};

std::string_view NombreEntradaSctd(EntradaSctd e);

// The input's unit, rewound to the start of its file; opened on first use and kept until
// CerrarEntradasSctd. -1 when the file cannot be opened: for a required input the failure is
// logged ("Error abriendo archivo: " and the name), "hyfic" may be missing.
int32_t UnidadEntradaSctd(EntradaSctd e);
// Opens every input; 0, or 1 when a required input cannot be opened (each one logged).
int32_t AbrirEntradasSctd();
void CerrarEntradasSctd();

// Passes over the line of titles; false when the file has not even that line.
bool SaltarEncabezadoSctd(int32_t unidad);

// The log line of a record that cannot be read: an unreadable value, or a record that the file
// ends inside (estado -1).
void LoguearRegistroIlegible(std::string_view archivo, int32_t linea, int32_t estado);

// The first value of a free-form record taken as an integer (an empty value keeps `destino`).
bool EnteroDeTexto(const std::string& texto, int32_t& destino);

// One free-form record: its first value read as text, then resto(primero, lector) reads the
// other values (false when the first value does not fit its field). 1 when the record was read,
// 0 at the end of the file, -1 when it cannot be read (logged with the file and the line).
template <class F>
int LeerRegistroSctd(int32_t unidad, std::string_view archivo, F resto) {
  textio::LectorLibre l(unidad);
  std::string primero;
  l >> primero;
  if (l.Estado() == -1) {
    l.Terminar();
    return 0;
  }
  const int32_t inicio = textio::NumeroRegistro(unidad);
  const bool bien = l.Estado() == 0 && resto(primero, l);
  const int32_t actual = textio::NumeroRegistro(unidad);
  const int st = l.Terminar();
  if (bien && st == 0) return 1;
  // A record cut by the end of the file, or a bad first value, is named by the line where the
  // record begins; any other bad value by its own line.
  const bool cortado = st == -1 || st == textio::kErrorRegistroCortado;
  LoguearRegistroIlegible(archivo, (!bien || cortado) ? inicio : actual, st == 0 ? textio::kErrorLibre : st);
  return -1;
}

// One record of a monthly input: a name (left out when `nombre` is empty), the year and the 12
// values of the months; the result of LeerRegistroSctd.
int LeerRegistroMensualSctd(int32_t unidad, std::string_view archivo, std::span<char> nombre, int32_t& anio,
                            float (&meses)[12]);

// Closes an output; 0, or 1 when a write to it or its close failed (logged with its name).
int32_t CerrarSalidaSctd(int32_t unidad, std::string_view nombre);

// Logs "Error en 'Allocate' de " and the table's name.
void LoguearFallaReserva(std::string_view tabla);

// Allocates the table with its bounds, every entry `inicial`; false (logged) when it cannot.
template <class T, int R>
bool ReservarTablaSctd(ArregloDinamico<T, R>& t, const std::array<int, 2 * R>& limites, const T& inicial,
                       std::string_view nombre) {
  if (!t.Reservar(limites)) {
    LoguearFallaReserva(nombre);
    return false;
  }
  for (std::size_t i = 0; i < t.size(); ++i) t.data()[i] = inicial;
  return true;
}

}  // namespace vorda
