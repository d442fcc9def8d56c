/*
 * Prices the weekly dispatched energy of thermal, hydro, wind and solar machines and writes the
 * results as monthly rows. A machine's classification in each week gives its unit values; these
 * are averaged by month for the unit rows, and multiplied by the weekly MWh and summed by month
 * for the amount rows. Some methods walk the years of the run over the tables of energiasSctd,
 * others take the 52 weeks of one palier or plant and split them themselves. The machine lists,
 * classifications, shares and result units have to be ready before either.
 */
#include "overcost/remuneraciones.h"

#include <array>
#include <string>
#include <string_view>

#include "common/ayudas.h"
#include "common/textio/libre.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/clasificaciones.h"
#include "overcost/energias.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/sctd.h"

namespace vorda {

namespace {

using Semanal = float[kSemanasSctd];
using Mensual = float[kMesesSctd];

constexpr int kConceptos = 5;

struct Concepto {
  std::string_view codigo;
  std::string_view unitaria;  // the unit-value label
  std::string_view monto;     // the amount label
};
// Always in this order; the thermal machines have no "RCV_".
constexpr Concepto kConcepto[kConceptos] = {{"RCV_", "coRCV-$/MWh", "$RCV"},
                                            {"RAGD", "coRAGD-$/MWh", "$RAGD"},
                                            {"RAFO", "coRAFO-$/MWh", "$RAFO"},
                                            {"RPM_", "coRPM-$/MWh", "$RPM"},
                                            {"RINV", "coRINV-$/MWh", "$RINV"}};

// The column of the classification's values that gives each concept; 0: the concept is not used.
using Columnas = std::array<int32_t, kConceptos>;
// Entry c belongs to kConcepto[c], so the order of the two has to change together. The leading 0
// is what leaves the thermal machines without "RCV_" rows.
constexpr Columnas kColumnasTer = {0, 2, 3, 4, 5};
constexpr Columnas kColumnasHid = {12, 2, 3, 4, 5};

struct Unitarios {
  // First index the concept, second the week counted from 0: week 1 is element 0, while the tables
  // it is filled from count from 1.
  Semanal u[kConceptos];
};

// Where a machine's rows go and what they carry besides the concept: the series column is 0 on
// the members' unit-value rows.
struct Destino {
  int32_t unidad;
  int32_t unidadV;
  int32_t anio;
  // Both texts are views, so the machine record or caller's text behind them has to outlive the
  // Destino.
  std::string_view tipo;
  std::string_view maquina;
};

Destino DestinoCorrida(int32_t anio, std::string_view tipo, std::string_view maquina) {
  return {resultadosSctd.UnidadRes, resultadosSctd.UnidadResV, anio, tipo, maquina};
}

void Fila(const Destino& d, int32_t serie, std::string_view id1, std::string_view concepto,
          std::string_view etiqueta, const float* valores) {
  EscribirFilaSctdRes(d.unidad, d.unidadV, datosGvorda.Caso, d.anio, serie, d.tipo, d.maquina, id1, concepto, etiqueta,
                      valores);
}

// u_c(w): the concept's column of the machine's classification in week w; 0 in a week without one,
// the later weeks keeping theirs.
void CalcularUnitarios(const ArregloDinamico<int32_t, 3>& clasif, int32_t p, int32_t m, const Columnas& col,
                       Unitarios& u) {
  // Cleared first because the loop below skips weeks without a classification and unused concepts,
  // which would otherwise hold indeterminate values.
  for (auto& serie : u.u)
    for (float& v : serie) v = 0.0f;
  for (int32_t w = 1; w <= kSemanasSctd; ++w) {
    const Clasificacion* k = ClasificacionDe(clasif(p, w, m));
    if (!k) continue;
    for (int c = 0; c < kConceptos; ++c)
      if (col[c] > 0) u.u[c][w - 1] = k->Valores(col[c]);
  }
}

void FilasUnitarias(const Destino& d, int32_t serie, const Columnas& col, const Unitarios& u) {
  for (int c = 0; c < kConceptos; ++c) {
    if (col[c] == 0) continue;
    Mensual meses;
    // Averaged, not summed, because a unit value is a price; energies and amounts go through
    // SumarMensual.
    PromediarMensual(d.anio, u.u[c], meses);
    Fila(d, serie, "-", kConcepto[c].codigo, kConcepto[c].unitaria, meses);
  }
}

// A_c: the monthly sums of the weekly MWh x the weekly unit value, in 32-bit arithmetic.
void Montos(int32_t anio, int c, const Unitarios& u, const float* e, Mensual& meses) {
  Semanal a;
  // Multiplied week by week, because the unit value can change inside a month. Two weeks of 100
  // MWh at 2 and 50 MWh at 4 give 200 + 200 = 400, whereas 150 MWh at the mean price of 3 would
  // give 450.
  for (int32_t w = 0; w < kSemanasSctd; ++w) a[w] = e[w] * u.u[c][w];
  SumarMensual(anio, a, meses);
}

void FilasMontos(const Destino& d, int32_t serie, const Columnas& col, const Unitarios& u, const float* e) {
  for (int c = 0; c < kConceptos; ++c) {
    if (col[c] == 0) continue;
    Mensual meses;
    Montos(d.anio, c, u, e, meses);
    Fila(d, serie, "-", kConcepto[c].codigo, kConcepto[c].monto, meses);
  }
}

void FilaMWhDesp(const Destino& d, int32_t serie, std::string_view id1, const float* e) {
  Mensual meses;
  SumarMensual(d.anio, e, meses);
  Fila(d, serie, id1, "MWhDesp", "MWh", meses);
}

void FilaProporcion(const Destino& d, int32_t serie, std::string_view id1, const float* p) {
  Mensual meses;
  PromediarMensual(d.anio, p, meses);
  // \xF3 is the single Latin-1 byte of the accented o. The escape ends there because n is not a
  // hexadecimal digit; saving the letter itself in a UTF-8 source would put two bytes in the row.
  Fila(d, serie, id1, "Proporci\xF3n", "%prop", meses);
}

// The weeks of one cell row of an energy table (case position 1).
void EnergiaSemanal(const ArregloDinamico<float, 5>& t, int32_t p, int32_t s, int32_t m, Semanal& e) {
  // The table must have cells, which callers make sure of with ConEnergias before they get here.
  for (int32_t w = 1; w <= kSemanasSctd; ++w) e[w - 1] = t(1, p, s, w, m);
}

// The share of the small plant in each week of the series, the series rotated as its energy was.
void ProporcionSemanal(const MaquinaHid& m, int32_t anio, int32_t s, Semanal& p) {
  // With rotation on and NZZ = 5, series 5 of the year after the first takes row 1 + ((5 - 1 + 1)
  // mod 5) = 1. Reading row 5 instead would pair the energy with another series' share.
  const int32_t k = SerieRotada(anio, s);
  for (int32_t w = 1; w <= kSemanasSctd; ++w) p[w - 1] = m.Proporcion(k, w);
}

// "RCV_" comes from column 13 for a wind park, 14 for a solar one; another type has none.
Columnas ColumnasRen(const MaquinaRen& m) {
  const int32_t rcv = m.TIRNVBL == "EOL" ? 13 : m.TIRNVBL == "SOL" ? 14 : 0;
  return {rcv, 2, 3, 4, 5};
}

// Called once ahead of the walk over the years, so that a park is reported once and not again for
// each year.
void AvisarTiposRen() {
  const DatosRenSctd& d = datosRenSctd;
  for (int32_t j = 1; j <= d.NR; ++j) {
    const MaquinaRen& m = d.MaquinasRen(j);
    if (ColumnasRen(m)[0] > 0) continue;
    std::string s = "En ";
    s.append(NombreEntradaSctd(EntradaSctd::GenDefMaqRen)).append(": el parque ").append(m.AEO.trim());
    s.append(" es de tipo ").append(m.TIRNVBL.vista()).append(", ni EOL ni SOL: no tiene filas RCV_.");
    EscribirLogSctd(s);
  }
}

// Without energy rows the table has no cells, and there is no per-series row.
bool ConEnergias(const ArregloDinamico<float, 5>& t) { return t.size() > 0; }

// The rows of one hydro machine of its own or small plant in one series: energy, amounts, share.
void FilasSerieHid(const Destino& d, int32_t s, const MaquinaHid& m, const Unitarios& u, const float* e) {
  FilaMWhDesp(d, s, m.AHY, e);
  FilasMontos(d, s, kColumnasHid, u, e);
  Semanal p;
  // A machine of its own gets this row as well, from the 1.0 that LeerHyficSctd puts in its table.
  ProporcionSemanal(m, d.anio, s, p);
  FilaProporcion(d, s, m.AHY, p);
}

}  // namespace

void CalcularRemTerMWh() {
  textio::EscribirLibre(6, "CalcularRemTerMWh");
  const ModuloVorda& mv = moduloVorda;
  const ArregloDinamico<float, 5>& mwh = energiasSctd.MWhMaqTer;
  // The walk passes the year twice: p is the index into the tables, anio the calendar year that
  // the rows and the monthly conversions take.
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t m = 1; m <= mv.NMAQ; ++m) {
      const Destino d = DestinoCorrida(anio, "TER", mv.NombresMaquinas(m).Sub(1, 8));
      Unitarios u;
      // Classifications do not depend on the series, so the unit values are worked out once per
      // machine and year and serve all its series.
      CalcularUnitarios(mv.ClasifMaqTer, p, m, kColumnasTer, u);
      FilasUnitarias(d, 0, kColumnasTer, u);
      // Comes after the unit rows, which are therefore written even when the run has no energies.
      if (!ConEnergias(mwh)) continue;
      for (int32_t s = 1; s <= datosGvorda.NZZ; ++s) {
        Semanal e;
        EnergiaSemanal(mwh, p, s, m, e);
        FilasMontos(d, s, kColumnasTer, u, e);
      }
    }
  });
}

