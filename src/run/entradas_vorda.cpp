/*
 * Loads the thermal risk table of a year, checks the weeks of a run under BCORTE and turns the
 * series definitions by one place. The three steps do not call one another but work on shared
 * records; the first two log what stops them and return 1.
 */
#include "run/entradas_vorda.h"

#include <string>

#include "base/texto.h"
#include "common/archivos.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/modelo_principal.h"
#include "records/termicos.h"

namespace vorda {

int32_t LeerRiesgoTermico(int32_t unidad, int32_t anio) {
  riesgoTermico = RiesgoTermico::Inicial();
  textio::Rebobinar(unidad);
  {
    std::string cabecera;
    // A file without a readable header line leaves the initial table and counts as success.
    if (textio::LeerRegistro(unidad, cabecera) != 0) return 0;
  }
  for (;;) {
    Texto<3> region;
    Texto<2> tipo;
    int32_t desde = 0, umbralSup = 0, umbralInf = 0;
    float fraccionSup = 0.0f, fraccionInf = 0.0f;
    textio::LectorLibre lr(unidad);
    lr >> region >> tipo >> desde >> umbralSup >> fraccionSup >> umbralInf >> fraccionInf;
    const int st = lr.Terminar();
    if (st == -1) return 0;
    if (st != 0) {
      LoguearErrorConMensaje("error al leer ftriesgo");
      InformarErrorLectura("ftriesgo", lr.PrimeraLinea(), st, false);
      return 1;
    }
    // Skipped before the codes are looked up, so an unknown region or type in a later year's
    // record does not end the run.
    if (desde > anio) continue;
    int32_t r = 0, t = 0;
    for (int32_t i = 1; i <= datosDemanda.NRG && i <= kRegionesRiesgo && r == 0; ++i)
      if (datosDemanda.ARG(i) == region) r = i;
    for (int32_t i = 1; i <= dimensiones.NTT && i <= kTiposRiesgo && t == 0; ++i)
      if (datosTermicos.ATT(i).vista().substr(0, 2) == tipo.vista()) t = i;
    if (r == 0 || t == 0) {
      Texto<41> m;
      m = "error al leer ftriesgo no encontre " + region.str() + " " + tipo.str();
      LoguearErrorConMensaje(m.vista());
      return 1;
    }
    // A later record overwrites the cell: for 2010, records of 2005 and then 2008 leave the values
    // of 2008, while the reverse order leaves those of 2005.
    riesgoTermico.UmbralSuperior(r, t) = static_cast<float>(umbralSup);
    riesgoTermico.FraccionSuperior(r, t) = fraccionSup;
    riesgoTermico.UmbralInferior(r, t) = static_cast<float>(umbralInf);
    riesgoTermico.FraccionInferior(r, t) = fraccionInf;
  }
}

int32_t VerificarBcorte(int32_t semanas, int32_t unidadLog) {
  const ParametrosCorrida& p = parametrosCorrida;
  // With semanas 52, JTEDEB 1 and JTEFIN 52 pass, while JTEFIN 51 is refused.
  if (p.BCORTE != 1 || (p.JTEDEB == 1 && p.JTEFIN == semanas)) return 0;
  static const textio::Formato f("(1X,A/1X,A/1X,A,I4/1X,A,I4/1X,A,I4,A/1X,A,I4,A,I3,A)");
  for (int32_t u : {6, unidadLog}) {
    if (u <= 0) continue;
    textio::EscribirFormato(u, f, "ERREUR : NAMELIST PVORDA ", "UNITE LOGIQUE     :   90 ", "JANDEB            : ",
                            p.JANDEB, "JANFIN            : ", p.JANFIN, "JTEDEB            : ", p.JTEDEB,
                            " (VALEUR IMPOSEE 1)", "JTEFIN            : ", p.JTEFIN, " (VALEUR IMPOSEE ", semanas, ")");
  }
  LoguearErrorPrograma();
  return 1;
}

namespace {

// Values 1, 2, 3 become 2, 3, 1; the first is saved before the loop overwrites it.
template <class A>
void Rotar(A& a, int32_t n) {
  const auto primero = a(1);
  for (int32_t i = 1; i < n; ++i) a(i) = a(i + 1);
  a(n) = primero;
}

}  // namespace

void RotarSeries() {
  Dimensiones& d = dimensiones;
  // Above 100 series, the first 100 turn among themselves and the rest stay. One n serves the
  // weights and the choice tables, which keeps them matched by series.
  const int32_t n = d.NZZ < 100 ? d.NZZ : 100;
  if (n < 2) return;
  Rotar(d.FZZ, n);
  for (auto* a : {&d.JZZDM, &d.JZZTH, &d.JZZCN, &d.JZZGA, &d.JZZHY, &d.JZZCX, &d.JZZAP, &d.JZZVI}) Rotar(*a, n);
}

}  // namespace vorda
