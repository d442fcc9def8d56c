// "fdmimp": weekly values per demand region, each holding from its week on and in every later
// study year until a later line of the region replaces it.
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/tabla_fdmimp.h"

namespace vorda {

namespace {

constexpr std::size_t kAnchoLineaFdmimp = 80;

void AvisarLinea(int32_t linea, const std::string& texto) {
  BufferMensaje = "Archivo fdmimp, linea " + std::to_string(linea) + ": " + texto;
  EscribirConsolaYLog(BufferMensaje.vista());
}

// Applies one data line to the study-year table.
void AplicarLinea(const Texto<3>& codigo, int32_t anio, int32_t semana, float valor, int32_t linea) {
  auto& t = tablaFdmimp;
  const int32_t jandeb = parametrosCorrida.JANDEB;
  if (anio < jandeb || anio > parametrosCorrida.JANFIN) return;
  const int32_t indice = anio - jandeb + 1;
  if (indice > kAniosFdmimp) return;  // no slot for the year

  const int32_t nrg = datosDemanda.NRG < kMaxRegionesFdmimp ? datosDemanda.NRG : kMaxRegionesFdmimp;
  int32_t r = 0;
  for (int32_t k = 1; k <= nrg && r == 0; ++k)
    if (datosDemanda.ARG(k) == codigo) r = k;
  if (r == 0) {
    // Only this line is lost: the other regions' values of the year still apply.
    BufferMensaje = "NO SE ENCUENTRA LA REGION " + codigo.str();
    EscribirConsolaYLog(BufferMensaje.vista());
    LoguearErrorPrograma();
    return;
  }

  const float v = valor * 0.001f;
  if (t.PrimeraLinea(r) == 0) {
    // A region's first line sets every week of every year, whatever its own year and week.
    for (int32_t a = 1; a <= kAniosFdmimp; ++a)
      for (int32_t w = 1; w <= kSemanasFdmimp; ++w) t.ValorAnual(a, w, r) = v;
    t.PrimeraLinea(r) = 1;
    return;
  }
  if (semana < 1) {
    AvisarLinea(linea, "semana " + std::to_string(semana) + " menor que 1; se descarta la linea");
    return;
  }
  for (int32_t w = semana; w <= kSemanasFdmimp; ++w) t.ValorAnual(indice, w, r) = v;
  for (int32_t a = indice + 1; a <= kAniosFdmimp; ++a)
    for (int32_t w = 1; w <= kSemanasFdmimp; ++w) t.ValorAnual(a, w, r) = v;
}

}  // namespace

int32_t LeerFdmimp(int32_t anio) {
  auto& t = tablaFdmimp;
  t.ValorSemana.Llenar(0.0f);
  t.ValorAnual.Llenar(0.0f);
  t.PrimeraLinea.Llenar(0);

  // "unknown": a missing file is created empty and reads as an empty file.
  if (const int st = textio::Abrir(kUnidadFdmimp, "fdmimp", "unknown"); st != 0) {
    BufferMensaje = "Error abriendo archivo: fdmimp con error: " + std::to_string(st);
    EscribirConsolaYLog(BufferMensaje.vista());
    LoguearErrorPrograma();
    return 1;
  }

  std::string registro;
  bool encabezados = textio::LeerRegistro(kUnidadFdmimp, registro) == 0 &&
                     textio::LeerRegistro(kUnidadFdmimp, registro) == 0;
  while (encabezados) {
    const int st = textio::LeerRegistro(kUnidadFdmimp, registro);
    if (st != 0) {
      if (st != -1) AvisarLinea(textio::NumeroRegistro(kUnidadFdmimp) + 1, "no se puede leer (error " +
                                                                              std::to_string(st) + ")");
      break;
    }
    const int32_t linea = textio::NumeroRegistro(kUnidadFdmimp);
    registro.resize(kAnchoLineaFdmimp, ' ');
    if (SinBlancosFinales(registro).empty()) continue;
    Texto<3> codigo;
    int32_t anioLinea = 0, semana = 0;
    float valor = 0.0f;
    if (textio::LeerLibreTexto(registro, codigo, anioLinea, semana, valor) != 0) {
      AvisarLinea(linea, "se esperan region, anio, semana y valor; se descarta la linea");
      continue;
    }
    AplicarLinea(codigo, anioLinea, semana, valor, linea);
  }

  const int32_t indice = anio - parametrosCorrida.JANDEB + 1;
  if (indice >= 1 && indice <= kAniosFdmimp)
    for (int32_t r = 1; r <= kMaxRegionesFdmimp; ++r)
      for (int32_t w = 1; w <= kSemanasFdmimp; ++w) t.ValorSemana(w, r) = t.ValorAnual(indice, w, r);
  textio::Cerrar(kUnidadFdmimp);
  return 0;
}

}  // namespace vorda