void CalcularRemHidMWh() {
  textio::EscribirLibre(6, "CalcularRemHidMWh");
  const DatosHidSctd& h = datosHidSctd;
  const ArregloDinamico<float, 5>& mwh = energiasSctd.MWhMaqHid;
  // An empty table makes nzz 0, so the series loops below do not run and no missing cell is read.
  const int32_t nzz = ConEnergias(mwh) ? datosGvorda.NZZ : 0;
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t i = 1; i <= h.NH; ++i) {
      const MaquinaHid& m = h.MaquinasHid(i);
      const Destino d = DestinoCorrida(anio, "HID", m.NEMO);
      Semanal e;
      // A fictitious plant is priced through its small plants: its energy only.
      if (m.TipoProporcion <= 0) {
        for (int32_t s = 1; s <= nzz; ++s) {
          EnergiaSemanal(mwh, p, s, i, e);
          FilaMWhDesp(d, s, m.AHY, e);
        }
        // Leaves before the share row too: the table of a fictitious plant holds the sum of its
        // small plants' values, not a share.
        continue;
      }
      Unitarios u;
      CalcularUnitarios(h.ClasifMaqHid, p, i, kColumnasHid, u);
      FilasUnitarias(d, 0, kColumnasHid, u);
      for (int32_t s = 1; s <= nzz; ++s) {
        EnergiaSemanal(mwh, p, s, i, e);
        FilasSerieHid(d, s, m, u, e);
      }
    }
  });
}

