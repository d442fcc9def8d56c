/*
 * Turns 52-week series into monthly values with the week-to-month weights held by moduloVorda, and
 * writes the result rows. CalcularTipoAnio selects the weight table of the year. PromediarMensual
 * marks a month without data as NaN, and that mark travels through the row writers to
 * EscribirFila, which prints it as text. The row writers differ in their layout and in how they
 * pad their texts, but share EscribirFila, whose field width must agree with the layout it is
 * given.
 */
#include "overcost/calendario.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/texto.h"
#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/parada.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"

namespace vorda {

namespace {

using textio::Formato;

float Peso(int32_t w, int32_t m, int32_t t) { return moduloVorda.PesosSemanaMesCopia(w, m, t); }

// A row composed with its layout and written: the texts, then n values in fields of `ancho`
// characters each followed by ';', the values last. A NaN value is written as the text "NaN"
// right-aligned in its field, on purpose: it marks a month without data. An infinity is written
// as asterisks and fails the unit, as on every file. The write status.
template <class... T>
int32_t EscribirFila(int32_t unidad, const Formato& f, const float* v, int32_t n, std::size_t ancho,
                     const T&... textos) {
  // Kept between calls to reuse its memory. Calls with the same text types share it, so they must
  // not run at the same time.
  static std::string fila;
  fila.clear();
  int st;
  {
    textio::Escritor e(&fila, f);
    (void)(e << ... << textos);
    // A NaN goes in as 0 to keep its field's width without raising the non-finite status; the text
    // is put over it below. An infinity is passed on unchanged and does raise it.
    for (int32_t i = 0; i < n; ++i) e << (std::isnan(v[i]) ? 0.0f : v[i]);
    st = e.Terminar();
  }
  // The value fields are located from the end of the row, since the texts before them may vary in
  // length. With 12 values of width 16 they take 12 x 17 = 204 characters, so in a row of 271
  // January begins at offset 67 and March at 67 + 34 = 101.
  const std::size_t campos = static_cast<std::size_t>(n) * (ancho + 1);
  if (fila.size() >= campos) {
    const std::size_t inicio = fila.size() - campos;
    for (int32_t i = 0; i < n; ++i) {
      if (!std::isnan(v[i])) continue;
      const std::size_t p = inicio + static_cast<std::size_t>(i) * (ancho + 1);
      // For width 16 this blanks 13 characters and puts "NaN" in the last 3; the ';' after the
      // field is not touched.
      fila.replace(p, ancho - 3, ancho - 3, ' ');
      fila.replace(p + ancho - 3, 3, "NaN");
    }
  }
  const int32_t escrito = textio::EscribirRegistro(unidad, fila);
  // The row has been written by now; marking the unit keeps the failure known even when the caller
  // ignores the returned status.
  if (st == textio::kErrorNoFinito) textio::MarcarFalla(unidad, st);
  return escrito != 0 ? escrito : st;
}

int32_t AbrirConCabecera(std::string_view nombre, std::string_view cabecera) {
  const int32_t u = AbrirArchivoSilenciosoEscritura(nombre);
  if (u > 0) textio::EscribirRegistro(u, cabecera);
  return u;
}

}  // namespace

const std::string_view kCabeceraSctdRes =
    "Caso;A\xF1o;izz;Tipo; Maquina;id1;Concepto; Unidad;Enero; Febrero; Marzo; Abril; Mayo; Junio; Julio; "
    "Agosto; Septiembre; Octubre; Noviembre; Diciembre";
const std::string_view kCabeceraSctdResClasif =
    "Caso;A\xF1o;izz;Tipo; Maquina;id1;Concepto; Clasif; Unidad;Enero; Febrero; Marzo; Abril; Mayo; Junio; "
    "Julio; Agosto; Septiembre; Octubre; Noviembre; Diciembre";
const std::string_view kCabeceraSctdResV = "Caso;A\xF1o;izz;Tipo; Maquina;id1;id2; id3;Mes;Valor";

// Each month's sum runs over the weeks in increasing order; the weeks are the outer loop so
// that the twelve sums advance side by side, each in that same order.
void SumarMensual(int32_t anio, const float* x, float* out) {
  const int32_t t = CalcularTipoAnio(anio);
  float s[kMesesSctd] = {};
  for (int32_t w = 1; w <= kSemanasSctd; ++w) {
    const float v = x[w - 1];
    // A month whose weeks are all NaN therefore sums to 0, whereas PromediarMensual gives NaN for
    // it.
    if (std::isnan(v)) continue;
    // Points at the week's January weight. The week is the index that varies fastest, so the same
    // week's weight in the next month lies kSemanasSctd entries further: March is p[104]. A change
    // of the table's week bounds would break this stride.
    const float* p = &moduloVorda.PesosSemanaMesCopia(w, 1, t);
    for (int32_t m = 0; m < kMesesSctd; ++m) s[m] = s[m] + v * p[m * kSemanasSctd];
  }
  for (int32_t m = 0; m < kMesesSctd; ++m) out[m] = s[m];
}

void PromediarMensual(int32_t anio, const float* x, float* out) {
  const int32_t t = CalcularTipoAnio(anio);
  float s[kMesesSctd] = {}, pesos[kMesesSctd] = {};
  for (int32_t w = 1; w <= kSemanasSctd; ++w) {
    const float v = x[w - 1];
    if (std::isnan(v)) continue;
    const float* p = &moduloVorda.PesosSemanaMesCopia(w, 1, t);
    for (int32_t m = 0; m < kMesesSctd; ++m) {
      // Only weeks with data add their weight, so a missing week does not pull the mean down.
      // Values 10, NaN and 40 with weights 1, 1 and 0.5 give (10 + 20) / 1.5 = 20.
      pesos[m] = pesos[m] + p[m * kSemanasSctd];
      s[m] = s[m] + v * p[m * kSemanasSctd];
    }
  }
  // A month without weight is 0/0: NaN, the mark of a month without data.
  for (int32_t m = 0; m < kMesesSctd; ++m)
    out[m] = pesos[m] != 0.0f ? s[m] / pesos[m] : std::numeric_limits<float>::quiet_NaN();
}

void SumarMes(int32_t anio, int32_t mes, const float* x, float& out) {
  const int32_t t = CalcularTipoAnio(anio);
  float s = 0.0f;
  // A NaN in any week makes the result NaN, even where the month's weight is 0, because 0 x NaN is
  // NaN. The series must be complete before it comes here.
  for (int32_t w = 1; w <= kSemanasSctd; ++w) s = s + x[w - 1] * Peso(w, mes, t);
  out = s;
}

void RangoAniosCorrida(int32_t& p1, int32_t& p2) {
  p1 = BuscarIndiceAnio(datosGvorda.AnioInicial);
  p2 = BuscarIndiceAnio(datosGvorda.AnioFinal);
  // One year outside the study discards the whole range; it is not trimmed to the part that fits.
  if (p1 < 0 || p2 < 0) {
    p1 = 1;
    p2 = 0;
  }
}

int32_t PrimeraSemanaDelMes(int32_t mes) {
  if (mes >= 1 && mes <= kMesesSctd)
    for (int32_t w = 1; w <= kSemanasSctd; ++w)
      if (Peso(w, mes, 1) > 0.0f) return w;
  DetenerSctd("Error: no deber\xED" "a llegar ac\xE1");
}

int32_t PrimerMesDeSemana(int32_t semana) {
  if (semana >= 1 && semana <= kSemanasSctd)
    for (int32_t m = 1; m <= kMesesSctd; ++m)
      if (Peso(semana, m, 1) > 0.0f) return m;
  EsperarLinea("Error: no deber\xED" "a llegar ac\xE1");
  // 13 lies past the last month, so a caller must test for it before using the result as a month
  // index.
  return 13;
}

int32_t AbrirResultadoConCabecera(std::string_view nombre) { return AbrirConCabecera(nombre, kCabeceraSctdRes); }
int32_t AbrirResultadoClasifConCabecera(std::string_view nombre) {
  return AbrirConCabecera(nombre, kCabeceraSctdResClasif);
}
int32_t AbrirResultadoVConCabecera(std::string_view nombre) { return AbrirConCabecera(nombre, kCabeceraSctdResV); }

int32_t EscribirFilaSctdRes(int32_t unidad, int32_t, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                            std::string_view maquina, std::string_view id1, std::string_view concepto,
                            std::string_view etiqueta, const float* valores) {
  // A row left out for lack of data returns 0, the same as a good write.
  if (VerificarTodosNaN(valores, kMesesSctd)) return 0;
  // Each text as long as its field: a short one left-aligned, a long one cut.
  static const Formato f("(3(I4,';'),A3,';',A8,';',3(A12,';'),12(F16.3,';'))");
  return EscribirFila(unidad, f, valores, kMesesSctd, 16, caso, anio, serie, Texto<3>(tipo), Texto<8>(maquina),
                      Texto<12>(id1), Texto<12>(concepto), Texto<12>(etiqueta));
}

int32_t EscribirFilaSctdResSimple(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view texto1, std::string_view texto2,
                                  const float* valores) {
  static const Formato f("(3(I4,';'),A3,';',A8,';',2(A12,';'),12(F16.3,';'))");
  return EscribirFila(unidad, f, valores, kMesesSctd, 16, caso, anio, serie, Texto<3>(tipo), maquina, texto1, texto2);
}

int32_t EscribirFilaSctdResClasif(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view id1, std::string_view concepto,
                                  std::string_view clasificacion, std::string_view etiqueta, const float* valores) {
  static const Formato f("(3(I4,';'),A3,';',A8,';',4(A12,';'),12(F16.3,';'))");
  return EscribirFila(unidad, f, valores, kMesesSctd, 16, caso, anio, serie, Texto<3>(tipo), Texto<8>(maquina),
                      Texto<12>(id1), Texto<12>(concepto), Texto<12>(clasificacion), Texto<12>(etiqueta));
}

int32_t EscribirFilaSemanalSctd(int32_t unidad, int32_t entero1, int32_t entero2, int32_t entero3,
                                const std::string_view (&textos)[6], int32_t entero4, const float* valores) {
  // The integers and texts carry no width and take the length they need, so the row's length
  // varies; the 52 values always fill its last 52 x 10 = 520 characters, where EscribirFila looks
  // for them.
  static const Formato f("(I,';',I,';',I,';',6(A,';'),I,';',52(F9.2,';'))");
  return EscribirFila(unidad, f, valores, kSemanasSctd, 9, entero1, entero2, entero3, textos[0], textos[1], textos[2],
                      textos[3], textos[4], textos[5], entero4);
}

}  // namespace vorda
