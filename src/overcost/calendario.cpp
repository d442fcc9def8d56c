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

// The text followed by `n` blanks, so that an A field of width n takes it left-aligned and cut.
std::string Rellenado(std::string_view s, std::size_t n) {
  std::string r(s);
  r.append(n, ' ');
  return r;
}

// Appends n values written with `f` (n fields of `ancho` characters, each followed by ';'); a NaN
// value is written as the text "NaN" right-aligned in its field, on purpose: it marks a month
// without data.
void AgregarValores(std::string& fila, const float* v, int32_t n, const Formato& f, std::size_t ancho) {
  std::string campos;
  {
    textio::Escritor e(&campos, f);
    for (int32_t i = 0; i < n; ++i) e << (std::isnan(v[i]) ? 0.0f : v[i]);
    e.Terminar();
  }
  for (int32_t i = 0; i < n; ++i) {
    if (!std::isnan(v[i])) continue;
    const std::size_t p = static_cast<std::size_t>(i) * (ancho + 1);
    if (p + ancho > campos.size()) break;
    campos.replace(p, ancho, ancho - 3, ' ');
    campos.replace(p + ancho - 3, 0, "NaN");
  }
  fila += campos;
}

const Formato& ValoresMensuales() {
  static const Formato f("(12(F16.3,';'))");
  return f;
}

int32_t Escribir(int32_t unidad, const std::string& fila) { return textio::EscribirRegistro(unidad, fila); }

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

void SumarMensual(int32_t anio, const float* x, float* out) {
  const int32_t t = CalcularTipoAnio(anio);
  for (int32_t m = 1; m <= kMesesSctd; ++m) {
    float s = 0.0f;
    for (int32_t w = 1; w <= kSemanasSctd; ++w)
      if (!std::isnan(x[w - 1])) s = s + x[w - 1] * Peso(w, m, t);
    out[m - 1] = s;
  }
}

void PromediarMensual(int32_t anio, const float* x, float* out) {
  const int32_t t = CalcularTipoAnio(anio);
  for (int32_t m = 1; m <= kMesesSctd; ++m) {
    float s = 0.0f, pesos = 0.0f;
    for (int32_t w = 1; w <= kSemanasSctd; ++w) {
      if (std::isnan(x[w - 1])) continue;
      pesos = pesos + Peso(w, m, t);
      s = s + x[w - 1] * Peso(w, m, t);
    }
    // A month without weight is 0/0: NaN, the mark of a month without data.
    out[m - 1] = pesos != 0.0f ? s / pesos : std::numeric_limits<float>::quiet_NaN();
  }
}

void SumarMes(int32_t anio, int32_t mes, const float* x, float& out) {
  const int32_t t = CalcularTipoAnio(anio);
  float s = 0.0f;
  for (int32_t w = 1; w <= kSemanasSctd; ++w) s = s + x[w - 1] * Peso(w, mes, t);
  out = s;
}

void RangoAniosCorrida(int32_t& p1, int32_t& p2) {
  p1 = BuscarIndiceAnio(datosGvorda.AnioInicial);
  p2 = BuscarIndiceAnio(datosGvorda.AnioFinal);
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
  if (VerificarTodosNaN(valores, kMesesSctd)) return 0;
  static const Formato f("(3(I4,';'),A3,';',A8,';',3(A12,';'))");
  std::string fila;
  textio::ComponerFormato(fila, f, caso, anio, serie, Texto<3>(tipo), Rellenado(maquina, 8), Rellenado(id1, 12),
                          Rellenado(concepto, 12), Rellenado(etiqueta, 12));
  AgregarValores(fila, valores, kMesesSctd, ValoresMensuales(), 16);
  return Escribir(unidad, fila);
}

int32_t EscribirFilaSctdResSimple(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view texto1, std::string_view texto2,
                                  const float* valores) {
  static const Formato f("(3(I4,';'),A3,';',A8,';',2(A12,';'))");
  std::string fila;
  textio::ComponerFormato(fila, f, caso, anio, serie, Texto<3>(tipo), maquina, texto1, texto2);
  AgregarValores(fila, valores, kMesesSctd, ValoresMensuales(), 16);
  return Escribir(unidad, fila);
}

int32_t EscribirFilaSctdResClasif(int32_t unidad, int32_t caso, int32_t anio, int32_t serie, std::string_view tipo,
                                  std::string_view maquina, std::string_view id1, std::string_view concepto,
                                  std::string_view clasificacion, std::string_view etiqueta, const float* valores) {
  static const Formato f("(3(I4,';'),A3,';',A8,';',4(A12,';'))");
  std::string fila;
  textio::ComponerFormato(fila, f, caso, anio, serie, Texto<3>(tipo), Rellenado(maquina, 8), Rellenado(id1, 12),
                          Rellenado(concepto, 12), Rellenado(clasificacion, 12), Rellenado(etiqueta, 12));
  AgregarValores(fila, valores, kMesesSctd, ValoresMensuales(), 16);
  return Escribir(unidad, fila);
}

int32_t EscribirFilaSemanalSctd(int32_t unidad, int32_t entero1, int32_t entero2, int32_t entero3,
                                const std::string_view (&textos)[6], int32_t entero4, const float* valores) {
  static const Formato f("(I,';',I,';',I,';',6(A,';'),I,';')");
  static const Formato fv("(52(F9.2,';'))");
  std::string fila;
  {
    textio::Escritor e(&fila, f);
    e << entero1 << entero2 << entero3;
    for (std::string_view t : textos) e << t;
    e << entero4;
    e.Terminar();
  }
  AgregarValores(fila, valores, kSemanasSctd, fv, 9);
  return Escribir(unidad, fila);
}

}  // namespace vorda
