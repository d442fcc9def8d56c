// Small helpers that many programs share: fixed-width digit texts for file names, month
// abbreviations, serial days of calendar dates, the fixed cycle of uniform numbers of the random
// draws, whole-array tests for NaN or zero, the check of a count against its dimension limit and
// the set-or-check of a parameter that several input files repeat.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Digit texts with leading zeros ("7" -> "07", "007", "0007"). A value too large for its width
// is replaced in the caller's variable: by 0 for one digit, by its remainder modulo 10^k for k
// digits; the caller relies on that change (a case number of 1000 or more is reduced in place).
// A negative value is shown by its magnitude, under the same width rule, and is left as it is.
Texto<1> ConvertirDigito(int32_t& n);
Texto<2> ConvertirDosDigitos(int32_t& n);
Texto<3> ConvertirTresDigitos(int32_t& n);
Texto<4> ConvertirCuatroDigitos(int32_t& n);

// "ENE" .. "DIC" ("SET" for September); blanks for a month outside 1..12.
Texto<3> ObtenerNombreMes(int32_t m);

// Serial day of a yyyymmdd date: 1 January 1996 is day 1, and the count repeats every 100 years
// (every year divisible by 4 is a leap year). The date 0 gives day 0; a date whose month is not
// 1..12 is reported and gives day 0.
int32_t CalcularDiaSerial(int32_t fecha);

// The stored uniform numbers of the random draws, entries 1..1009, multiples of 0.001 in [0, 1].
// Part of the library's data: the generated series depend on every entry.
extern const Arreglo<float, 1, 1009> TablaAleatoria;

// Advances the caller's state to the next entry of the cycle (0 -> 1, ..., 1009 -> 1) and returns
// that entry.
float ObtenerSiguienteAleatorio(int32_t& estado);

// A pseudo-normal deviate in [-2.0, 2.0]: the next stored uniform number read through the
// deciles of the standard normal distribution, linearly interpolated; advances the state by one.
float CalcularDesvioNormal(int32_t& estado);

// Whole-array tests over cuantos elements starting at primero, paso elements apart. An empty
// array (cuantos <= 0) passes both.
bool VerificarTodosNaN(const float* primero, int32_t cuantos, int32_t paso = 1);
bool VerificarTodosCero(const float* primero, int32_t cuantos, int32_t paso = 1);

// Logs a count above its limit and a negative count (each line followed by the error note);
// nothing else: the caller decides whether the count is usable.
void VerificarDimension(int32_t valor, int32_t limite, std::string_view nombre);

// The first file that gives a count sets it (slot 0 takes the value); a later file that gives
// another value writes the inconsistency block straight to the run log and leaves the slot.
void FijarOVerificarParametro(int32_t unidad, int32_t anio, int32_t& slot, int32_t valor, std::string_view nombre);

// Bounds, shape and size of a one-dimensional table, to standard output.
void MostrarForma(int32_t inferior, int32_t superior);
template <class T, int Lo, int Hi>
void MostrarForma(const Arreglo<T, Lo, Hi>&) {
  MostrarForma(Lo, Hi);
}

}  // namespace vorda
