/*
 * Turns weekly and indexed figures into report rows of fields separated by ';'. A row is streamed
 * into an Escritor built from a unit and a Formato and closed with Terminar, and only the order of
 * the streamed values ties them to their fields, so format and stream must change together.
 * Monthly and annual figures come from the weeks through the global week-to-month weights of the
 * year's calendar. The report flag, the simulated weeks and the table dimensions are also global
 * state and must be set before the calls. Some writers zero or rescale the caller's array in
 * place, which matters to a caller that uses it again.
 */
#include "common/filas.h"

#include <algorithm>

#include "base/arreglo.h"
#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "records/termicos.h"
#include "records/estado_corrida.h"

namespace vorda {

namespace {

using textio::Escritor;
using textio::Formato;

// The repeat counts in the format strings are literals, so a change here must be carried into each
// 52, and into the 208 of the block row.
inline constexpr int kSemanas = 52;
inline constexpr int kMeses = 12;

// The identifying fields shared by the weekly rows.
const Formato& FormatoSemanalCompleto() {
  // The last group has 13 fields: 12 months and the annual value.
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',5(A8,';'),52(F15.3,';'),13(F16.3,';'))");
  return f;
}
const Formato& FormatoSemanalCorto() {
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',5(A8,';'),52(F15.3,';'))");
  return f;
}
const Formato& FormatoAportes() {
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',3(A8,';'),52(F14.3,';'))");
  return f;
}

using Mensual = Arreglo<float, 1, kMeses>;

// A null meses selects the short format and also skips the 13 aggregate values; both tests must
// agree or values and fields would no longer match. anual is ignored in that case.
void EscribirSemanal(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                     const Texto<8> (&rotulos)[5], const float* valores, const Mensual* meses, float anual) {
  Escritor e(unidad, meses ? FormatoSemanalCompleto() : FormatoSemanalCorto());
  e << caso << anio << serie << tipo;
  for (const auto& r : rotulos) e << r;
  for (int w = 0; w < kSemanas; ++w) e << valores[w];
  if (meses) {
    for (int m = 1; m <= kMeses; ++m) e << (*meses)(m);
    e << anual;
  }
  e.Terminar();
}

// Weeks before the first and after the last simulated week of the current year, as 0, in the
// caller's column of `largo` weeks.
void BorrarSemanasFueraDeCorrida(float* columna, int32_t largo) {
  // The cap at 52 keeps a longer column from being cleared past the weeks a row shows; a largo of
  // 0 makes both loops empty.
  const int32_t hasta = std::min<int32_t>(largo, kSemanas);
  // With SemanaInicial 5, SemanaFinal 50 and largo 52, this loop clears weeks 1 to 4 and the next
  // one weeks 51 and 52. The lower bound of 1 in the next loop keeps the index from going below 0.
  for (int32_t w = 1; w <= std::min(SemanaInicial - 1, hasta); ++w) columna[w - 1] = 0.0f;
  for (int32_t w = std::max(SemanaFinal + 1, 1); w <= hasta; ++w) columna[w - 1] = 0.0f;
}

// Leaves the report flag to its callers: EscribirFilaAportes tests it, the fixed-unit writers do
// not. The zeros stay in the caller's array after the row is written.
void EscribirFilaDeAportes(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                           std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                           float* valores) {
  BorrarSemanasFueraDeCorrida(valores, kSemanas);
  Escritor e(unidad, FormatoAportes());
  e << caso << anio << serie << tipo << Texto<8>(rotulo1) << Texto<8>(rotulo2) << Texto<8>(rotulo3);
  for (int w = 0; w < kSemanas; ++w) e << valores[w];
  e.Terminar();
}

}  // namespace

void EscribirFilaSemanal(int32_t, int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie,
                         const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                         std::string_view rotulo3, std::string_view rotulo4, std::string_view rotulo5,
                         float* valores, const Texto<1>& codigo) {
  // Leaving here also skips the in-place division further down, so with reports off the caller
  // keeps undivided weeks.
  if (!ReportesActivos) return;

  const int32_t c = CalendarioAnio(anio);
  const auto& W = pesosSemanaMes.W;
  // Both arrays are added to without being filled first, so the sums depend on a new Mensual
  // holding zeros.
  Mensual meses;
  Mensual sumaPesos;
  for (int m = 1; m <= kMeses; ++m) {
    for (int w = 1; w <= kSemanas; ++w) {
      // A week may count towards several months. With weights 0.25 for month 1 and 0.75 for month
      // 2, a value of 80 adds 20 to the first and 60 to the second.
      meses(m) = meses(m) + valores[w - 1] * W(w, m, c);
      sumaPesos(m) = sumaPesos(m) + W(w, m, c);
    }
  }

  float anual = 0.0f;
  switch (codigo[0]) {
    case 'S':
    case 's':
      // The year is summed from the weeks, not from the months, so it does not depend on the
      // weights.
      for (int w = 0; w < kSemanas; ++w) anual = anual + valores[w];
      break;
    case 'P':
    case 'p':
      // A month without weight in this calendar has no mean: it shows 0.
      for (int m = 1; m <= kMeses; ++m) meses(m) = sumaPesos(m) != 0.0f ? meses(m) / sumaPesos(m) : 0.0f;
      for (int m = 1; m <= kMeses; ++m) anual = anual + meses(m);
      // The divisor stays 12 even when a month has no weight: eleven months at 24 and one at 0
      // give 22.
      anual = anual / 12.0f;
      break;
    case '-':
    case '#':
      // For '#' the months are dropped altogether when the row is written; for '-' these zeros are
      // shown.
      meses.Llenar(0.0f);
      break;
    // The weighted sums stay as they are and anual keeps its initial 0.
    default:
      break;
  }

  // The labels are brought to 8 characters before the fuel test below, so the comparison with the
  // 8-character "VolCoCup" sees the text as printed, and the first character of a label exists
  // even if the label was empty.
  const Texto<8> rotulos[5] = {rotulo1, rotulo2, rotulo3, rotulo4, rotulo5};

  // The fuel report keeps fuel volumes in the units of its rows: the weeks in thousands of the
  // gas unit, the months and the year in thousands. The caller goes on with the divided weeks.
  if (unidad == kUnidadRCBT && rotulos[2] == "VolCoCup" && rotulos[1][0] == 'G') {
    // Runs after the aggregation, so months and year derive from the undivided weeks. With code
    // 'S' and 52 weeks of 7000, the row shows 1 per week and 364 for the year. Passing the same
    // array again would divide it a second time.
    for (int w = 0; w < kSemanas; ++w) valores[w] = valores[w] / 7000.0f;
    for (int m = 1; m <= kMeses; ++m) meses(m) = meses(m) / 1000.0f;
    anual = anual / 1000.0f;
  }

  // A call with unit 0 leaves the caller's weeks as they were, because the division above applies
  // only to kUnidadRCBT.
  if (unidad == 0) return;
  EscribirSemanal(unidad, caso, anio, serie, tipo, rotulos, valores, codigo[0] == '#' ? nullptr : &meses, anual);
}

void EscribirFilaAportes(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                         std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                         float* valores) {
  // With the flag off the caller's weeks are not zeroed either.
  if (!ReportesActivos) return;
  EscribirFilaDeAportes(unidad, caso, anio, serie, tipo, rotulo1, rotulo2, rotulo3, valores);
}

void EscribirFilaBloques(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                         std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                         std::string_view rotulo4, std::string_view rotulo5, const float* valores) {
  if (!ReportesActivos) return;
  // 208 is 52 weeks times 4 blocks.
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',5(A8,';'),208(F14.3,';'))");
  Escritor e(unidad, f);
  e << caso << anio << serie << tipo << Texto<8>(rotulo1) << Texto<8>(rotulo2) << Texto<8>(rotulo3)
    << Texto<8>(rotulo4) << Texto<8>(rotulo5);
  // Week by week, the four blocks of each week together.
  for (int w = 1; w <= kSemanas; ++w) {
    // Storage runs through the weeks of one block first, while the row runs through the blocks of
    // one week. Week 2 of block 3 is at index 1 + 2 * 52 = 105 and is written as the seventh
    // value.
    for (int b = 1; b <= 4; ++b) e << valores[(w - 1) + (b - 1) * kSemanas];
  }
  e.Terminar();
}

void EscribirFilaFZZ(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo, std::string_view rotulo1,
                     std::string_view rotulo2, std::string_view rotulo3, float* valores) {
  // Because no flag is tested, the zeroing of valores takes place even when reports are off; the
  // same holds for the next two writers.
  EscribirFilaDeAportes(kUnidadPesosSeries, caso, anio, serie, tipo, rotulo1, rotulo2, rotulo3, valores);
}

void EscribirFilaGvorda(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                        std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3, float* valores) {
  EscribirFilaDeAportes(kUnidadGvorda, caso, anio, serie, tipo, rotulo1, rotulo2, rotulo3, valores);
}

void EscribirFilaAuxiliar(const Texto<3>& caso, int32_t anio, int32_t serie, const Texto<3>& tipo,
                          std::string_view rotulo1, std::string_view rotulo2, std::string_view rotulo3,
                          float* valores) {
  EscribirFilaDeAportes(kUnidadFilaAuxiliar, caso, anio, serie, tipo, rotulo1, rotulo2, rotulo3, valores);
}

void EscribirFilaTabla(const Texto<3>& caso, int32_t anio, std::string_view tipo, std::string_view rotulo,
                       float* tabla) {
  // The column length is the year's week count; a year shorter than 52 weeks has no values past
  // its end, which are shown as 0 instead of being read from the next column or past the table.
  const int32_t largo = std::max<int32_t>(dimensiones.NTE, 0);
  // Clears the columns of series 0 to kMaxSeries, not just those written below, so tabla must have
  // room for kMaxSeries + 1 columns of largo weeks.
  for (int32_t s = 0; s <= kMaxSeries; ++s) BorrarSemanasFueraDeCorrida(tabla + static_cast<long>(s) * largo, largo);

  static const Formato f("(A3,';',I4,';',I4,';',A4,';',A8,';',52(F16.5,';'))");
  const Texto<4> tipo4(tipo);
  const Texto<8> rotulo8(rotulo);
  // The cap keeps a larger NZZ from reading past the last column. Series 0 gets a row too, so NZZ
  // = 3 gives four rows.
  for (int32_t s = 0; s <= std::min(dimensiones.NZZ, kMaxSeries); ++s) {
    // Columns are spaced by largo, not by 52: with 48 weeks, series 2 starts at element 96.
    const float* columna = tabla + static_cast<long>(s) * largo;
    Escritor e(kUnidadFilaTabla, f);
    e << caso << anio << s << tipo4 << rotulo8;
    for (int32_t w = 1; w <= kSemanas; ++w) e << (w <= largo ? columna[w - 1] : 0.0f);
    e.Terminar();
  }
}

void EscribirFilaSemanalPonderada(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t serie,
                                  const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                                  std::string_view rotulo3, std::string_view rotulo4, std::string_view rotulo5,
                                  const float* valores, const float* pesos) {
  if (!ReportesActivos) return;

  const int32_t c = CalendarioAnio(anio);
  const auto& W = pesosSemanaMes.W;
  Mensual a;
  Mensual b;
  for (int m = 1; m <= kMeses; ++m) {
    for (int w = 1; w <= kSemanas; ++w) {
      // Numerator and denominator carry the same two weights. Values 10 and 20 with pesos 1 and 3,
      // both weeks wholly in one month with W = 1, give 70 / 4 = 17.5.
      a(m) = a(m) + valores[w - 1] * pesos[w - 1] * W(w, m, c);
      b(m) = b(m) + pesos[w - 1] * W(w, m, c);
    }
  }
  float sumaA = 0.0f;
  float sumaB = 0.0f;
  for (int m = 1; m <= kMeses; ++m) {
    // The year is the quotient of the totals, not the mean of the monthly means, so months with
    // more weight count for more.
    sumaA = sumaA + a(m);
    sumaB = sumaB + b(m);
  }
  Mensual meses;
  for (int m = 1; m <= kMeses; ++m) meses(m) = b(m) > 0.0f ? a(m) / b(m) : 0.0f;
  // Without any weight over the year there is no mean: 0, like a month without weight.
  const float anual = sumaB != 0.0f ? sumaA / sumaB : 0.0f;

  const Texto<8> rotulos[5] = {rotulo1, rotulo2, rotulo3, rotulo4, rotulo5};
  // meses is never null here, so the row has the full form; valores is only read.
  EscribirSemanal(unidad, caso, anio, serie, tipo, rotulos, valores, &meses, anual);
}

void EscribirFila(int32_t unidad, std::string_view texto1, int32_t entero1, int32_t entero2, std::string_view texto2,
                  std::string_view texto3, std::string_view texto4, std::string_view texto5, std::string_view texto6,
                  std::string_view texto7, std::string_view texto8, int32_t entero3, const float* valores) {
  // The A fields have no width and take the length of their text, which is why trailing blanks are
  // removed before streaming.
  static const Formato f("(A,';',I12,';',I12,';',7(A,';'),I12,';',52(F15.3,';'))");
  Escritor e(unidad, f);
  e << SinBlancosFinales(texto1) << entero1 << entero2;
  for (std::string_view t : {texto2, texto3, texto4, texto5, texto6, texto7, texto8}) e << SinBlancosFinales(t);
  e << entero3;
  for (int w = 0; w < kSemanas; ++w) e << valores[w];
  e.Terminar();
}

namespace {

// The rows of one FilaQVCSV member: the labels already made 8 characters long, the extra
// integer only for the block members (conBloque).
void EscribirFilasQVComun(int32_t unidad, const Formato& f, const Texto<3>& caso, int32_t anio, int32_t primero,
                          int32_t ultimo, int32_t serie, const Texto<3>& tipo, const Texto<8>& rotulo1,
                          const Texto<8>* rotulo2, const int32_t* extra, int32_t n, const float* const* v) {
  // i is both the printed index and the 1-based position in the arrays, so primero must be at
  // least 1 and the arrays must reach ultimo.
  for (int32_t i = primero; i <= ultimo; ++i) {
    Escritor e(unidad, f);
    e << caso << anio << serie << tipo << rotulo1;
    // The optional fields must be present exactly when the caller's format has them: the second
    // label before the index, the extra integer after it.
    if (rotulo2) e << *rotulo2;
    e << i;
    if (extra) e << *extra;
    // Only the first n pointers are followed, which lets callers pass null for the rest.
    for (int32_t k = 0; k < n; ++k) e << v[k][i - 1];
    e.Terminar();
  }
}

}  // namespace

void EscribirFilasQV(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                     int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, int32_t n, const float* v1,
                     const float* v2, const float* v3, const float* v4, const float* v5, const float* v6,
                     const float* v7, const float* v8) {
  if (!ReportesActivos) return;
  const Texto<8> r1(rotulo1);
  if (ultimo < primero) return;
  // The upper limit matches both the size of v and the repeat count of the format; the sibling
  // writers keep the same relation with 6 and 4.
  if (n < 1 || n > 8) return;
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',A8,';',I2,';',8(F14.3,';'))");
  const float* const v[] = {v1, v2, v3, v4, v5, v6, v7, v8};
  EscribirFilasQVComun(unidad, f, caso, anio, primero, ultimo, serie, tipo, r1, nullptr, nullptr, n, v);
}

void EscribirFilasQVDoble(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                          int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, std::string_view rotulo2,
                          int32_t n, const float* v1, const float* v2, const float* v3, float* v4, const float* v5,
                          const float* v6) {
  if (!ReportesActivos) return;
  const Texto<8> r1(rotulo1);
  const Texto<8> r2(rotulo2);
  // The fourth column of the long-format fuel report is VolCoCup: gas volumes are shown in
  // thousands of their unit, and the caller keeps the divided weeks.
  if (unidad == kUnidadQVRCBT && r2[0] == 'G' && v4) {
    for (int w = 0; w < kSemanas; ++w) v4[w] = v4[w] / 7000.0f;
  }
  if (ultimo < primero) return;
  if (n < 1 || n > 6) return;
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',A8,';',A8,';',I2,';',6(F14.3,';'))");
  const float* const v[] = {v1, v2, v3, v4, v5, v6};
  EscribirFilasQVComun(unidad, f, caso, anio, primero, ultimo, serie, tipo, r1, &r2, nullptr, n, v);
}

void EscribirFilasQVBloque(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                           int32_t serie, const Texto<3>& tipo, std::string_view rotulo1, int32_t extra, int32_t n,
                           const float* v1, const float* v2, const float* v3, const float* v4) {
  const Texto<8> r1(rotulo1);
  if (ultimo < primero) return;
  if (n < 1 || n > 4) return;
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',A8,';',I2,';',I2,';',4(F14.3,';'))");
  const float* const v[] = {v1, v2, v3, v4};
  // The address of the parameter extra is enough, since the helper uses it only during this call.
  EscribirFilasQVComun(unidad, f, caso, anio, primero, ultimo, serie, tipo, r1, nullptr, &extra, n, v);
}

void EscribirFilasQVBloqueDoble(int32_t unidad, const Texto<3>& caso, int32_t anio, int32_t primero, int32_t ultimo,
                                int32_t serie, const Texto<3>& tipo, std::string_view rotulo1,
                                std::string_view rotulo2, int32_t extra, int32_t n, const float* v1, const float* v2,
                                const float* v3, const float* v4) {
  const Texto<8> r1(rotulo1);
  const Texto<8> r2(rotulo2);
  if (ultimo < primero) return;
  if (n < 1 || n > 4) return;
  static const Formato f("(A3,';',I4,';',I4,';',A3,';',A8,';',A8,';',I2,';',I2,';',4(F14.3,';'))");
  const float* const v[] = {v1, v2, v3, v4};
  // Passes both the second label and the extra integer, giving the order label, label, index,
  // extra that the format above expects.
  EscribirFilasQVComun(unidad, f, caso, anio, primero, ultimo, serie, tipo, r1, &r2, &extra, n, v);
}

}  // namespace vorda
