// GENTH's listings: the weekly available power of the groups, the ".MW" table of groups,
// paliers and cuplas, the palier-fuel table and the cost error listing.
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/fila_semana_mes.h"
#include "generators/genth/genth_interno.h"
#include "generators/handover/modulo_vorda.h"

namespace vorda {

namespace {

using textio::Formato;

// Values held multiplied by 0.001 are shown in the units of the input files.
float Mostrado(float v) { return v / 0.001f; }

// Long name of a group's palier; a group that no machine line placed has none.
Texto<12> NombrePalierDeGrupo(int32_t g) {
  // Palier is 0 for a group that was never placed, and the range test keeps that from indexing
  // ANTH.
  const int32_t p = gruposTermicos.Palier(g);
  if (p < 1 || p > kMaxPaliers) return Texto<12>();
  return datosTermicos.ANTH(p);
}

// The short label of the palier, blank under the same condition as the long name.
Texto<4> EtiquetaDeGrupo(int32_t g) {
  const int32_t p = gruposTermicos.Palier(g);
  if (p < 1 || p > kMaxPaliers) return Texto<4>();
  return trabajoGenth.Etiqueta(p);
}

// Label of a cupla: the gas region's name for a gas fuel, else "TOT_" and the fuel's class.
std::string EtiquetaCupla(int32_t k) {
  // `k` is a fuel, not a cupla number. The whole three-letter code must equal a region's RGAS to
  // get its MGAS name; a gas fuel that matches no region gets dashes.
  const DatosTermicos& d = datosTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  if (d.ACB(k)[0] == 'G') {
    for (int32_t i = 1; i <= tr.NREGIONESGAS && i <= kMaxRegionesGas; ++i)
      if (tr.RGAS(i) == d.ACB(k)) return tr.MGAS(i).str();
    return "------";
  }
  return "TOT_" + d.TipoCombustible(k).str();
}

// Factor of a palier in a week: the mean of the fuels' cost ratios, 1.0 when not positive.
float FactorPalier(int32_t p, int32_t w) {
  const DatosTermicos& d = datosTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  float suma = 0.0f;
  int32_t cuantos = 0;
  for (int32_t k = 1; k <= dimensiones.NCB; ++k) {
    // KCBTH is indexed by COMBUS group, the cost tables by the year's fuel, so the fuel has to be
    // translated first. Fuels whose group is out of range or not burnt by the palier are skipped.
    const int32_t j = d.GrupoCombustible(k);
    if (j < 1 || j > kMaxCombustibles || d.KCBTH(j, p) != 1) continue;
    // Guards the division, and a fuel without a positive first cost does not weigh in the mean
    // either.
    if (tr.CostoCombustible1(k, p, w) > 0.0f) {
      suma += tr.CostoCombustible2(k, p, w) / tr.CostoCombustible1(k, p, w);
      ++cuantos;
    }
  }
  if (cuantos == 0) return 1.0f;
  // Ratios of 1.1 and 1.3 give a factor of 1.2, each fuel counting the same whatever its use.
  const float media = suma / static_cast<float>(cuantos);
  return media > 0.0f ? media : 1.0f;
}

}  // namespace

// The 5 leading titles and 52 week titles match the 57 fields of the rows written by
// EscribirFilasAnio; a column added to one must be added to the other.
void EscribirCabeceraAxTer() {
  static const Formato f("(A4,';',A4,';',A6,';',A7,';',A3,';',52('PD',A2,';'))");
  textio::Escritor e(kUnidadAxTer, f);
  e << "Caso" << "Anio" << "PALIER" << "MAQUINA" << "PMX";
  for (int32_t w = 1; w <= 52; ++w) {
    // A copy is passed so that the call cannot alter the loop counter.
    int32_t s = w;
    e << ConvertirDosDigitos(s);
  }
  e.Terminar();
}

// Eight leading titles, 52 weeks and 12 months head the tab-separated rows that
// EscribirFilaSemanaMes writes to the same unit.
void EscribirCabeceraMw() {
  static const Formato f(
      "(A3,'\\t',A4,'\\t',A4,'\\t',A3,'\\t',A3,'\\t',A3,'\\t',A3,'\\t',A2,'\\t',52('SE',A2,'\\t'),"
      "12('M',A2,'\\t'))");
  textio::Escritor e(kUnidadMw, f);
  e << "P/M" << "Caso" << "Anio" << "TER" << "CBT" << "TCM" << "VAR" << "S0";
  for (int32_t w = 1; w <= 52; ++w) {
    int32_t s = w;
    e << ConvertirDosDigitos(s);
  }
  for (int32_t m = 1; m <= 12; ++m) {
    int32_t s = m;
    e << ConvertirDosDigitos(s);
  }
  e.Terminar();
}

// Uses the working tables of the year just computed, so it must be called before the next year
// replaces them. Group rows come first, then paliers, then cuplas.
void EscribirFilasAnio(int32_t anio) {
  static const Formato fila("(I4,';',I4,';',2(A8,';'),53(F9.1,';'))");
  const DatosTermicos& d = datosTermicos;
  const GruposTermicos& t = gruposTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  const ParametrosTermicos& pt = parametrosTermicos;
  const int32_t caso = datosCaso.caso;
  // The group tables hold all years at once and need this index; the palier and cupla tables hold
  // only the current year.
  const int32_t y = anio - pt.JANDEB + 1;
  // One buffer serves all rows; each row fills its 52 weeks completely before it is written.
  float v[52];

  // The available power of every group, whatever its years of service, and its hand-over.
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = Mostrado(t.PotenciaDisponible(y, w, g));
    textio::Escritor e(kUnidadAxTer, fila);
    e << caso << anio << NombrePalierDeGrupo(g) << t.Nombre(g) << Mostrado(t.PMX(g));
    for (float x : v) e << x;
    e.Terminar();
    // The hand-over gets the values in input units, still in `v` from the row above. The palier
    // number may be 0 for a group that was never placed.
    if (tr.traspasoReservado) AcumularSemanasMaquina(y, v, g, t.Palier(g));
  }

  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    const std::string nombre = t.Nombre(g).str();
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = Mostrado(t.PotenciaDisponible(y, w, g));
    EscribirFilaSemanaMes(kUnidadMw, "M", caso, anio, nombre, "-----", "--", "PDI", -1.0f, v, "P");
    // FN has no weekly values, so the same factor is repeated across the year.
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = t.FN(g);
    EscribirFilaSemanaMes(kUnidadMw, "M", caso, anio, nombre, "-----", "--", "FNO", -1.0f, v, "P");
    for (int32_t c = 1; c <= dimensiones.NTCM && c <= kMaxClasesCombustible; ++c) {
      float suma = 0.0f;
      for (int32_t w = 1; w <= 52; ++w) {
        v[w - 1] = t.Costo1(c, g, w, y);
        suma += v[w - 1];
      }
      // Not given is -1.0, and 52 of them add up to exactly -52.0. A single week given as 3.0
      // makes the sum -48.0, and the row is written with -1.0 in its other weeks.
      if (suma == -52.0f) continue;  // no value given in the year
      EscribirFilaSemanaMes(kUnidadMw, "M", caso, anio, nombre, "----", pt.MICLASE(c).vista(), "CVP", -1.0f, v, "P");
    }
  }

  for (int32_t p = 1; p <= dimensiones.NTH; ++p) {
    const std::string nombre = d.ANTH(p).str();
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = Mostrado(d.PTHTD(w, p));
    // The value before the weeks falls under the S0 title: capacity in this row, RTH in the next,
    // and -1.0 in rows that have none.
    EscribirFilaSemanaMes(kUnidadMw, "P", caso, anio, nombre, "-----", "--", "PDI", Mostrado(tr.Capacidad(p)), v, "P");
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = FactorPalier(p, w);
    EscribirFilaSemanaMes(kUnidadMw, "P", caso, anio, nombre, "-----", "--", "FNO", Mostrado(d.RTH(p)), v, "P");
  }

  for (int32_t c = 1; c <= dimensiones.NTC; ++c) {
    // A cupla is a pair of palier and fuel, and these two indices find its cost in the weekly
    // table.
    const int32_t p = d.IPCUP(c);
    const int32_t k = d.ICBCUP(c);
    for (int32_t w = 1; w <= 52; ++w) v[w - 1] = Mostrado(tr.CostoCombustible2(k, p, w));
    EscribirFilaSemanaMes(kUnidadMw, "P", caso, anio, d.ANTH(p).vista(), EtiquetaCupla(k), d.TipoCombustible(k).vista(),
                          "CVP", -1.0f, v, "P");
  }
}