void CalcularRemRenMWh(int32_t unidad, int32_t unidadV) {
  const DatosRenSctd& r = datosRenSctd;
  const ArregloDinamico<float, 5>& mwh = energiasSctd.MWhMaqRen;
  const int32_t nzz = ConEnergias(mwh) ? datosGvorda.NZZ : 0;
  AvisarTiposRen();
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t j = 1; j <= r.NR; ++j) {
      const MaquinaRen& m = r.MaquinasRen(j);
      // The units are the caller's, where the thermal and hydro rows take theirs from
      // resultadosSctd through DestinoCorrida.
      const Destino d{unidad, unidadV, anio, m.TIRNVBL, m.AEO};
      const Columnas col = ColumnasRen(m);
      Unitarios u;
      CalcularUnitarios(r.ClasifMaqRen, p, j, col, u);
      FilasUnitarias(d, 0, col, u);
      for (int32_t s = 1; s <= nzz; ++s) {
        Semanal e;
        EnergiaSemanal(mwh, p, s, j, e);
        // A series without the park's row has no row at all.
        if (VerificarTodosNaN(e, kSemanasSctd)) continue;
        FilaMWhDesp(d, s, "-", e);
        FilasMontos(d, s, col, u, e);
      }
    }
  });
}

// When the energies cannot be read nothing is written, not even the unit rows.
int32_t CalcularMWhRemHid() {
  if (LeerGenMWhHid() != 0) return 1;
  CalcularRemHidMWh();
  return 0;
}

