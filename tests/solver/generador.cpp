/*
 * Draws a problem around a point chosen in advance: each arc and group gets a value within its
 * bound, and the vertex balances and row right-hand sides are then summed from those values.
 * Blocks come first because the rows need the activity their arcs have accumulated. One row may
 * instead be made impossible on purpose. Everything is drawn from the caller's single generator,
 * so adding, removing or reordering a draw changes the problems that follow for the same seed.
 */
#include "solver/generador.h"

#include <algorithm>
#include <cmath>

namespace vorda::prueba {

namespace {

// Both ends can be drawn, and lo must not exceed hi.
int Entero(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool Moneda(std::mt19937_64& rng, double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }
// Multiples of 1/4, 1/16 or 1/2 keep every sum the generator forms exact in 32-bit floats.
float Cuartos(std::mt19937_64& rng, int lo, int hi) { return Entero(rng, lo * 4, hi * 4) / 4.0f; }

struct Medidas {
  int ntMin, ntMax;
  int bloquesMin, bloquesMax;
  int verticesMin, verticesMax;  // per block
  int gruposMin, gruposMax;      // per row
  double arcosPorVertice;        // two-ended arcs per vertex
  double pCoeficientes;          // share of arcs with S/R coefficients
  int coefMax;                   // S/R coefficients of such an arc
};

// The values follow the field order of Medidas. Limite can ask for up to 38 * 14 = 532 vertices,
// which GenerarProblema cuts to 507.
Medidas MedidasDe(Talla t) {
  switch (t) {
    case Talla::Diminuta: return {1, 3, 1, 2, 1, 3, 0, 3, 1.0, 0.6, 2};
    case Talla::Pequena: return {1, 12, 1, 4, 1, 8, 0, 5, 1.5, 0.5, 3};
    case Talla::Mediana: return {10, 50, 2, 10, 2, 16, 1, 5, 2.0, 0.35, 3};
    case Talla::Grande: return {60, 160, 8, 30, 5, 14, 1, 4, 3.0, 0.2, 3};
    case Talla::Limite: return {285, 285, 38, 38, 13, 14, 3, 3, 4.0, 0.08, 2};
  }
  return {1, 1, 1, 1, 1, 1, 1, 1, 1.0, 0.0, 1};
}

Talla SortearTalla(std::mt19937_64& rng) {
  // The thresholds are cumulative: out of 1000 draws, 330, 370, 250, 43 and 7 fall to the five
  // sizes in turn.
  const int r = Entero(rng, 1, 1000);
  if (r <= 330) return Talla::Diminuta;
  if (r <= 700) return Talla::Pequena;
  if (r <= 950) return Talla::Mediana;
  if (r <= 993) return Talla::Grande;
  return Talla::Limite;
}

float Coeficiente(std::mt19937_64& rng) {
  const int r = Entero(rng, 1, 10);
  if (r <= 3) return -1.0f;
  if (r <= 6) return 1.0f;
  int k;
  // Sixteenths from -2 to 2, so k = -24 gives -1.5. Zero is redrawn because it would be an entry
  // without effect, and 16 and -16 because the branches above already give 1 and -1.
  do {
    k = Entero(rng, -32, 32);
  } while (k == 0 || k == 16 || k == -16);
  return k / 16.0f;
}

}  // namespace

Generado GenerarProblema(std::mt19937_64& rng) {
  Generado g;
  g.talla = SortearTalla(rng);
  const Medidas m = MedidasDe(g.talla);
  ProblemaP& p = g.p;
  const int NT = Entero(rng, m.ntMin, m.ntMax);
  const int nBloques = Entero(rng, m.bloquesMin, m.bloquesMax);
  std::vector<double> actividad(NT, 0.0);
  // Largest activity the arcs can give each row, for the forced infeasible rows.
  std::vector<double> maximo(NT, 0.0);
  int arcosTotales = 0;
  int verticesTotales = 0;
  int coefTotales = 0;
  for (int b = 0; b < nBloques; ++b) {
    BloqueP bl;
    const bool sinSimples = Moneda(rng, 0.2);
    int n = Entero(rng, m.verticesMin, m.verticesMax);
    // Without single-ended arcs a block needs two vertices to have any arc at all.
    if (sinSimples && n < 2) n = 2;
    if (verticesTotales + n > 507) n = 507 - verticesTotales;
    if (n <= 0) break;
    verticesTotales += n;
    std::vector<double> balance(n, 0.0);
    // An end of 0 means the arc has no vertex there. Besides storing the arc, each call adds its
    // value to the block's balances and to the row totals used later for the right-hand sides.
    auto NuevoArco = [&](int t, int h) {
      ArcoP a;
      a.mg1 = t;
      a.mg2 = h;
      a.cota = Cuartos(rng, 1, 200);
      a.coste = Entero(rng, -40, 1000) / 2.0f;
      // Two draws in ten put the arc at zero and one at its bound; the rest take any quarter
      // between them, ends included.
      const int r = Entero(rng, 1, 10);
      float x;
      if (r <= 2) {
        x = 0.0f;
      } else if (r <= 3) {
        x = a.cota;
      } else {
        x = Entero(rng, 0, static_cast<int>(a.cota * 4.0f)) / 4.0f;
      }
      if (t != 0) balance[t - 1] -= x;
      if (h != 0) balance[h - 1] += x;
      if (Moneda(rng, m.pCoeficientes) && NT > 0) {
        // Capped at NT, since the loop below looks for distinct rows and would never end if asked
        // for more than exist.
        const int nc = std::min(Entero(rng, 1, m.coefMax), NT);
        std::vector<int> filas;
        while (static_cast<int>(filas.size()) < nc) {
          const int f = Entero(rng, 1, NT);
          if (std::find(filas.begin(), filas.end(), f) == filas.end()) filas.push_back(f);
        }
        std::sort(filas.begin(), filas.end());
        for (int f : filas) {
          const float c = Coeficiente(rng);
          a.coefs.push_back({f, c});
          actividad[f - 1] += static_cast<double>(c) * x;
          // A negative coefficient adds nothing, as the arc can stay at 0: with a bound of 40, 0.5
          // adds 20 and -1.5 adds 0.
          maximo[f - 1] += std::max(0.0, static_cast<double>(c) * a.cota);
        }
        coefTotales += nc;
      }
      bl.arcos.push_back(a);
    };
    // Every vertex is touched: a chain of two-ended arcs, then random arcs and, unless the
    // block goes without, single-ended arcs (inflows and outflows).
    for (int v = 2; v <= n; ++v) {
      // Either way v is joined to an earlier vertex, which keeps the whole block connected.
      if (Moneda(rng, 0.5)) {
        NuevoArco(v - 1, v);
      } else {
        NuevoArco(v, Entero(rng, 1, v - 1));
      }
    }
    const int extra = static_cast<int>(std::lround(m.arcosPorVertice * n * std::uniform_real_distribution<double>(0.3, 1.0)(rng)));
    for (int k = 0; k < extra && n >= 2; ++k) {
      const int t = Entero(rng, 1, n);
      int h = Entero(rng, 1, n - 1);
      // Skips t so that the ends differ: with n = 4 and t = 2, draws 1, 2, 3 become 1, 3, 4.
      if (h >= t) ++h;
      NuevoArco(t, h);
    }
    if (!sinSimples) {
      for (int v = 1; v <= n; ++v) {
        if (v == 1 || Moneda(rng, 0.6)) NuevoArco(0, v);
        if (Moneda(rng, 0.5)) NuevoArco(v, 0);
      }
    }
    // Reached when the vertex limit has cut a block without single-ended arcs down to one vertex.
    if (n == 1 && bl.arcos.empty()) NuevoArco(0, 1);
    for (int v = 0; v < n; ++v) bl.pcum.push_back(static_cast<float>(balance[v]));
    arcosTotales += static_cast<int>(bl.arcos.size());
    p.bloques.push_back(bl);
    // Tested after a whole block is stored, so the totals can pass these limits by part of that
    // block.
    if (arcosTotales + verticesTotales > 3400 || coefTotales > 5000) break;
  }

  g.forzadoInfactible = false;
  // 0 matches no row, as t starts at 1.
  const int filaImposible = (g.talla != Talla::Diminuta && Moneda(rng, 0.06)) ? Entero(rng, 1, NT) : 0;
  int gruposTotales = 0;
  for (int t = 1; t <= NT; ++t) {
    FilaP f;
    int ng = Entero(rng, m.gruposMin, m.gruposMax);
    // Present sizes stay below this cap: Limite reaches 3 * 285 groups + 2 * 285 = 1425.
    if (gruposTotales + ng + 2 * NT > 1475) ng = std::max(0, 1475 - 2 * NT - gruposTotales);
    gruposTotales += ng;
    float coste = Entero(rng, -100, 400) / 2.0f;
    double suma = 0.0;
    double cotas = 0.0;
    std::vector<float> valores;
    for (int k = 0; k < ng; ++k) {
      GrupoP gr;
      gr.cota = Cuartos(rng, 1, 150);
      gr.coste = coste;
      coste += Entero(rng, 1, 200) / 2.0f;  // strictly increasing within the row
      const int r = Entero(rng, 1, 10);
      float y = r <= 3 ? 0.0f : (r <= 5 ? gr.cota : Entero(rng, 0, static_cast<int>(gr.cota * 4.0f)) / 4.0f);
      valores.push_back(y);
      suma += y;
      cotas += gr.cota;
      f.grupos.push_back(gr);
    }
    double secmem = actividad[t - 1] + suma;
    if (secmem < 0.001) {
      // Below 0.001 the row's working right-hand side is SECMEM + 9998999 in 32 bits, exact
      // only for whole numbers; the groups give up the fraction.
      secmem = std::floor(secmem);
    }
    if (t == filaImposible) {
      // At least 10 above what the row gets with its groups at their bounds and its arcs at their
      // most favourable values.
      secmem = cotas + maximo[t - 1] + 10.0 + Entero(rng, 0, 100);
      g.forzadoInfactible = true;
    }
    f.secmem = static_cast<float>(secmem);
    p.filas.push_back(f);
  }
  return g;
}

}  // namespace vorda::prueba
