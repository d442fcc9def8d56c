/*
 * Keeps one row of 52 weekly values, six texts and an integer per record in the global serieTER
 * and prints the rows tagged "TER". IniciarSerieTER sizes the tables, RegistrarSerieTER fills one
 * week of one record at a time, and VolcarSerieTER prints on the unit given to
 * FijarUnidadSerieTER, which must therefore be set first. Printing does not reset the values, so a
 * week that is not registered again keeps its earlier one.
 */
#include "dispatch/prepare/serie_ter.h"

#include <algorithm>
#include <string>

#include "common/filas.h"
#include "common/textio/formato.h"
#include "dispatch/prepare/preparacion_interna.h"
#include "records/serie_ter.h"

namespace vorda {

namespace {

constexpr int32_t kSemanasSerie = 52;

void Liberar(SerieTER& s) {
  s.Valores.Liberar();
  s.Texto1.Liberar();
  s.Texto2.Liberar();
  s.Texto3.Liberar();
  s.Texto4.Liberar();
  s.Texto5.Liberar();
  s.Texto6.Liberar();
  s.Entero.Liberar();
}

// Records that the tables hold: fewer than n when an allocation failed.
int32_t RegistrosReservados() {
  const SerieTER& s = serieTER;
  // Entero is the last table that IniciarSerieTER reserves, so once it is held the others are too.
  if (s.NumRegistros < 1 || !s.Entero.Reservado()) return 0;
  return std::min<int32_t>(s.NumRegistros, static_cast<int32_t>(s.Entero.size()));
}

}  // namespace

int32_t IniciarSerieTER(std::string_view caso, int32_t cantidad) {
  SerieTER& s = serieTER;
  // A buffer that an earlier run left allocated is released, so that the tables take the new
  // count; a new run also writes the weekly preparation's once-only log lines again.
  Liberar(s);
  preparacion::OlvidarAvisos();
  s.NumRegistros = cantidad;
  s.Caso = caso;
  // A negative count is taken as zero for the sizes, while NumRegistros keeps it as given.
  const int32_t n = std::max(0, cantidad);
  bool bien = s.Valores.Reservar({1, kSemanasSerie, 1, n});
  if (bien) {
    for (std::size_t i = 0; i < s.Valores.size(); ++i) s.Valores.data()[i] = -1.0f;
    // The chain stops at the first table that cannot be reserved; the branch below then frees
    // those already taken.
    bien = s.Texto1.Reservar({1, n}) && s.Texto2.Reservar({1, n}) && s.Texto3.Reservar({1, n}) &&
           s.Texto4.Reservar({1, n}) && s.Texto5.Reservar({1, n}) && s.Texto6.Reservar({1, n}) &&
           s.Entero.Reservar({1, n});
  }
  if (!bien) {
    Liberar(s);
    s.NumRegistros = 0;
    return 1;
  }
  return 0;
}

void FijarUnidadSerieTER(int32_t unidad) { serieTER.Unidad = unidad; }

void RegistrarSerieTER(int32_t registro, int32_t anio, int32_t cronica, std::string_view texto1,
                       std::string_view texto2, std::string_view texto3, std::string_view texto4,
                       std::string_view texto5, std::string_view texto6, int32_t entero, int32_t semana,
                       float valor) {
  SerieTER& s = serieTER;
  // Set before the range check, so even a rejected record changes the year and series printed on
  // every row.
  s.Anio = anio;
  s.Cronica = cronica;
  if (registro < 1 || registro > RegistrosReservados() || semana < 1 || semana > kSemanasSerie) {
    preparacion::AvisarUnaVez("RegistrarSerieTER: el registro " + std::to_string(registro) + " o la semana " +
                              std::to_string(semana) + " no caben en la serie TER de " +
                              std::to_string(s.NumRegistros) + " registros; no se guarda");
    return;
  }
  s.Valores(semana, registro) = valor;
  s.Texto1(registro) = texto1;
  s.Texto2(registro) = texto2;
  s.Texto3(registro) = texto3;
  s.Texto4(registro) = texto4;
  s.Texto5(registro) = texto5;
  s.Texto6(registro) = texto6;
  s.Entero(registro) = entero;
}

int32_t VolcarSerieTER() {
  const SerieTER& s = serieTER;
  // The address of week 1 stands for the record's whole run of weeks, which needs the week to be
  // the fastest-varying index of Valores.
  for (int32_t i = 1, n = RegistrosReservados(); i <= n; ++i)
    EscribirFila(s.Unidad, s.Caso.vista(), s.Anio, s.Cronica, "TER", s.Texto1(i).vista(), s.Texto2(i).vista(),
                 s.Texto3(i).vista(), s.Texto4(i).vista(), s.Texto5(i).vista(), s.Texto6(i).vista(), s.Entero(i),
                 &s.Valores(1, i));
  return 0;
}

void LiberarSerieTER() {
  Liberar(serieTER);
  serieTER.NumRegistros = 0;
}

void EtiquetaSemanaSE(Texto<5>& texto, int32_t semana) {
  static const textio::Formato f("('SE',I2.2,';')");
  texto = textio::TextoFormato(f, semana);
}

}  // namespace vorda