// Writes energy and amounts split by classification, and no unit rows. A month of 300 MWh with
// fractions 0.75 and 0.25 gives rows of 225 and 75. The split uses the weights of the weeks, not
// the energy of each week.
void CalcularRemRenMWhClases(int32_t unidad, int32_t) {
  const DatosRenSctd& r = datosRenSctd;
  const TablaClasificaciones& t = tablaClasificaciones;
  const ArregloDinamico<float, 5>& mwh = energiasSctd.MWhMaqRen;
  const int32_t nzz = ConEnergias(mwh) ? datosGvorda.NZZ : 0;
  AvisarTiposRen();
  // Shared by all parks and years to save declaring it each time; it holds one park's fractions
  // for one year, so it has to be recomputed before porClase is used for the next.
  ArregloDinamico<float, 2> fraccion;
  RecorrerAniosCorrida([&](int32_t p, int32_t anio) {
    for (int32_t j = 1; j <= r.NR; ++j) {
      const MaquinaRen& m = r.MaquinasRen(j);
      const Columnas col = ColumnasRen(m);
      Unitarios u;
      CalcularUnitarios(r.ClasifMaqRen, p, j, col, u);
      if (!CalcularFraccionMensualClases(fraccion, anio, p, j)) return false;
      // Each monthly sum split over the classifications; a classification that takes no part of
      // it has no row.
      auto porClase = [&](int32_t s, std::string_view concepto, std::string_view etiqueta, const Mensual& suma) {
        for (int32_t k = 1; k <= t.Cantidad; ++k) {
          Mensual parte;
          for (int32_t mes = 1; mes <= kMesesSctd; ++mes) parte[mes - 1] = suma[mes - 1] * fraccion(k, mes);
          // This also drops a concept whose amounts are all zero, so a classification can have an
          // energy row and lack some amount rows.
          if (VerificarTodosCero(parte, kMesesSctd)) continue;
          EscribirFilaSctdResClasif(unidad, datosGvorda.Caso, anio, s, m.TIRNVBL, m.AEO, "-", concepto,
                                    t.Clasificaciones(k).Nombre, etiqueta, parte);
        }
      };
      for (int32_t s = 1; s <= nzz; ++s) {
        Semanal e;
        EnergiaSemanal(mwh, p, s, j, e);
        if (VerificarTodosNaN(e, kSemanasSctd)) continue;
        // Holds the energy first and then each concept's amounts in turn; porClase writes its rows
        // at once, so the reuse loses nothing.
        Mensual suma;
        SumarMensual(anio, e, suma);
        porClase(s, "MWhDesp", "MWh", suma);
        for (int c = 0; c < kConceptos; ++c) {
          if (col[c] == 0) continue;
          Montos(anio, c, u, e, suma);
          porClase(s, kConcepto[c].codigo, kConcepto[c].monto, suma);
        }
      }
    }
    return true;
  });
}

void CalcularRemTerMWhPalier(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<8>& palier,
                             const float* mwh) {
  const ModuloVorda& mv = moduloVorda;
  const int32_t p = BuscarPalierTer(palier);
  // The lookup has already logged the unknown name, so the return adds no message; the same goes
  // for the year below.
  if (p < 0) return;
  const int32_t y = BuscarAnioSctd(anio, "CalcularRemTerMWhPalier:");
  if (y < 1) return;
  for (int32_t m = 1; m <= mv.NMAQ; ++m) {
    if (mv.PalierDeMaquina(m) != p) continue;
    const Destino d = DestinoCorrida(anio, tipo, mv.NombresMaquinas(m).Sub(1, 8));
    Semanal e;
    // The palier's energy times the machine's share in that week: 200 MWh with a share of 0.25
    // leaves 50 MWh to be priced.
    for (int32_t w = 1; w <= kSemanasSctd; ++w) e[w - 1] = mwh[w - 1] * mv.ParticipacionMaquina(y, w, m);
    Unitarios u;
    CalcularUnitarios(mv.ClasifMaqTer, y, m, kColumnasTer, u);
    // Here the unit rows carry the series of the call, whereas the walk over the run writes them
    // once with series 0.
    FilasUnitarias(d, serie, kColumnasTer, u);
    FilasMontos(d, serie, kColumnasTer, u, e);
  }
}

void CalcularRemHidMWhPlanta(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<6>& nemo,
                             const float* mwh) {
  const DatosHidSctd& h = datosHidSctd;
  const int32_t i = BuscarMaqHidPorNemo(nemo);
  if (i < 0) {
    std::string s = "CalcularRemHidMWhPlanta: no existe la central ";
    s.append(nemo.trim()).append(".");
    EscribirLogSctd(s);
    return;
  }
  const MaquinaHid& m = h.MaquinasHid(i);
  // Handed over before the year is looked up, because CalcularRemHidMWhChicas does that itself and
  // a year outside the study would otherwise be logged twice.
  if (m.Ficticia) {
    CalcularRemHidMWhChicas(anio, serie, tipo, nemo, mwh);
    return;
  }
  const int32_t y = BuscarAnioSctd(anio, "CalcularRemHidMWhPlanta:");
  if (y < 1) return;
  const Destino d = DestinoCorrida(anio, tipo, m.NEMO);
  Unitarios u;
  CalcularUnitarios(h.ClasifMaqHid, y, i, kColumnasHid, u);
  FilaMWhDesp(d, serie, m.AHY, mwh);
  FilasMontos(d, serie, kColumnasHid, u, mwh);
  FilasUnitarias(d, serie, kColumnasHid, u);
}

