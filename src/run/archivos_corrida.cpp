/*
 * Writes the outputs that the main model makes once per call and builds header text that the
 * year's files also use. The opens go through AbrirSalida, so a failure is logged in one place and
 * its status travels up to the caller. A file is either left open on its report unit for later
 * rows, or filled and closed at once with the close's status as the result. Some loops run on the
 * shared SemanaActual and CronicaActual, so a caller must not expect those to keep their values.
 */
#include "run/archivos_corrida.h"

#include <string>
#include <string_view>

#include "common/archivos.h"
#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/sistema.h"

namespace vorda {

int32_t AbrirSalida(int32_t unidad, std::string_view nombre, std::string_view estado) {
  const int32_t st = textio::Abrir(unidad, nombre, estado, textio::Para::Escribir);
  if (st != 0) {
    EscribirLineaLog("Error abriendo archivo: " + std::string(nombre));
    LoguearErrorPrograma();
  }
  return st;
}

void AgregarSemanas(std::string& linea, std::string_view prefijo) {
  for (SemanaActual = 1; SemanaActual <= 52; ++SemanaActual) {
    // The conversion gets a copy, which keeps the shared loop index out of its reach.
    int32_t w = SemanaActual;
    linea += prefijo;
    linea += ConvertirDosDigitos(w).str();
    linea += ';';
  }
}

namespace {

// The case in three digits; the case itself is reduced as the digits show it.
std::string CasoTresDigitos() { return ConvertirTresDigitos(datosCaso.caso).str(); }

}  // namespace

// The same header goes to sctdGenMWh and to the year's rSE, rGWH and rCBT, so a column changed
// here must be matched in the rows of those files.
std::string CabeceraSemanasMeses() {
  std::string linea = "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;";
  AgregarSemanas(linea, "SE");
  for (int32_t m = 1; m <= 12; ++m) linea += ObtenerNombreMes(m).str() + ";";
  linea += "TOT;";
  return linea;
}

int32_t AbrirEnergiasSctd() {
  const int32_t u = unidadesReporte.EnergiasSctd;
  if (const int32_t st = AbrirSalida(u, "sctd/internos/sctdGenMWh"); st != 0) return st;
  textio::EscribirRegistro(u, CabeceraSemanasMeses());
  return 0;
}

int32_t EscribirPesosSeries() {
  const int32_t u = unidadesReporte.PesosSeries;
  // Taken before the rows are written, because it reduces datosCaso.caso, which each row then
  // prints in an I4 field.
  const std::string caso = CasoTresDigitos();
  if (const int32_t st = AbrirSalida(u, "C" + caso + "_FZZ.csv"); st != 0) return st;
  textio::EscribirRegistro(u, "Caso;Cronica;FZZ;");
  static const textio::Formato fila("(I4,A1,I4,A1,F8.6,A1)");
  for (CronicaActual = 1; CronicaActual <= dimensiones.NZZ; ++CronicaActual) {
    textio::EscribirFormato(u, fila, datosCaso.caso, ";", CronicaActual, ";", dimensiones.FZZ(CronicaActual), ";");
  }
  return CerrarSalida(u);
}

int32_t AbrirArchivosPorCaso() {
  const std::string caso = CasoTresDigitos();
  std::string cabecera = "Caso;Anio;Cronica;IdTipo;IdEntidad;IdConcepto;Unidad;";
  AgregarSemanas(cabecera, "Se");
  for (const auto& [u, nombre] : {std::pair{unidadesReporte.PorCaso, "report/C" + caso + "_VORD.csv"},
                                  std::pair{unidadesReporte.Aportes, "report/C" + caso + "_APO.csv"}}) {
    // When the second open fails, the first file already holds its header and stays open for the
    // caller to close.
    if (const int32_t st = AbrirSalida(u, nombre); st != 0) return st;
    textio::EscribirRegistro(u, cabecera);
  }
  return 0;
}

int32_t EscribirGvorda() {
  const int32_t u = unidadesReporte.Gvorda;
  if (const int32_t st = AbrirSalida(u, "gvorda"); st != 0) return st;
  const ParametrosCorrida& p = parametrosCorrida;
  textio::EscribirLibre(u, p.JANDEB);
  textio::EscribirLibre(u, p.JANFIN);
  textio::EscribirLibre(u, datosCaso.caso);
  textio::EscribirLibre(u, dimensiones.NZZ);
  // True only when both options are 0.
  textio::EscribirLibre(u, p.BSKINI == 0 && p.BCORTE == 0);
  return CerrarSalida(u);
}

int32_t EscribirSini() {
  constexpr int32_t kUnidadSini = 167;  // free through the whole call: no other file takes it
  const ParametrosCorrida& p = parametrosCorrida;
  const std::string caso = CasoTresDigitos();
  for (const std::string& nombre : {std::string("report/sini.csv"), "report/C" + caso + "_sini.csv"}) {
    if (const int32_t st = AbrirSalida(kUnidadSini, nombre); st != 0) return st;
    textio::EscribirLibre(kUnidadSini, datosCaso.caso);
    textio::EscribirLibre(kUnidadSini, p.JANDEB, p.JTEDEB, p.JANFIN, p.JTEFIN, int32_t{1}, dimensiones.NZZ);
    for (int32_t b = 1; b <= datosDemanda.NPO && b <= 5; ++b) textio::EscribirLibre(kUnidadSini, datosDemanda.NHE(b));
    std::string codigos;
    // Ten codes at most go into one record; with NSL 0 the record is still written, from an empty
    // string.
    for (int32_t i = 1; i <= dimensiones.NSL && i <= 10; ++i) codigos += p.ASL(i).str() + ";";
    textio::EscribirLibre(kUnidadSini, codigos);
    if (const int32_t st = CerrarSalida(kUnidadSini); st != 0) return st;
  }
  return 0;
}

int32_t CerrarArchivosPorCaso() {
  UnidadesReporte& r = unidadesReporte;
  int32_t fallas = 0;
  // This close must come first, because the unit is taken again for _RCAL.csv below.
  if (CerrarSalida(r.PorCaso) != 0) ++fallas;
  if (CerrarSalida(r.Aportes) != 0) ++fallas;
  // A failed open adds one to the closes that failed before it, so two bad closes and a bad open
  // return 3.
  if (AbrirSalida(r.PorCaso, "report/C" + CasoTresDigitos() + "_RCAL.csv") != 0) return fallas + 1;
  const DatosSistema& s = datosSistema;
  for (int32_t i = 1; i <= s.NSS && i <= kMaxSubsistemas; ++i) textio::EscribirLibre(r.PorCaso, s.ASS(i));
  if (CerrarSalida(r.PorCaso) != 0) ++fallas;
  return fallas;
}

}  // namespace vorda
