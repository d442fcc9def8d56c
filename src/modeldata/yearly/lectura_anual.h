// What the steps of the yearly load share: the reading of one list-directed record of a yearly
// input file, the messages that name a file and a line, the error blocks, the chronicle check of
// a data source, and the count of the failures after which the load cannot end with status 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

// The fixed units on which the models open the yearly inputs before their first year.
inline constexpr int32_t kUnidadFact = 49;
inline constexpr int32_t kUnidadVsl = 66;
inline constexpr int32_t kUnidadQapprv = 67;
inline constexpr int32_t kUnidadScnap = 75;
inline constexpr int32_t kUnidadScn = 78;
inline constexpr int32_t kUnidadPexmax = 81;
inline constexpr int32_t kUnidadPimmax = 82;
inline constexpr int32_t kUnidadPcxmaxipo = 83;
inline constexpr int32_t kUnidadXtrmax = 84;
inline constexpr int32_t kUnidadTrcont = 85;
inline constexpr int32_t kUnidadPvorda = 90;
inline constexpr int32_t kUnidadInter = 109;

// A record that the end of its file cuts short: an error, never a normal end of file.
inline constexpr int kRegistroCortado = textio::kErrorRegistroCortado;

// Failures that let the load go on but forbid its status 0: a record that could not be read,
// a chronicle choice that lies outside the table of its source. Counted from the start of a load.
void IniciarFallasCarga();
void AnotarFallaCarga();
bool HuboFallasCarga();

// The name a unit's file was opened with, for messages ("fort.N" when it holds nothing).
std::string NombreArchivoUnidad(int32_t unidad);

// An error block: whole to standard output, then whole straight to the run log (uncounted),
// then the error note (not after a warning).
void EscribirBloqueCarga(const std::vector<std::string>& lineas, bool conNota = true);
// A block line: a text followed by an integer in 4 columns, or by a code.
std::string LineaEntero(std::string_view texto, int32_t n);
std::string LineaCodigo(std::string_view texto, std::string_view codigo);

// A one-line note of the load: on the console and in the run log.
void EscribirNotaCarga(std::string_view texto);
// "Error al leer '<file>', l\xEDnea N: <cause>", then the error note.
void ReportarRegistroIlegible(int32_t unidad, int estado);
// "'<file>', l\xEDnea N: <what>; se ignora el registro": a record that lies beyond the tables.
void ReportarRegistroFueraDeTabla(int32_t unidad, std::string_view que);

namespace detalle {
template <class T>
int AsignarPrimerValor(const std::string& s, T& v) {
  return textio::LeerLibreTexto(s, v) == 0 ? 0 : textio::kErrorLibre;
}
template <std::size_t N>
int AsignarPrimerValor(const std::string& s, Texto<N>& v) {
  v = s;
  return 0;
}
}  // namespace detalle

// One list-directed record of a unit into its values (a record may span lines). Status 0; -1 when
// the file ends before the record; kRegistroCortado when it ends inside it; > 0 when a value
// cannot be read (the next read begins on the next line). The first value is taken as a text
// first, so that a record that ends the file before any value tells itself from a cut one.
template <class P, class... V>
int LeerRegistroLibre(int32_t unidad, P& primero, V&&... resto) {
  std::string s;
  bool visto = false;
  int st = 0;
  {
    textio::LectorLibre l(unidad);
    l >> s;
    visto = l.Estado() == 0;
    (void)(l >> ... >> std::forward<V>(resto));
    st = l.Terminar();
  }
  if (st == -1) return visto ? kRegistroCortado : -1;
  if (st != 0) return st;
  return detalle::AsignarPrimerValor(s, primero);
}

// As LeerRegistroLibre, with a record that cannot be read reported (file, line, error note) and
// counted as a failure of the load. Result: 0, -1 at the end of the file, or 1 for a lost record.
template <class P, class... V>
int32_t LeerRegistroAnual(int32_t unidad, P& primero, V&&... resto) {
  const int st = LeerRegistroLibre(unidad, primero, std::forward<V>(resto)...);
  if (st == 0 || st == -1) return st;
  ReportarRegistroIlegible(unidad, st);
  return 1;
}

// Rewinds the unit and passes over its header record. False when the file ends there (or the
// header cannot be read, which is reported as a lost record).
bool RebobinarYSaltarCabecera(int32_t unidad);

// The chronicle check of one source over the series 1..NZZ: a choice above the chronicles read
// gets the block (console, run log, error note); a choice outside the chronicles that the source's
// table holds (menor..mayor) gets it too and is counted as a failure of the load.
void VerificarCronicas(const Arreglo<int32_t, 1, 100>& eleccion, int32_t leidas, int32_t unidad, int32_t anio,
                       int32_t menor, int32_t mayor);

// A count from input held within 0..limite before it walks a table.
inline int32_t HastaTabla(int32_t n, int32_t limite) { return n < 0 ? 0 : (n > limite ? limite : n); }

}  // namespace vorda
