// The yearly thermal values: stock limits, paliers from their groups in service, cuplas and their
// weekly costs, fuel letters, and the cost check.
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/libre.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/interfaz_genth.h"

namespace vorda {

namespace {

// The range test must come first: it keeps j inside the table before KCBTH is read, so a fuel
// without a valid group counts as not burned.
bool QuemaCombustible(int32_t k, int32_t p) {
  const int32_t j = datosTermicos.GrupoCombustible(k);
  return j >= 1 && j <= kMaxCombustibles && datosTermicos.KCBTH(j, p) == 1;
}

// A mean over a capacity that input can make 0 gives 0.
float Dividir(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

// Step 4 adds each group in service to its palier, weighted by its power P, and the later steps
// divide those sums by the palier's capacity to get means. The order matters: step 8 needs the
// means and RTH of step 5, and step 7 needs the factors set there.
void CalcularAnioTermico(int32_t anio) {
  DatosTermicos& d = datosTermicos;
  Dimensiones& n = dimensiones;
  GruposTermicos& t = gruposTermicos;
  TrabajoGenth& tr = trabajoGenth;
  // Position of the year in the group tables, counted from 1: with JANDEB 2020, the year 2022
  // gives 3.
  const int32_t y = anio - parametrosTermicos.JANDEB + 1;
  const int32_t nth = n.NTH;
  const int32_t ncb = n.NCB;
  const int32_t nzo = n.NZO;
  const int32_t nteth = n.NTETH;

  // 1. The year's tables start empty.
  for (int32_t p = 1; p <= kMaxPaliers; ++p) {
    d.NGP(p) = 0;
    d.RTH(p) = 0.0f;
  }
  d.XPAL.Llenar(0.0f);
  d.PTHUSO.Llenar(0.0f);
  d.PTHMNT.Llenar(0.0f);
  d.PTHTD.Llenar(0.0f);
  tr.Capacidad.Llenar(0.0f);
  tr.SumaConsumo.Llenar(0.0f);
  tr.SumaPunta.Llenar(0.0f);
  tr.CostoCombustible1.Llenar(0.0f);
  tr.CostoCombustible2.Llenar(0.0f);
  tr.CostoCombustible3.Llenar(0.0f);

  // 2. Stock limits: the period whose bounds hold the year; the later one wins at a shared bound.
  for (int32_t k = 1; k <= ncb; ++k) {
    // ICBCN is the fuel's position in SCBMAXA; 0 means the fuel has no entry there.
    if (d.ICBCN(k) == 0) continue;
    const int32_t j = d.GrupoCombustible(k);
    const int32_t m = gruposCombustible.NPERIODOS(j);
    // Period q runs from bound q to bound q + 1, so q stops one short of the table. With bounds
    // 2020, 2023 and 2026, the year 2023 fits both periods and q = 2 overwrites q = 1.
    for (int32_t q = 1; q <= m && q < kMaxPeriodosStock; ++q) {
      if (gruposCombustible.JANSCB(q, j) <= anio && anio <= gruposCombustible.JANSCB(q + 1, j))
        d.SCBMAXA(d.ICBCN(k)) = gruposCombustible.SCBMAX(q, j);
    }
  }

  // 3. GENEO keeps its wind series count in the same shared count: the thermal tables hold one
  // slot whatever an earlier program left there.
  n.NZE = 1;

  // 4. Groups in service.
  for (int32_t g = 1; g <= t.NGRUPOS; ++g) {
    // Both end years count as in service.
    if (t.AnioInicial(g) > anio || anio > t.AnioFinal(g)) continue;
    const int32_t p = t.Palier(g);
    if (p < 1 || p > nth) continue;  // reported at the end of "terpal": no palier to add it to
    const float P = t.PMX(g);
    const float fn = t.FN(g);
    d.NGP(p) = d.NGP(p) + 1;
    tr.SumaPunta(p) += t.PotenciaPunta(y, g);
    tr.Capacidad(p) += P;
    // Weighted by power for the mean in step 5: powers 100 and 300 with consumptions 2.0 and 2.4
    // add up to 920, and 920 / 400 gives an RTH of 2.3.
    tr.SumaConsumo(p) += t.Consumo(g) * P;
    for (int32_t w = 1; w <= nteth; ++w)
      for (int32_t z = 1; z <= nzo; ++z)
        for (int32_t e = 1; e <= n.NZE; ++e) d.PTHUSO(w, p, z, e) += d.XTHUSO(p) * P;
    for (int32_t w = 1; w <= 52; ++w) {
      // These stay plain sums until step 9 divides them by the capacity and scales them by 0.001.
      d.XPAL(p, w, 1) += t.Valor1(g, w, y) / fn * P;
      d.XPAL(p, w, 2) += t.Valor2(g, w, y) / fn * P;
      d.XPAL(p, w, 3) += t.Valor3(g, w, y) / fn * P;
    }
    for (int32_t k = 1; k <= ncb; ++k) {
      if (!QuemaCombustible(k, p)) continue;
      // Group costs are stored by fuel class, not by fuel, so k is first turned into its class
      // position.
      const int32_t c = d.PosicionClaseCombustible(k);
      for (int32_t w = 1; w <= 52; ++w) {
        const float c1 = CostoClase(t.Costo1, c, g, w, y);
        const float c2 = CostoClase(t.Costo2, c, g, w, y);
        // The first and third sums take c1 and c2 divided by fn; the second keeps c1 undivided.
        tr.CostoCombustible1(k, p, w) += c1 / fn * P;
        tr.CostoCombustible2(k, p, w) += c1 * P;
        tr.CostoCombustible3(k, p, w) += c2 / fn * P;
      }
    }
    // Available power is a plain total, with no weighting by P.
    for (int32_t w = 1; w <= 52; ++w) d.PTHTD(w, p) += t.PotenciaDisponible(y, w, g);
  }

  // 5. Palier values.
  for (int32_t p = 1; p <= nth; ++p) {
    const float S = tr.Capacidad(p);
    if (d.NGP(p) > 0) {
      d.RTH(p) = Dividir(tr.SumaConsumo(p), S);
      for (int32_t k = 1; k <= ncb; ++k) {
        if (!QuemaCombustible(k, p)) continue;
        for (int32_t w = 1; w <= 52; ++w) {
          tr.CostoCombustible1(k, p, w) = Dividir(tr.CostoCombustible1(k, p, w), S) * 0.001f;
          tr.CostoCombustible2(k, p, w) = Dividir(tr.CostoCombustible2(k, p, w), S) * 0.001f;
          tr.CostoCombustible3(k, p, w) = Dividir(tr.CostoCombustible3(k, p, w), S) * 0.001f;
        }
      }
    } else {
      // A palier with no group still gets its cuplas in step 8; an RTH of 1 leaves their zero
      // costs unchanged by the division there.
      d.RTH(p) = 1.0f;
      for (int32_t k = 1; k <= ncb; ++k)
        for (int32_t w = 1; w <= 52; ++w) {
          tr.CostoCombustible1(k, p, w) = 0.0f;
          tr.CostoCombustible2(k, p, w) = 0.0f;
          tr.CostoCombustible3(k, p, w) = 0.0f;
        }
    }
    // Neutral values: with a factor of 1 here and PTHMNT cleared in step 1, step 7 comes down to
    // capacity times XTHUSO.
    d.XGPDIS(p) = 1.0f;
    d.XTHAUX(p) = 0.0f;
    d.PGP(p) = 0.0f;
    for (int32_t w = 1; w <= kSemanasTermicas; ++w)
      for (int32_t e = 1; e <= kMaxRanurasSerie; ++e) d.XTHMNT(w, p, e) = 0.0f;
  }

  // 6. Capacity check, straight to the run log.
  for (int32_t p = 1; p <= nth; ++p) {
    if (d.NGP(p) <= 0) continue;
    // Capacity is tested only when the peak sum is positive, so a palier gets at most one of the
    // two messages. The year's calculation goes on either way.
    if (tr.SumaPunta(p) <= 0.0f) {
      textio::EscribirLibre(kUnidadLog, "A\xF1o:", anio);
      textio::EscribirLibre(kUnidadLog, d.ANTH(p), " ith:,", p, " xdiut:", tr.SumaPunta(p));
      textio::EscribirLibre(kUnidadLog, "       Potencia TDISPAM=0");
    } else if (tr.Capacidad(p) <= 0.0f) {
      textio::EscribirLibre(kUnidadLog, "A\xF1o:", anio);
      textio::EscribirLibre(kUnidadLog, d.ANTH(p), " ith:,", p, "xdiut:", tr.SumaPunta(p));
      textio::EscribirLibre(kUnidadLog, "       No tiene potencia m\xE1xima ingresada");
    }
  }

  // 7. Usable capacity of series 0.
  for (int32_t p = 1; p <= nth; ++p)
    for (int32_t w = 1; w <= nteth; ++w)
      for (int32_t e = 1; e <= n.NZE; ++e)
        d.PTHUSO(w, p, 0, e) = (tr.Capacidad(p) - d.PTHMNT(w, p, e)) * d.XGPDIS(p) * d.XTHUSO(p);

  // 8. Cuplas.
  n.NTC = 0;
  // KCUPTH is a running total, so the cuplas of palier p are KCUPTH(p - 1) + 1 to KCUPTH(p), and
  // entry 0 lets palier 1 follow the same rule. If paliers 1, 2 and 3 burn two, no and one fuels,
  // it holds 0, 2, 2, 3.
  d.KCUPTH(0) = 0;
  for (int32_t k = 1; k <= ncb; ++k) d.NCUPCB(k) = 0;
  for (int32_t p = 1; p <= nth; ++p) {
    for (int32_t k = 1; k <= ncb; ++k) {
      if (!QuemaCombustible(k, p)) continue;
      VerificarDimension(n.NTC + 1, kMaxCuplas, "NTC");
      if (n.NTC + 1 > kMaxCuplas) continue;  // reported; no room for it
      n.NTC = n.NTC + 1;
      const int32_t c = n.NTC;
      d.IPCUP(c) = p;
      d.ICBCUP(c) = k;
      for (int32_t w = 1; w <= 52; ++w) {
        // Dividing by the palier's mean consumption turns a cost of 0.046 with an RTH of 2.3 into
        // 0.02.
        d.XCUP1(c, w) = Dividir(tr.CostoCombustible1(k, p, w), d.RTH(p));
        d.XCUP2(c, w) = Dividir(tr.CostoCombustible3(k, p, w), d.RTH(p));
        d.XCUP3(c, w) = 0.0f;
      }
      d.NCUPCB(k) = d.NCUPCB(k) + 1;
    }
    d.KCUPTH(p) = n.NTC;
  }

  // 9. Weekly means of the three "cvpd" values.
  for (int32_t p = 1; p <= nth; ++p)
    for (int32_t w = 1; w <= 52; ++w)
      for (int32_t j = 1; j <= 3; ++j) d.XPAL(p, w, j) = Dividir(d.XPAL(p, w, j), tr.Capacidad(p)) * 0.001f;

  // 10. Fuel letters, kept in their positions over the years.
  const int32_t ntcm = n.NTCM;
  for (int32_t k = 1; k <= ncb; ++k) {
    if (ntcm < 1) {
      d.ILCB(k) = 1;
      continue;
    }
    // Only the first letter identifies a fuel here, so fuels that share it share a position.
    const char letra = d.ACB(k)[0];
    int32_t pos = 0;
    for (int32_t i = 1; i <= ntcm; ++i) {
      if (d.ALCB(i)[0] == letra) {
        pos = i;
        break;
      }
    }
    if (pos == 0) {
      for (int32_t i = 1; i <= ntcm; ++i) {
        // A '-' marks a free position. Correr fills ALCB with them once per run, not per year, so
        // a letter placed in one year is found again by the search above in the next.
        if (d.ALCB(i)[0] == '-') {
          d.ALCB(i)[0] = letra;
          pos = i;
          break;
        }
      }
    }
    // ntcm + 1 marks a letter that found no free position.
    d.ILCB(k) = pos > 0 ? pos : ntcm + 1;
  }
}

// Has to run after CalcularAnioTermico and before the next year's call, which clears the costs.
// Marks in PalierMalo add up over the years, since they are cleared only at the start of a run.
void VerificarCostosAnio() {
  const Dimensiones& n = dimensiones;
  TrabajoGenth& tr = trabajoGenth;
  int32_t nte = n.NTE;
  // The cost tables are filled for weeks 1 to 52 only.
  if (nte > 52) nte = 52;
  for (int32_t k = 1; k <= n.NCB; ++k)
    for (int32_t p = 1; p <= n.NTH; ++p)
      for (int32_t w = 1; w <= nte; ++w)
        if (tr.CostoCombustible1(k, p, w) < 0.0f || tr.CostoCombustible3(k, p, w) < 0.0f) tr.PalierMalo(p) = 1;
}

}  // namespace vorda
