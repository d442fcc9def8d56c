/*
 * Turns 52 weekly values into 12 monthly ones with the week-to-month weights of the year's
 * calendar, then writes both as one tab-separated row.
 */
#include "generators/genth/fila_semana_mes.h"

#include "base/texto.h"
#include "common/textio/formato.h"
#include "generators/genth/pesos_semana_mes.h"

namespace vorda {

void EscribirFilaSemanaMes(int32_t unidad, std::string_view tipo, int32_t caso, int32_t anio, std::string_view nombre,
                           std::string_view etiqueta1, std::string_view etiqueta2, std::string_view etiqueta3,
                           float primerValor, const float* valores52, std::string_view agregacion, int32_t) {
  static const textio::Formato f(
      "(A1,'\\t',I4,'\\t',I4,'\\t',A8,'\\t',A6,'\\t',A2,'\\t',A3,'\\t',65(F12.4,'\\t'))");
  const char codigo = agregacion.empty() ? ' ' : agregacion[0];
  // Leaves before the writer exists, so not even an empty row comes out.
  if (codigo == '#') return;

  const int32_t cal = CalendarioAnio(anio);
  float mensual[12];
  for (int32_t m = 1; m <= 12; ++m) {
    float suma = 0.0f, pesos = 0.0f;
    for (int32_t w = 1; w <= 52; ++w) {
      const float peso = pesosSemanaMes.W(w, m, cal);
      // With weights 1, 1 and 0.5 on values 10, 20 and 40, the sum is 50 and the 'P' mean is 50 /
      // 2.5 = 20.
      suma += valores52[w - 1] * peso;
      pesos += peso;
    }
    float valor = suma;
    if (codigo == 'P' || codigo == 'p') {
      // A month without weights in the year's calendar has no mean: 0 keeps the listing numeric.
      valor = pesos != 0.0f ? suma / pesos : 0.0f;
    } else if (codigo == '-') {
      valor = 0.0f;
    }
    mensual[m - 1] = valor;
  }

  textio::Escritor e(unidad, f);
  // The Texto widths match the A fields of the format, and its 65 numbers are the first value, 52
  // weeks and 12 months.
  e << Texto<1>(tipo) << caso << anio << Texto<8>(nombre) << Texto<6>(etiqueta1) << Texto<2>(etiqueta2)
    << Texto<3>(etiqueta3) << primerValor;
  for (int32_t w = 0; w < 52; ++w) e << valores52[w];
  for (float x : mensual) e << x;
  e.Terminar();
}

}  // namespace vorda
