/*
 * Builds a year's price rows in shared static tables and then writes them. EscribirPrecios clears
 * the tables and sets the block hours, then runs the steps in a fixed order, each reading what
 * earlier ones left in `tablas`. Load-block prices of each series are folded into price blocks,
 * averaged over the series into series 0 and over the blocks into block 0, and the market
 * sub-system's prices give the system price and the summaries. Truncation comes after the
 * averaging and before the rows are written. Two calls must not overlap, since the tables and
 * hours are shared.
 */
#include "run/precios.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/arreglo.h"
#include "base/texto.h"
#include "common/consola.h"
#include "common/filas.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "run/serie_semanas.h"

namespace vorda {

namespace {

constexpr int32_t kSemanas = 52;
constexpr int32_t kSeries = kMaxSeries;
constexpr int32_t kSubsistemas = kMaxSubsistemas;
constexpr int32_t kMeses = 12;
constexpr int32_t kPeriodos = 5;
constexpr int32_t kEstaciones = 3;
constexpr int32_t kCodigoPrecios = 3;  // the PG and PGLIM prices, letter "G"

// Series 0 holds the weighted mean over the series, sub-system 0 the system. Several MB: they
// live in static storage, never on the stack.
struct TablasPrecios {
  // The week is the first index and its 52 values lie side by side: the row writers take the
  // address of week 1 and read on from there.
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries, 0, kSubsistemas> DemandaAbastecida;  // GWh
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries, 0, kSubsistemas> PrecioCMOSubsistema;
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries, 0, kSubsistemas> PrecioSubsistema;
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries, 0, kSubsistemas> PrecioLimSubsistema;
  // No sub-system index here: these copy the price of the market sub-system, while their weights
  // come from the served energy of the whole system.
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries> PrecioSistema;
  Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries> PrecioLimSistema;
  // The summaries of the market sub-system, from its "LIM" and its "CMO" prices.
  Arreglo<float, 1, kMeses, 0, 3, 0, kSeries> MesLim, MesCMO;
  // PesoPeriodo keeps the served energy of the period summed over the sub-systems, which both
  // weighs block 0 and fills the "DEM" rows.
  Arreglo<float, 1, kPeriodos, 0, 3, 0, kSeries> PeriodoLim, PeriodoCMO, PesoPeriodo;
  Arreglo<float, 1, kEstaciones, 0, 3, 0, kSeries> EstacionLim, EstacionCMO;