// Adds two sections after the weekly rows, each opened by a marker line and sharing one
// nine-column layout. Paliers show RTH and capacity as they stand at the call; groups show their
// consumption and PMX in those columns and leave the fourth blank.
void EscribirCierreMw() {
  static const Formato f("(A1,'\\t',A8,'\\t',I1,'\\t',A3,'\\t',F9.1,'\\t',A2,'\\t',A4,'\\t',F9.1,'\\t',A3,'\\t')");
  const DatosTermicos& d = datosTermicos;
  const GruposTermicos& t = gruposTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  textio::EscribirLibre(kUnidadMw, "P-#-P");
  for (int32_t p = 1; p <= dimensiones.NTH; ++p)
    textio::EscribirFormato(kUnidadMw, f, "P", d.ANTH(p), static_cast<int32_t>(1), d.ARGTH(p), Mostrado(d.RTH(p)),
                            tr.TipoPalier(p), tr.Etiqueta(p), Mostrado(tr.Capacidad(p)), "TER");
  textio::EscribirLibre(kUnidadMw, "M-#-M");
  for (int32_t g = 1; g <= t.NGRUPOS; ++g)
    textio::EscribirFormato(kUnidadMw, f, "M", t.Nombre(g), static_cast<int32_t>(1), "   ", Mostrado(t.Consumo(g)),
                            t.Nombre(g).Sub(5, 6), EtiquetaDeGrupo(g), Mostrado(t.PMX(g)), "BAS");
}