// Splits the energy of a plant over the machines with its code. The plant gets only its energy
// row; each small plant gets its share, its energy, its amounts and its unit values.
void CalcularRemHidMWhChicas(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<6>& nemo,
                             const float* mwh) {
  const DatosHidSctd& h = datosHidSctd;
  const int32_t i = BuscarMaqHidPorNemo(nemo);
  const int32_t y = BuscarAnioSctd(anio, "CalcularRemHidMWhChicas:");
  if (i < 0 || y < 1) return;
  // The series becomes a row of the share tables, which run from 1 to NZZ, so another value has to
  // stop here.
  if (serie < 1 || serie > datosGvorda.NZZ) {
    std::string s = "CalcularRemHidMWhChicas: la serie ";
    s.append(std::to_string(serie)).append(" no esta en 1..").append(std::to_string(datosGvorda.NZZ)).append(".");
    EscribirLogSctd(s);
    return;
  }
  const MaquinaHid& planta = h.MaquinasHid(i);
  FilaMWhDesp(DestinoCorrida(anio, tipo, planta.NEMO), serie, planta.AHY, mwh);
  for (int32_t j = 1; j <= h.NH; ++j) {
    const MaquinaHid& chica = h.MaquinasHid(j);
    // The plant itself and other fictitious ones are left out: their tables hold sums, and using
    // them as shares would multiply the energy.
    if (j == i || !(chica.AHY == planta.AHY) || chica.TipoProporcion <= 0) continue;
    const Destino d = DestinoCorrida(anio, tipo, chica.NEMO);
    Semanal p, e;
    ProporcionSemanal(chica, anio, serie, p);
    // A share of 0.75 in a week of 40 MWh gives the small plant 30 MWh.
    for (int32_t w = 0; w < kSemanasSctd; ++w) e[w] = p[w] * mwh[w];
    FilaProporcion(d, serie, chica.AHY, p);
    FilaMWhDesp(d, serie, chica.AHY, e);
    Unitarios u;
    CalcularUnitarios(h.ClasifMaqHid, y, j, kColumnasHid, u);
    FilasMontos(d, serie, kColumnasHid, u, e);
    FilasUnitarias(d, serie, kColumnasHid, u);
  }
}

// For each month, the weight of the weeks in which the park has classification c over the weight
// of all its weeks. If the weeks weigh 30 in a month and 21 of that falls under the first
// classification, its fraction is 0.7.
bool CalcularFraccionMensualClases(ArregloDinamico<float, 2>& fraccion, int32_t anio, int32_t indiceAnio,
                                   int32_t parque) {
  const int32_t k = tablaClasificaciones.Cantidad;
  // Also sets every cell back to 0, which clears the fractions of the previous park.
  if (!ReservarTablaSctd(fraccion, {1, k, 1, kMesesSctd}, 0.0f, "FraccionMensualClases")) return false;
  const ArregloDinamico<int32_t, 3>& clasif = datosRenSctd.ClasifMaqRen;
  // An index out of range is no failure: the fractions stay 0 and the result is true.
  if (indiceAnio < 1 || indiceAnio > listaAnios.Cantidad || parque < 1 || parque > datosRenSctd.NR) return true;
  const int32_t t = CalcularTipoAnio(anio);
  const auto& W = moduloVorda.PesosSemanaMesCopia;
  for (int32_t m = 1; m <= kMesesSctd; ++m) {
    float total = 0.0f;
    // The total includes weeks without a classification, which match no c, so the fractions of a
    // month can add up to less than 1.
    for (int32_t w = 1; w <= kSemanasSctd; ++w) total = total + W(w, m, t);
    for (int32_t c = 1; c <= k; ++c) {
      float s = 0.0f;
      for (int32_t w = 1; w <= kSemanasSctd; ++w)
        if (clasif(indiceAnio, w, parque) == c) s = s + W(w, m, t);
      fraccion(c, m) = total != 0.0f ? s / total : 0.0f;
    }
  }
  return true;
}

}  // namespace vorda
