// The over-cost program's months: the week-to-month weights of the hand-over (table 1 for
// ordinary years, 2 for years divisible by 4 and not by 100), the monthly sums and means of a
// 52-week series (a NaN week takes no part), and the result rows of "sctdRes.csv" with the other
// row writers and the result files' headers.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "generators/handover/modulo_vorda.h"

namespace vorda {

inline constexpr int32_t kSemanasSctd = 52;
inline constexpr int32_t kMesesSctd = 12;

// out(m): the weighted sum of the non-NaN weeks of month m, in 32-bit arithmetic.
void SumarMensual(int32_t anio, const float* x, float* out);
// out(m): the weighted mean of the non-NaN weeks of month m; NaN for a month without any.
void PromediarMensual(int32_t anio, const float* x, float* out);
// One month's weighted sum over all 52 weeks, without the NaN test.
void SumarMes(int32_t anio, int32_t mes, const float* x, float& out);
// The study-year indexes of "gvorda"'s first and last year; an empty range (1, 0) when either is
// not a study year.
void RangoAniosCorrida(int32_t& p1, int32_t& p2);
// f(p, year) for each study-year index p of that range in order; an f that returns false ends
// the walk.
template <class F>
void RecorrerAniosCorrida(F f) {
  int32_t p1, p2;
  RangoAniosCorrida(p1, p2);
  for (int32_t p = p1; p <= p2; ++p) {
    if constexpr (std::is_same_v<std::invoke_result_t<F, int32_t, int32_t>, bool>) {
      if (!f(p, ObtenerAnioIndice(p))) return;
    } else {
      f(p, ObtenerAnioIndice(p));
    }
  }
}
// The first week with a weight in the month (table 1); without one the program stops.
int32_t PrimeraSemanaDelMes(int32_t mes);
// The first month the week weighs in (table 1); without one, a pause, then 13.
int32_t PrimerMesDeSemana(int32_t semana);

extern const std::string_view kCabeceraSctdRes;
extern const std::string_view kCabeceraSctdResClasif;
extern const std::string_view kCabeceraSctdResV;

// Each opens the file with status "replace" (silent family), writes its header line and returns
// the unit, -1 when the file cannot be opened.
int32_t AbrirResultadoConCabecera(std::string_view nombre);
int32_t AbrirResultadoClasifConCabecera(std::string_view nombre);
int32_t AbrirResultadoVConCabecera(std::string_view nombre);

// One row of "sctdRes.csv", 271 characters: case, year, series (I4), type (A3), machine (A8),
// id1, concept and unit label (A12; each text padded first, so a short one is left-aligned and
// a long one cut), 12 values (F16.3, a NaN month as "NaN" right-aligned). A row whose 12 values
// are all NaN is not written. The companion unit is accepted and not written. The write status.
int32_t EscribirFilaSctdRes(int32_t unidad, int32_t unidadV, int32_t caso, int32_t anio, int32_t serie,
                            std::string_view tipo, std::string_view maquina, std::string_view id1,
                            std::string_view concepto, std::string_view etiqueta, const float* valores);
// The row with two 12-character texts, written even when all NaN, the texts as they stand (a
// short one right-aligned in its column).
int32_t EscribirFilaSctdResSimple(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view texto1, std::string_view texto2,
                                  const float* valores);
// The row with the classification column (id1, concept, classification, unit label), written
// even when all NaN, each text padded like the result row's.
int32_t EscribirFilaSctdResClasif(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view id1, std::string_view concepto,
                                  std::string_view clasificacion, std::string_view etiqueta, const float* valores);
// A weekly row: three integers, six texts, one integer and 52 values (F9.2), each field
// followed by ';'; the write status.
int32_t EscribirFilaSemanalSctd(int32_t unidad, int32_t entero1, int32_t entero2, int32_t entero3,
                                const std::string_view (&textos)[6], int32_t entero4, const float* valores);

}  // namespace vorda