// Looks for a marked palier first, so that without one neither the heading nor the console message
// appears.
void EscribirErroresCvpd() {
  const DatosTermicos& d = datosTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  bool hay = false;
  for (int32_t p = 1; p <= dimensiones.NTH; ++p)
    if (tr.PalierMalo(p) != 0) hay = true;
  if (!hay) return;
  textio::EscribirLibre(kUnidadErrCvpd, "\t");
  textio::EscribirLibre(kUnidadErrCvpd, "Los siguientes paliers no estan definidos correctamente en el CVPD");
  textio::EscribirLibre(kUnidadErrCvpd, "Se detuvo la ejecuci\xF3n del programa");
  textio::EscribirLibre(kUnidadErrCvpd, "N\xB0 Palier", "\t", "Nombre Palier");
  for (int32_t p = 1; p <= dimensiones.NTH; ++p)
    if (tr.PalierMalo(p) != 0) textio::EscribirLibre(kUnidadErrCvpd, d.ATH(p), "\t", d.ANTH(p));
  EscribirLineaConsola("Error en CVPD. La ejecuci\xF3n se detuvo. Mirar \"errCPVD.sal\" para mas info");
  LoguearErrorPrograma();
}

// Works from the groups and the palier assignment alone, without year or week, so it needs
// LeerTerpal to have placed the groups.
void EscribirDesTer() {
  static const Formato f("(A8,A1,A3,A1,A3,A1,A2,A1,A2,A1,F9.1,A1,F6.4,A1)");
  const DatosTermicos& d = datosTermicos;
  const GruposTermicos& t = gruposTermicos;
  const TrabajoGenth& tr = trabajoGenth;
  textio::EscribirLibre(kUnidadDesTer, "NombTer;Reg;Comb;TipComb;TipMaq;PMX;FN;");
  std::string clase;  // the kind of the previous row stands for a code whose letter gives none
  for (int32_t p = 1; p <= dimensiones.NTH; ++p) {
    float capacidad = 0.0f, sumaFn = 0.0f;
    int32_t grupos = 0;
    for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
      // Groups are summed whatever their years of service. Two groups of 100 and 150 with FN 1.0
      // and 0.9 give a capacity of 250.0 and a factor of 0.95.
      if (t.Palier(g) != p) continue;
      capacidad += t.PMX(g);
      sumaFn += t.FN(g);
      ++grupos;
    }
    // A palier without groups shows 0 and avoids a division by zero.
    const float factor = grupos > 0 ? sumaFn / static_cast<float>(grupos) : 0.0f;
    // One row for each fuel code of the palier, so a palier with two codes appears twice with the
    // same capacity and factor.
    for (int32_t c = 1; c <= kMaxClasesCombustible; ++c) {
      const Texto<3>& codigo = tr.ClaseMaquina(c, p);
      if (codigo.EnBlanco()) continue;
      switch (codigo[0]) {
        case 'G': clase = "GA"; break;
        case 'U': clase = "UR"; break;
        case 'D': clase = "DO"; break;
        case 'F': clase = "FO"; break;
        case 'C': clase = "CA"; break;
        default: break;
      }
      textio::EscribirFormato(kUnidadDesTer, f, d.ANTH(p), ";", d.ARGTH(p), ";", codigo, ";", clase, ";",
                              tr.TipoPalier(p), ";", Mostrado(capacidad), ";", factor, ";");
    }
  }
}

}  // namespace vorda
