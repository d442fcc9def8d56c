// The ';'-separated row writers of the report files. Each writes to a unit that its caller has
// opened (or to a fixed unit of the main model), keeps no state from one call to the next and
// reports nothing; some change the caller's values, as stated.
//
// Weekly values come as the address of 52 single-precision values, week 1 first (an array of
// 52, or a column of a larger table). Labels of any length are first made exactly as long as
// their field (blank-padded on the right, or cut).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/texto.h"

namespace vorda {

// Row FilaSemanalCSV: case A3; year I4; series I4; type A3; five labels A8; the 52 weekly values
// F15.3; then, unless the aggregation code is "#", 12 monthly values and an annual value F16.3
// from the week-to-month weights of the year's calendar:
//   "S", "s": weighted monthly sums, and the sum of the weeks for the year;
//   "P", "p": weighted monthly means, and the mean of the months for the year;
//   "-":      zeros;
//   other:    weighted monthly sums and an annual value of 0.
// On the fuel report's unit (116) a row whose third label is "VolCoCup" and whose second label
// begins with "G" has the caller's weekly values divided by 7000 (the caller keeps them so) and
// its monthly and annual values divided by 1000. Nothing at all while the report flag is off;
// nothing is written to unit 0. The first argument is not used.
void EscribirFilaSemanal(int32_t noUsado, int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie,
                         const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                         std::string_view rotulo3, std::string_view rotulo4, std::string_view rotulo5,
                         float* valores, const Texto<1>& codigo);

// Inflow row: case A3; year I4; series I4; type A3; three labels A8; 52 values F14.3. The weeks
// outside the simulated weeks of the current year are first set to 0 in the caller's values.
// Nothing while the report flag is off.
void EscribirFilaAportes(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                         std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                         float* valores);

// Load-block row: case, year, series, type, five labels A8, then V(week, block) for weeks 1 to 52
// and, within each week, blocks 1 to 4, F14.3 each. valores holds V(1..52, 1..4), week fastest.
// Nothing while the report flag is off.
void EscribirFilaBloques(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                         std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                         std::string_view rotulo4, std::string_view rotulo5, const float* valores);

// Rows of the inflow form on the main model's fixed units: the series-weights file (50), "gvorda"
// (16) and unit 153. Each zeroes the weeks outside the simulated weeks first; none tests the
// report flag.
void EscribirFilaFZZ(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo, std::string_view rotulo1,
                     std::string_view rotulo2, std::string_view rotulo3, float* valores);
void EscribirFilaGvorda(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                        std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3, float* valores);
void EscribirFilaAuxiliar(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                          std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                          float* valores);

// One row per series s = 0 .. NZZ on unit 53: case A3; year I4; s I4; type A4; label A8; weeks 1
// to 52 of column s F16.5. tabla holds T(week 1..NTE, series 0..100), week fastest, with the
// year's week count NTE as column length; in each column the weeks outside the simulated weeks
// are first set to 0. Weeks beyond the column length are written as 0. No report-flag test.
void EscribirFilaTabla(const Texto<3>& caso, int32_t anio, std::string_view tipo, std::string_view rotulo,
                       float* tabla);

// FilaSemanalCSV, always the full form, with monthly means of the weekly values X weighted by Y
// and by the week-to-month weights: sum(X Y W) / sum(Y W) per month, and the same over the year
// (0 where the weights sum to 0). Nothing while the report flag is off.
void EscribirFilaSemanalPonderada(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie,
                                  const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                                  std::string_view rotulo3, std::string_view rotulo4, std::string_view rotulo5,
                                  const float* valores, const float* pesos);

// Row FilaSimpleCSV: text 1 without its trailing blanks; integers 1 and 2 in 12 characters;
// texts 2 to 8 without their trailing blanks; integer 3 in 12 characters; 52 values F15.3; every
// field followed by ';'. Written on every call.
void EscribirFila(int32_t unidad, std::string_view texto1, int32_t entero1, int32_t entero2, std::string_view texto2,
                  std::string_view texto3, std::string_view texto4, std::string_view texto5, std::string_view texto6,
                  std::string_view texto7, std::string_view texto8, int32_t entero3, const float* valores);

// Rows FilaQVCSV, one per index i = primero .. ultimo: case A3; year I4; series I4; type A3; the
// label(s) A8; i I2; for the block members the extra integer I2; then V1(i) .. Vn(i) F14.3. The
// arrays are indexed from 1 (element i is v[i - 1]); only the first n are read, and those past n
// may be null. A count n outside the member's range, or ultimo < primero, writes nothing.
//
// EscribirFilasQV (n 1..8) and EscribirFilasQVDoble (n 1..6) write nothing while the report flag
// is off. EscribirFilasQVDoble on the long-format fuel report's unit (190), with a second label
// that begins with "G", first divides elements 1 to 52 of its fourth array by 7000 in place
// (whatever the indexes and the count).
void EscribirFilasQV(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                     int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, int32_t n, const float* v1,
                     const float* v2, const float* v3, const float* v4, const float* v5, const float* v6,
                     const float* v7, const float* v8);
void EscribirFilasQVDoble(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                          int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                          int32_t n, const float* v1, const float* v2, const float* v3, float* v4, const float* v5,
                          const float* v6);
// The block members (n 1..4) write whatever the report flag says; extra is the load block.
void EscribirFilasQVBloque(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                           int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, int32_t extra, int32_t n,
                           const float* v1, const float* v2, const float* v3, const float* v4);
void EscribirFilasQVBloqueDoble(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                                int32_t serie, const Texto<3>& tipo, std::string_view rotulo1,
                                std::string_view rotulo2, int32_t extra, int32_t n, const float* v1, const float* v2,
                                const float* v3, const float* v4);

}  // namespace vorda