  // Needed before each year's run: the series means are added onto the cells of series 0 in place,
  // and weeks outside the year's range are not assigned by the first step, so they must read 0 and
  // not an earlier year's value.
  void Limpiar() {
    for (auto* t : {&DemandaAbastecida, &PrecioCMOSubsistema, &PrecioSubsistema, &PrecioLimSubsistema})
      t->Llenar(0.0f);
    PrecioSistema.Llenar(0.0f);
    PrecioLimSistema.Llenar(0.0f);
    for (auto* t : {&MesLim, &MesCMO}) t->Llenar(0.0f);
    for (auto* t : {&PeriodoLim, &PeriodoCMO, &PesoPeriodo}) t->Llenar(0.0f);
    for (auto* t : {&EstacionLim, &EstacionCMO}) t->Llenar(0.0f);
  }
};
constinit TablasPrecios tablas;

// Hours of the price blocks 1..3 and, in 0, of all four load blocks.
constinit Arreglo<float, 0, 3> HorasBloquePrecio;

using TablaSubsistema = Arreglo<float, 1, kSemanas, 0, 3, 0, kSeries, 0, kSubsistemas>;

// A weight or an hour sum of 0 makes no mean: the quotient is 0, never NaN or Inf.
float Cociente(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// A running mean over the series keeps its sum in 32 bits after each series, products and
// sums in 64.
void Acumular(float& suma, double termino) { suma = static_cast<float>(static_cast<double>(suma) + termino); }

// Toward zero to three decimals, in 32-bit arithmetic as the prices are kept.
float Truncar(float x) { return std::trunc(x * 1000.0f) / 1000.0f; }

// The hours of load block b of the year's data; 0 for a block the year does not have.
float HorasBloque(int32_t b) {
  return b <= datosDemanda.NPO ? static_cast<float>(datosDemanda.NHE(b)) : 0.0f;
}

// Indexed by price block. A totals row carries both this text and the index, so price block 2
// shows "3" and 2.
constexpr std::string_view kTextoBloque[4] = {"0", "1", "3", "4"};

// The bounds of every step's loops, both week ends included. EscribirPrecios clamps them to the
// table sizes, so the steps index the tables without further checks.
struct Rango {
  int32_t semanaInicial, semanaFinal, nzz, nss, mercado;
};

// Step 2: served energies and the prices of the three price blocks of every series.
void PreciosPorSerie(const Rango& r) {
  TablasPrecios& t = tablas;
  const CostosMarginales& c = costosMarginales;
  const ResultadosCronica& rc = resultadosCronica;
  for (int32_t z = 1; z <= r.nss; ++z)
    for (int32_t w = r.semanaInicial; w <= r.semanaFinal; ++w)
      for (int32_t s = 1; s <= r.nzz; ++s) {
        float e[5] = {};
        for (int32_t b = 1; b <= 4; ++b) {
          // Served energy is the block's demand over its hours less its deficit.
          e[b] = HorasBloque(b) * rc.DemandaZonaBloqueSerie(w, b, s, z) - rc.EnergiaDeficitZonaBloque(w, b, s, z);
          // The floor keeps each energy positive, also for a block without hours. It is small
          // enough to fall under the 0.01 threshold of PromedioPonderado, and over a normal
          // block's hours it does not count as a weight later: 0.001 over 30 hours is about
          // 0.00003, below the 0.001 limit.
          if (e[b] <= 0.0f) e[b] = 0.001f;
        }
        t.DemandaAbastecida(w, 1, s, z) = e[1] + e[2];
        t.DemandaAbastecida(w, 2, s, z) = e[3];
        t.DemandaAbastecida(w, 3, s, z) = e[4];
        // Folds four load-block prices into three price blocks. `precio` takes the load block, so
        // each table can bring its own index order and scale; only price block 1 joins two of
        // them, weighted by their served energies.
        auto llenar = [&](TablaSubsistema& p, auto precio) {
          PromedioPonderado(p(w, 1, s, z), precio(1), precio(2), e[1], e[2]);
          p(w, 2, s, z) = precio(3);
          p(w, 3, s, z) = precio(4);
        };
        // Only the PG price is scaled by 1000; the other two are taken as stored. The marginal
        // cost has its indices in another order: block, sub-system, week, series.
        llenar(t.PrecioSubsistema, [&](int32_t b) { return 1000.0f * c.PrecioPG(w, b, s, z); });
        llenar(t.PrecioLimSubsistema, [&](int32_t b) { return c.PrecioPGLIM(w, b, s, z); });
        llenar(t.PrecioCMOSubsistema, [&](int32_t b) { return c.CostoMarginalOperacion(b, z, w, s); });
      }
}

// The order matters only in that the sums in MediasSubsistema use the same position for the same
// table.
TablaSubsistema* const kTablasPrecio[3] = {&tablas.PrecioSubsistema, &tablas.PrecioLimSubsistema,
                                           &tablas.PrecioCMOSubsistema};

// Steps 3 to 5: the series means of the price blocks 1..3, then block 0 of each series and its
// mean.
void MediasSubsistema(const Rango& r) {
  TablasPrecios& t = tablas;
  const Dimensiones& d = dimensiones;
  for (int32_t z = 1; z <= r.nss; ++z)
    for (int32_t w = r.semanaInicial; w <= r.semanaFinal; ++w) {
      for (int32_t k = 1; k <= 3; ++k) {
        // The cell of series 0 serves as the running divisor and ends as the mean served energy.
        // With two series of FZZ 0.5, energies 100 and 300 and prices 40 and 60, the price sum is
        // 2000 + 9000 = 11000, the weight 50 + 150 = 200 and the mean 55.
        float& peso = t.DemandaAbastecida(w, k, 0, z);
        for (int32_t s = 1; s <= r.nzz; ++s) {
          const double f = d.FZZ(s);
          const float energia = t.DemandaAbastecida(w, k, s, z);
          // The test is on energy per hour, so it does not depend on the block's length. A block
          // without hours gives a quotient of 0 and is not weighed by its energy.
          const bool pesa = Cociente(energia, HorasBloquePrecio(k)) > 0.001f;
          for (TablaSubsistema* p : kTablasPrecio)
            Acumular((*p)(w, k, 0, z), static_cast<double>((*p)(w, k, s, z)) * f * (pesa ? energia : 1.0));
          if (pesa) Acumular(peso, static_cast<double>(energia) * f);
        }
        // Without a served energy to weigh with, the weights of the series already sum to 1.
        if (Cociente(peso, HorasBloquePrecio(k)) > 0.0f)
          for (TablaSubsistema* p : kTablasPrecio) (*p)(w, k, 0, z) /= peso;
      }
      for (int32_t s = 1; s <= r.nzz; ++s) {
        float omega = 0.0f;
        float pesos = 0.0f;  // every weight used: the served energies, and the hours of the other blocks
        float suma[3] = {};
        for (int32_t k = 1; k <= 3; ++k) {
          const float energia = t.DemandaAbastecida(w, k, s, z);
          const bool pesa = Cociente(energia, HorasBloquePrecio(k)) > 0.001f;
          // A block without enough energy enters with its hours. Energy 60 at price 50 and a block
          // of 30 hours at price 100 give (3000 + 3000) / 90 = 66.67, while `omega` counts just
          // the 60. A block with neither energy nor hours adds nothing.
          const float peso = pesa ? energia : HorasBloquePrecio(k);
          for (int32_t i = 0; i < 3; ++i) suma[i] += (*kTablasPrecio[i])(w, k, s, z) * peso;
          if (pesa) omega += energia;
          pesos += peso;
        }
        t.DemandaAbastecida(w, 0, s, z) = omega;
        // A block that enters with its hours counts them in the divisor too, so that the mean
        // stays within its blocks' prices; without served energy the divisor is the four load
        // blocks' hours.
        for (int32_t i = 0; i < 3; ++i) (*kTablasPrecio[i])(w, 0, s, z) = Cociente(suma[i], pesos);
      }
      // The mean of block 0 is taken over the block 0 values of the series, not over the series
      // means of blocks 1 to 3, so it has to follow the loop that sets them.
      float& peso = t.DemandaAbastecida(w, 0, 0, z);
      for (int32_t s = 1; s <= r.nzz; ++s) {
        const double f = d.FZZ(s);
        const float omega = t.DemandaAbastecida(w, 0, s, z);
        for (TablaSubsistema* p : kTablasPrecio)
          Acumular((*p)(w, 0, 0, z), static_cast<double>((*p)(w, 0, s, z)) * f * (omega == 0.0f ? 1.0 : omega));
        if (omega != 0.0f) Acumular(peso, static_cast<double>(omega) * f);
      }
      // Without energy in any series the sum was built with FZZ alone and is already the mean, so
      // it is left undivided.
      if (peso > 0.0f)
        for (TablaSubsistema* p : kTablasPrecio) (*p)(w, 0, 0, z) /= peso;
    }
}

// Steps 6 to 8: the system's served energy and the prices of the market sub-system.
void PreciosSistema(const Rango& r) {
  TablasPrecios& t = tablas;
  const Dimensiones& d = dimensiones;
  const int32_t m = r.mercado;
  // The system's energy per block must be complete before the next loop, which uses it to weigh
  // the series.
  for (int32_t s = 1; s <= r.nzz; ++s)
    for (int32_t w = r.semanaInicial; w <= r.semanaFinal; ++w)
      for (int32_t k = 1; k <= 3; ++k) {
        float suma = 0.0f;
        for (int32_t z = 1; z <= r.nss; ++z) suma += t.DemandaAbastecida(w, k, s, z);
        t.DemandaAbastecida(w, k, s, 0) = suma;
      }
  for (int32_t w = r.semanaInicial; w <= r.semanaFinal; ++w)
    for (int32_t k = 1; k <= 3; ++k) {
      float& peso = t.DemandaAbastecida(w, k, 0, 0);
      for (int32_t s = 1; s <= r.nzz; ++s) {
        // The price is that of the market sub-system but its weight is the energy of all
        // sub-systems: a series with a high demand elsewhere still pulls the mean towards its
        // market price.
        t.PrecioSistema(w, k, s) = t.PrecioSubsistema(w, k, s, m);
        t.PrecioLimSistema(w, k, s) = t.PrecioLimSubsistema(w, k, s, m);
        const double p = d.FZZ(s) * static_cast<double>(t.DemandaAbastecida(w, k, s, 0));
        Acumular(t.PrecioSistema(w, k, 0), static_cast<double>(t.PrecioSistema(w, k, s)) * p);
        Acumular(t.PrecioLimSistema(w, k, 0), static_cast<double>(t.PrecioLimSistema(w, k, s)) * p);
        Acumular(peso, p);
      }
      if (peso > 0.0f) {
        t.PrecioSistema(w, k, 0) /= peso;
        t.PrecioLimSistema(w, k, 0) /= peso;
      }
    }
  // Block 0 of a series and of the mean: blocks 1..3 weighted by their served energy.
  auto bloqueCero = [&](int32_t w, int32_t s) {
    // Sets both block 0 prices as a side effect and returns the energy it divided by, which the
    // callers store. With no energy the products are all 0 and so are the prices.
    float peso = 0.0f, precio = 0.0f, lim = 0.0f;
    for (int32_t k = 1; k <= 3; ++k) {
      const float e = t.DemandaAbastecida(w, k, s, 0);
      peso += e;
      precio += t.PrecioSistema(w, k, s) * e;
      lim += t.PrecioLimSistema(w, k, s) * e;
    }
    if (peso > 0.0f) {
      precio /= peso;
      lim /= peso;
    }
    t.PrecioSistema(w, 0, s) = precio;
    t.PrecioLimSistema(w, 0, s) = lim;
    return peso;
  };
  for (int32_t s = 1; s <= r.nzz; ++s)
    for (int32_t w = r.semanaInicial; w <= r.semanaFinal; ++w)
      t.DemandaAbastecida(w, 0, s, 0) = static_cast<float>(d.FZZ(s) * static_cast<double>(bloqueCero(w, s)));
  // Series 0 reads the means built above, so this must come last. It runs over the full 52 weeks;
  // those outside the range hold zeros and stay 0.
  for (int32_t w = 1; w <= kSemanas; ++w) t.DemandaAbastecida(w, 0, 0, 0) = bloqueCero(w, 0);
}

// Steps 9 to 11: seasons, months and periods of every series, from the market sub-system.
void Resumenes(const Rango& r) {
  // Seasons and months are plain means over their weeks, while periods are weighted by served
  // energy. Block 0 is read from the tables here, so MediasSubsistema must have run. Series 0 is
  // not summarised, and the writer leaves it out of the summary rows too.
  TablasPrecios& t = tablas;
  const int32_t m = r.mercado;
  struct Tramo {
    int32_t desde, hasta;
  };
  // The seasons have 17, 26 and 9 weeks, which cover the 52 without gap or overlap.
  constexpr Tramo kEstacionesSemanas[kEstaciones] = {{1, 17}, {18, 43}, {44, 52}};
  // A month ends one week before the next begins, and the closing 53 ends the twelfth: month 3
  // runs from 9 to 13, five weeks, and month 12 from 48 to 52.
  constexpr int32_t kPrimeraSemanaMes[kMeses + 1] = {1, 5, 9, 14, 18, 22, 27, 31, 35, 40, 44, 48, 53};
  // The periods have 4, 13, 13, 13 and 9 weeks, again 52 in all.
  constexpr Tramo kPeriodosSemanas[kPeriodos] = {{1, 4}, {5, 17}, {18, 30}, {31, 43}, {44, 52}};
  for (int32_t s = 1; s <= r.nzz; ++s) {
    for (int32_t k = 0; k <= 3; ++k) {
      auto sumar = [&](const TablaSubsistema& p, Tramo tramo) {
        float suma = 0.0f;
        for (int32_t w = tramo.desde; w <= tramo.hasta; ++w) suma += p(w, k, s, m);
        return suma;
      };
      for (int32_t e = 1; e <= kEstaciones; ++e) {
        const Tramo tramo = kEstacionesSemanas[e - 1];
        const float semanas = static_cast<float>(tramo.hasta - tramo.desde + 1);
        t.EstacionLim(e, k, s) = sumar(t.PrecioLimSubsistema, tramo) / semanas;
        t.EstacionCMO(e, k, s) = sumar(t.PrecioCMOSubsistema, tramo) / semanas;
      }
      for (int32_t mes = 1; mes <= kMeses; ++mes) {
        const Tramo tramo{kPrimeraSemanaMes[mes - 1], kPrimeraSemanaMes[mes] - 1};
        const bool cuatro = tramo.hasta - tramo.desde + 1 == 4;
        const float lim = sumar(t.PrecioLimSubsistema, tramo);
        const float cmo = sumar(t.PrecioCMOSubsistema, tramo);
        // Only two divisors exist, so each month in the table above must have four or five weeks.
        t.MesLim(mes, k, s) = cuatro ? lim * 0.25f : lim / 5.0f;
        t.MesCMO(mes, k, s) = cuatro ? cmo * 0.25f : cmo / 5.0f;
      }
    }
    for (int32_t per = 1; per <= kPeriodos; ++per) {
      const Tramo tramo = kPeriodosSemanas[per - 1];
      float sumaT = 0.0f;
      float peso[4] = {}, lim[4] = {}, cmo[4] = {};
      for (int32_t w = tramo.desde; w <= tramo.hasta; ++w) {
        // Energy of the week per price block, summed over the sub-systems.
        float wk[4] = {};
        for (int32_t k = 1; k <= 3; ++k)
          for (int32_t z = 1; z <= r.nss; ++z) wk[k] += t.DemandaAbastecida(w, k, s, z);
        const float total = wk[1] + wk[2] + wk[3];
        sumaT += total;
        for (int32_t k = 1; k <= 3; ++k) {
          peso[k] += wk[k];
          // Each block's price is weighted by the week's energy over all three blocks, not by the
          // block's own. Two weeks with totals 100 and 300 and block prices 40 and 60 give (4000 +
          // 18000) / 400 = 55.
          lim[k] += t.PrecioLimSubsistema(w, k, s, m) * total;
          cmo[k] += t.PrecioCMOSubsistema(w, k, s, m) * total;
        }
      }
      if (sumaT <= 0.0f) continue;  // the period keeps its zeros
      peso[0] = sumaT;
      for (int32_t k = 1; k <= 3; ++k) {
        // The division has to come before the block 0 sum, which needs the finished block means.
        // There each mean is weighted by the block's own energy in the period, and the three
        // weights add up to `sumaT`.
        lim[k] /= sumaT;
        cmo[k] /= sumaT;
        lim[0] += lim[k] * peso[k];
        cmo[0] += cmo[k] * peso[k];
      }
      lim[0] /= peso[0];
      cmo[0] /= peso[0];
      for (int32_t k = 0; k <= 3; ++k) {
        t.PeriodoLim(per, k, s) = lim[k];
        t.PeriodoCMO(per, k, s) = cmo[k];
        t.PesoPeriodo(per, k, s) = peso[k];
      }
    }
  }
}

// Step 12: only the tables of the capped price are truncated.
void TruncarLim() {
  TablasPrecios& t = tablas;
  // Runs over the whole storage, series 0 and block 0 included: 45.6789 becomes 45.678, and
  // -1.2345 becomes -1.234.
  for (float& x : t.PrecioLimSubsistema.d) x = Truncar(x);
  for (float& x : t.PrecioLimSistema.d) x = Truncar(x);
  for (float& x : t.MesLim.d) x = Truncar(x);
  for (float& x : t.PeriodoLim.d) x = Truncar(x);
  for (float& x : t.EstacionLim.d) x = Truncar(x);
}

// The rows of the price file: text fields right-align a shorter text.
const textio::Formato& FormatoSemanal() {
  // Built at the first call and reused for each later row. The fields must be sent in this order:
  // seven of identification, then 52 weeks.
  static const textio::Formato f("(A3,';',I4,';',I3,';',A8,';',A3,';',A6,';',I1,';',52(1X,F12.3,';'))");
  return f;
}
const textio::Formato& FormatoResumen() {
  // The weeks become one-character fields, so that months, periods and seasons follow in columns
  // of their own after the same seven leading fields.
  static const textio::Formato f("(A3,';',I4,';',I3,';',A8,';',A3,';',A6,';',I1,';',52(A1,';'),12(F12.6,';'),"
                                 "5(F12.6,';'),3(F12.6,';'))");
  return f;
}
const textio::Formato& FormatoDemanda() {
  // Weeks and months are one-character fields here; the row ends after the five periods, without
  // seasons.
  static const textio::Formato f("(A3,';',I4,';',I3,';',A8,';',A3,';',A6,';',I1,';',52(A1,';'),12(A1,';'),"
                                 "5(F12.6,';'))");
  return f;
}

// What the rows of one call share: case, year and units. A unit of 0 turns the matching methods
// into no-ops, so EscribirFilas can call them without asking which files are in use.
struct Escritura {
  Texto<3> caso;
  int32_t anio;
  int32_t unidadPre;  // 0: no price file rows
  int32_t unidadTot;  // 0: no totals file rows

  // `v` must point to week 1 of a run of 52 consecutive values, as Direccion(1, ...) gives it.
  void Semanal(int32_t s, std::string_view rotulo, std::string_view codigo, std::string_view unidad, int32_t k,
               const float* v) const {
    if (unidadPre == 0) return;
    textio::Escritor e(unidadPre, FormatoSemanal());
    e << caso << anio << s << rotulo << codigo << unidad << k;
    for (int32_t w = 0; w < kSemanas; ++w) e << v[w];
    e.Terminar();
  }
  // The summary rows: no weeks, then months, periods and seasons.
  void Resumen(int32_t s, std::string_view rotulo, int32_t k, const Arreglo<float, 1, kMeses, 0, 3, 0, kSeries>& meses,
               const Arreglo<float, 1, kPeriodos, 0, 3, 0, kSeries>& periodos,
               const Arreglo<float, 1, kEstaciones, 0, 3, 0, kSeries>& estaciones) const {
    if (unidadPre == 0) return;
    textio::Escritor e(unidadPre, FormatoResumen());
    e << caso << anio << s << rotulo << "MED" << "$/MWh " << k;
    for (int32_t w = 0; w < kSemanas; ++w) e << " ";
    for (int32_t i = 1; i <= kMeses; ++i) e << meses(i, k, s);
    for (int32_t i = 1; i <= kPeriodos; ++i) e << periodos(i, k, s);
    for (int32_t i = 1; i <= kEstaciones; ++i) e << estaciones(i, k, s);
    e.Terminar();
  }
  void Demanda(int32_t s, int32_t k) const {
    if (unidadPre == 0) return;
    textio::Escritor e(unidadPre, FormatoDemanda());
    e << caso << anio << s << "DEM    " << "MED" << "GWh " << k;
    // 52 + 12 = 64 blanks fill the week and month fields, so that the energies land in the period
    // columns.
    for (int32_t i = 0; i < kSemanas + kMeses; ++i) e << " ";
    // Scaled for the row only; the stored weight keeps its value.
    for (int32_t i = 1; i <= kPeriodos; ++i) e << tablas.PesoPeriodo(i, k, s) / 1000.0f;
    e.Terminar();
  }
  void Total(int32_t s, std::string_view id1, std::string_view id2, int32_t k, const float* v) const {
    if (unidadTot == 0) return;
    EscribirFila(unidadTot, caso.vista(), anio, s, "PR3", id1, id2, kTextoBloque[k], "PRECIO", "$/MWh", id1, k, v);
  }
};

// Step 13, in the order of the file.
void EscribirFilas(const Rango& r) {
  TablasPrecios& t = tablas;
  const int32_t unidadPre = unidadesReporte.rPRE;
  // The price file needs the report flag, a positive unit number and a connected unit; the totals
  // file just needs a positive unit number.
  const Escritura x{Texto<3>(IdentificadorCaso.vista()), AnioDespacho,
                    ReportesActivos && unidadPre > 0 && textio::EstaConectada(unidadPre) ? unidadPre : 0,
                    unidadesReporte.rTOT > 0 ? unidadesReporte.rTOT : 0};
  for (int32_t s = 0; s <= r.nzz; ++s)
    for (int32_t z = 1; z <= r.nss; ++z) {
      const std::string_view ass = datosSistema.ASS(z).vista();
      // The weekly marginal cost prices get no rows of their own; they reach the price file only
      // through the "CMOG" summaries below.
      for (int32_t k = 0; k <= 3; ++k) {
        x.Semanal(s, "PG      ", ass, "$/MWh", k, t.PrecioSubsistema.Direccion(1, k, s, z));
        x.Semanal(s, "PGLIM   ", ass, "$/MWh", k, t.PrecioLimSubsistema.Direccion(1, k, s, z));
        x.Total(s, ass, "PG", k, t.PrecioSubsistema.Direccion(1, k, s, z));
        x.Total(s, ass, "PGLIM", k, t.PrecioLimSubsistema.Direccion(1, k, s, z));
      }
    }
  // Sub-system 0 is the system's total and goes first, under the name "SYS".
  for (int32_t s = 0; s <= r.nzz; ++s)
    for (int32_t k = 0; k <= 3; ++k)
      for (int32_t z = 0; z <= r.nss; ++z)
        x.Semanal(s, "DemAb  ", z == 0 ? std::string_view("SYS") : datosSistema.ASS(z).vista(), "GWh   ", k,
                  t.DemandaAbastecida.Direccion(1, k, s, z));
  for (int32_t s = 0; s <= r.nzz; ++s)
    for (int32_t k = 0; k <= 3; ++k) {
      // The price file takes just the mean over the series of the weekly system price, while the
      // totals file takes each series as well.
      if (s == 0) {
        x.Semanal(s, "PMG     ", "SYS", "$/MWh ", k, t.PrecioSistema.Direccion(1, k, s));
        x.Semanal(s, "PMGLIM  ", "SYS", "$/MWh ", k, t.PrecioLimSistema.Direccion(1, k, s));
      }
      x.Total(s, "SYS", "PMG", k, t.PrecioSistema.Direccion(1, k, s));
      x.Total(s, "SYS", "PMGLIM", k, t.PrecioLimSistema.Direccion(1, k, s));
    }
  // The block is the outer loop here, unlike above, and each series' price summary is followed at
  // once by its energy row.
  for (int32_t k = 0; k <= 3; ++k)
    for (int32_t s = 1; s <= r.nzz; ++s) {
      x.Resumen(s, "PMGLIM  ", k, t.MesLim, t.PeriodoLim, t.EstacionLim);
      x.Demanda(s, k);
    }
  for (int32_t k = 0; k <= 3; ++k)
    for (int32_t s = 1; s <= r.nzz; ++s) x.Resumen(s, "CMOG    ", k, t.MesCMO, t.PeriodoCMO, t.EstacionCMO);
}

int32_t Acotar(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

// One weight above the threshold is not enough. Prices 40 and 60 with weights 30 and 10 give 45,
// but with weights 30 and 0.001 they give the plain mean, 50. This also avoids a division by 0.
void PromedioPonderado(float& resultado, float x1, float x2, float p1, float p2) {
  if (p1 > 0.01f && p2 > 0.01f) resultado = (x1 * p1 + x2 * p2) / (p1 + p2);
  else resultado = (x1 + x2) * 0.5f;
}

// Weights 3 and 1 on 10 and 20 give 12.5; weights 3 and 0 give the plain mean, 15.
void PromedioPonderadoEntero(float& resultado, float x1, float x2, int32_t p1, int32_t p2) {
  if (p1 > 0 && p2 > 0) {
    const float q1 = static_cast<float>(p1), q2 = static_cast<float>(p2);
    resultado = (x1 * q1 + x2 * q2) / (q1 + q2);
  } else {
    resultado = (x1 + x2) * 0.5f;
  }
}

void EscribirPrecios(int32_t modo) {
  if (modo != kCodigoPrecios) {
    EscribirLineaLog("EscribirPrecios: codigo " + std::to_string(modo) + " sin precios que leer; no se escribe nada");
    return;
  }
  // Must precede the steps, which add onto the tables.
  tablas.Limpiar();
  // Set at every call, so that no year runs on another year's hours.
  HorasBloquePrecio(1) = HorasBloque(1) + HorasBloque(2);
  HorasBloquePrecio(2) = HorasBloque(3);
  HorasBloquePrecio(3) = HorasBloque(4);
  HorasBloquePrecio(0) = HorasBloquePrecio(1) + HorasBloquePrecio(2) + HorasBloquePrecio(3);

  const int32_t mercado = BuscarIndiceMercado();
  // The start may reach 53 and the end 0, so that a range outside the year gives empty loops
  // instead of being moved onto a real week: a start of 60 becomes 53, past any end. A market
  // index outside the tables falls back to sub-system 1.
  const Rango r{Acotar(SemanaInicial, 1, kSemanas + 1), Acotar(SemanaFinal, 0, kSemanas),
                Acotar(dimensiones.NZZ, 0, kSeries), Acotar(datosSistema.NSS, 0, kSubsistemas),
                mercado >= 1 && mercado <= kSubsistemas ? mercado : 1};
  // Fills blocks 1 to 3 of each series, on which the later steps rest.
  PreciosPorSerie(r);
  MediasSubsistema(r);
  PreciosSistema(r);
  Resumenes(r);
  // Placed after the means and summaries, so that they are built from full prices and each is cut
  // just once; moving it up would change the averages.
  TruncarLim();
  EscribirFilas(r);
}

}  // namespace vorda
