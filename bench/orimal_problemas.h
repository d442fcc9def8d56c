// Problems of the weekly dispatch's shape and of the water-value model's shape for the solver's
// benchmark, with their loading into problemaLP and into CLP.
#pragma once

#include <coin/ClpSimplex.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/orimal.h"

namespace vorda::banco {

struct Arco {
  int mg1, mg2;  // local vertices, 0 = none
  float cota, coste;
  std::vector<std::pair<int, float>> coefs;  // (S/R row, value), increasing row
};
struct Bloque {
  std::vector<float> pcum;
  std::vector<Arco> arcos;
};
struct Fila {
  float secmem;
  std::vector<std::pair<float, float>> grupos;  // (bound, cost), increasing cost
};
struct Problema {
  std::vector<Fila> filas;
  std::vector<Bloque> bloques;
  int Grupos() const {
    int n = 0;
    for (const auto& f : filas) n += static_cast<int>(f.grupos.size());
    return n;
  }
  int Arcos() const {
    int n = 0;
    for (const auto& b : bloques) n += static_cast<int>(b.arcos.size());
    return n;
  }
  int Vertices() const {
    int n = 0;
    for (const auto& b : bloques) n += static_cast<int>(b.pcum.size());
    return n;
  }
};

inline void FijarLimites() {
  ControlOrimal& C = controlOrimal;
  C.NTDIM = 285;
  C.NBGTDIM = 1475;
  C.NBGHDIM = 3570;
  C.NDARC = 3570;
  C.NBLIQPDIM = 507;
  C.NSBLOCDIM = 1;
  C.NBLOCDIM = 38;
  C.NBSUPDIM = 5205;
  C.NDIM = 32760;
  C.IECPEN = 0;
  C.IPREP = 0;
  C.IMP = 0;
  C.NUIMP = 6;
  C.NUERR = 6;
}

// The caller's loading: counts, rows and groups, blocks, arcs and the coefficient list.
inline void Cargar(const Problema& p) {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  C.NT = static_cast<int32_t>(p.filas.size());
  C.NSBLOC = 1;
  C.NBLOC = static_cast<int32_t>(p.bloques.size());
  int g = 0;
  P.IPTGT(0) = 0;
  for (std::size_t t = 0; t < p.filas.size(); ++t) {
    P.SECMEM(static_cast<int>(t) + 1) = p.filas[t].secmem;
    for (const auto& [u, c] : p.filas[t].grupos) {
      ++g;
      P.PMGROU(g) = u;
      P.CGROU(g) = c;
    }
    P.IPTGT(static_cast<int>(t) + 1) = g;
  }
  P.LN(0) = 0;
  P.LN(1) = C.NBLOC;
  P.JN(0) = 0;
  P.JNDMUM(0) = 0;
  int a = 0, v = 0, k = 0;
  for (std::size_t b = 0; b < p.bloques.size(); ++b) {
    for (float pc : p.bloques[b].pcum) P.PCUM(++v) = pc;
    for (const auto& ar : p.bloques[b].arcos) {
      ++a;
      P.MG1(a) = static_cast<int16_t>(ar.mg1);
      P.MG2(a) = static_cast<int16_t>(ar.mg2);
      P.CCOUT(a) = ar.coste;
      P.BSUP(a) = ar.cota;
      for (const auto& [r, c] : ar.coefs) {
        ++k;
        P.ICSUP(k) = static_cast<int16_t>(a);
        P.ILSUP(k) = static_cast<int16_t>(r);
        P.COSUP(k) = c;
      }
    }
    P.JN(static_cast<int>(b) + 1) = a;
    P.JNDMUM(static_cast<int>(b) + 1) = v;
  }
  C.NBGT = g;
  C.NBGH = a;
  C.NBTYP = a;
  C.NBLIQP = v;
  C.NBSUP = k;
  estadoOrimal.EstadoOrimal = 0;
}

// The same problem as CLP's column-major model.
struct ModeloClp {
  int filas = 0, columnas = 0;
  std::vector<CoinBigIndex> inicio;
  std::vector<int> indice;
  std::vector<double> valor, lb, ub, obj, rhs;
};

inline ModeloClp ParaClp(const Problema& p) {
  ModeloClp m;
  const int NT = static_cast<int>(p.filas.size());
  m.filas = NT + p.Vertices();
  for (int t = 0; t < NT; ++t) {
    for (const auto& [u, c] : p.filas[t].grupos) {
      m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
      m.indice.push_back(t);
      m.valor.push_back(1.0);
      m.lb.push_back(0.0);
      m.ub.push_back(u);
      m.obj.push_back(c);
    }
  }
  int v0 = 0;
  for (const auto& b : p.bloques) {
    for (const auto& a : b.arcos) {
      m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
      for (const auto& [r, c] : a.coefs) {
        m.indice.push_back(r - 1);
        m.valor.push_back(c);
      }
      if (a.mg1 != 0) {
        m.indice.push_back(NT + v0 + a.mg1 - 1);
        m.valor.push_back(-1.0);
      }
      if (a.mg2 != 0) {
        m.indice.push_back(NT + v0 + a.mg2 - 1);
        m.valor.push_back(1.0);
      }
      m.lb.push_back(0.0);
      m.ub.push_back(a.cota);
      m.obj.push_back(a.coste);
    }
    v0 += static_cast<int>(b.pcum.size());
  }
  m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
  m.columnas = static_cast<int>(m.lb.size());
  for (const auto& f : p.filas) m.rhs.push_back(f.secmem);
  for (const auto& b : p.bloques) {
    for (float pc : b.pcum) m.rhs.push_back(pc);
  }
  return m;
}

// Loads and solves with CLP's dual simplex (or its primal), no presolve; returns the objective.
inline double ResolverClp(const ModeloClp& m, int* estado = nullptr, int* iteraciones = nullptr, bool dual = true) {
  ClpSimplex s;
  s.setLogLevel(0);
  s.loadProblem(m.columnas, m.filas, m.inicio.data(), m.indice.data(), m.valor.data(), m.lb.data(), m.ub.data(),
                m.obj.data(), m.rhs.data(), m.rhs.data());
  if (dual) {
    s.dual(0);
  } else {
    s.primal(0);
  }
  if (estado) *estado = s.status();
  if (iteraciones) *iteraciones = s.numberIterations();
  return s.objectiveValue();
}

// Loads and solves p with ORIMAL (the limits already set) and with CLP: how they disagree, or
// nothing when they agree on the optimum. ORIMAL's results stay in problemaLP.
inline std::string Desacuerdo(const Problema& p) {
  Cargar(p);
  ORIMAL();
  int estado = -1;
  const double z = ResolverClp(ParaClp(p), &estado);
  const double tol = 1e-6 * std::fmax(1.0, std::fabs(z)) + 1e-3;
  if (estadoOrimal.EstadoOrimal <= 10 && problemaLP.BER == 0 && estado == 0 && std::fabs(problemaLP.CVC - z) <= tol) {
    return "";
  }
  char m[200];
  std::snprintf(m, sizeof m, "disagreement: EstadoOrimal %d BER %d CVC %.6f, CLP status %d objective %.6f",
                estadoOrimal.EstadoOrimal, problemaLP.BER, problemaLP.CVC, estado, z);
  return m;
}

// Sizes of a weekly dispatch problem.
struct FormaSemanal {
  int zonas;          // zone rows: one per zone and load block
  int horas;          // load blocks
  int regiones;       // regional rows per load block, two groups each
  int limites;        // outflow-limit rows, one group each
  int grupos;         // groups in all (deficit and import tranches fill the zone rows)
  int combustibles;   // fuel vertices of the thermal block
  int unidades;       // unit vertices of the thermal block
  int valles;         // valley blocks
  int sistemas;       // hydro systems (vertices) in all the valleys
  int arcos;          // arcs in all
  int lineas;         // lines of the last block (two arcs per load block each)
};

// A weekly dispatch problem: zone rows met by thermal units (one arc per load block, coefficient
// a production factor), hydro plants of the valleys (production factors in zone rows, a second
// coefficient in a regional row), lines between zones (-1 and +1), deficit and import tranches.
inline Problema GenerarSemanal(const FormaSemanal& f, uint64_t semilla) {
  std::mt19937_64 rng(semilla);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  auto Q = [](double x) { return static_cast<float>(std::round(x * 4.0) / 4.0); };
  Problema p;
  const int H = f.horas;
  const int filasZona = f.zonas * H;
  const int NT = filasZona + f.regiones * H + f.limites;
  p.filas.resize(NT);
  auto FilaZona = [&](int z, int h) { return z * H + h + 1; };
  auto FilaRegion = [&](int r, int h) { return filasZona + r * H + h + 1; };
  std::vector<double> demanda(NT, 0.0);
  for (int z = 0; z < f.zonas; ++z) {
    const double base = U(200.0, 900.0);
    for (int h = 0; h < H; ++h) demanda[FilaZona(z, h) - 1] = base * (0.6 + 0.1 * h);
  }
  // Groups: two per regional row, one per limit row, the rest as deficit and import tranches.
  int restantes = f.grupos - 2 * f.regiones * H - f.limites;
  for (int t = 0; t < filasZona; ++t) {
    const int n = restantes / (filasZona - t);
    restantes -= n;
    float coste = 500.0f;
    for (int k = 0; k < n; ++k) {
      p.filas[t].grupos.push_back({Q(U(50.0, 400.0)), coste});
      coste += static_cast<float>(I(100, 600));
    }
  }
  for (int r = 0; r < f.regiones; ++r) {
    for (int h = 0; h < H; ++h) {
      auto& fl = p.filas[FilaRegion(r, h) - 1];
      fl.grupos = {{Q(U(100.0, 300.0)), 0.0f}, {9000.0f, 40.0f}};
      fl.secmem = Q(U(50.0, 150.0));
    }
  }
  for (int l = 0; l < f.limites; ++l) {
    auto& fl = p.filas[filasZona + f.regiones * H + l];
    fl.grupos = {{Q(U(100.0, 500.0)), 5.0f}};
    fl.secmem = 0.0f;  // filled from the plants below
  }

  // Thermal block: fuel supply arcs, one energy arc per unit from its fuel, one arc per load block.
  Bloque termico;
  const int F = f.combustibles;
  termico.pcum.assign(F + f.unidades, 0.0f);
  for (int c = 0; c < F; ++c) termico.arcos.push_back({0, c + 1, Q(U(5000.0, 20000.0)), Q(U(10.0, 80.0)), {}});
  for (int u = 0; u < f.unidades; ++u) {
    const int vu = F + u + 1;
    const double pot = U(20.0, 300.0);
    termico.arcos.push_back({I(1, F), vu, Q(pot * H * 2.5), 0.0f, {}});
    const int z = u % f.zonas;
    const float rendimiento = static_cast<float>(I(20, 45)) / 64.0f * 2.0f;  // not +-1
    for (int h = 0; h < H; ++h) {
      termico.arcos.push_back({vu, 0, Q(pot * 2.5), Q(U(0.0, 5.0)), {{FilaZona(z, h), rendimiento}}});
    }
  }
  p.bloques.push_back(termico);

  // Valleys: systems in a chain, inflows, water-value bands, plant arcs per load block and spill.
  const int arcosTermicos = static_cast<int>(termico.arcos.size());
  const int arcosUltimo = 2 * f.lineas * H + f.limites + 1;
  int arcosValles = f.arcos - arcosTermicos - arcosUltimo;
  int sistemas = f.sistemas;
  int limite = 0;
  for (int va = 0; va < f.valles; ++va) {
    Bloque b;
    const int n = sistemas / (f.valles - va);
    sistemas -= n;
    const int arcosAqui = arcosValles / (f.valles - va);
    arcosValles -= arcosAqui;
    for (int s = 0; s < n; ++s) b.pcum.push_back(-Q(U(100.0, 1500.0)));
    const int zona = va % f.zonas;
    const int region = f.regiones > 0 ? va % f.regiones : -1;
    int puestos = 0;
    for (int s = 1; s <= n; ++s) {
      const int abajo = s < n ? s + 1 : 0;
      const float rho = static_cast<float>(I(40, 120)) / 64.0f;
      for (int h = 0; h < H && puestos < arcosAqui - 1; ++h, ++puestos) {
        Arco a{s, abajo, Q(U(100.0, 600.0)), 0.0f, {{FilaZona(zona, h), rho}}};
        if (region >= 0) a.coefs.push_back({FilaRegion(region, h), 0.5f});
        if (limite < f.limites && h == 0) {
          const int fila = filasZona + f.regiones * H + limite + 1;
          a.coefs.push_back({fila, 1.0f});
          ++limite;
        }
        std::sort(a.coefs.begin(), a.coefs.end());
        b.arcos.push_back(a);
      }
      if (puestos < arcosAqui) {
        b.arcos.push_back({s, abajo, 99999.0f, 0.0f, {}});  // spill
        ++puestos;
      }
    }
    // Water-value bands of the last system fill the block's share of arcs.
    while (puestos < arcosAqui) {
      b.arcos.push_back({I(1, n), 0, Q(U(200.0, 2000.0)), -static_cast<float>(I(1, 400)), {}});
      ++puestos;
    }
    p.bloques.push_back(b);
  }
  // A minimum outflow: the group pays a shortfall, a free slack of the last block takes the excess.
  for (int l = 0; l < f.limites; ++l) p.filas[filasZona + f.regiones * H + l].secmem = Q(U(10.0, 60.0));

  // Last block: lines between zones (both directions, each load block) and one closing arc.
  Bloque ultimo;
  ultimo.pcum = {0.0f};
  for (int l = 0; l < f.lineas; ++l) {
    const int z1 = I(0, f.zonas - 1);
    int z2 = I(0, f.zonas - 2);
    if (z2 >= z1) ++z2;
    for (int h = 0; h < H; ++h) {
      const float cap = Q(U(50.0, 300.0));
      const int a = FilaZona(z1, h), bb = FilaZona(z2, h);
      ultimo.arcos.push_back({0, 1, cap, 0.5f, {{std::min(a, bb), a < bb ? -1.0f : 1.0f}, {std::max(a, bb), a < bb ? 1.0f : -1.0f}}});
      ultimo.arcos.push_back({0, 1, cap, 0.5f, {{std::min(a, bb), a < bb ? 1.0f : -1.0f}, {std::max(a, bb), a < bb ? -1.0f : 1.0f}}});
    }
  }
  for (int l = 0; l < f.limites; ++l) {
    ultimo.arcos.push_back({0, 1, 1.0e5f, 0.0f, {{filasZona + f.regiones * H + l + 1, -1.0f}}});
  }
  ultimo.arcos.push_back({1, 0, 1.0e6f, 0.0f, {}});
  p.bloques.push_back(ultimo);
  for (int t = 0; t < filasZona; ++t) p.filas[t].secmem = Q(demanda[t]);
  return p;
}

// A water-value problem: one row (the week's demand) with 20 thermal groups, and one block per
// valley with a single reservoir vertex, water-value bands and turbines feeding the row.
inline Problema GenerarValor(int valles, uint64_t semilla) {
  std::mt19937_64 rng(semilla);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto Q = [](double x) { return static_cast<float>(std::round(x * 4.0) / 4.0); };
  Problema p;
  Fila f;
  float coste = 20.0f;
  for (int g = 0; g < 20; ++g) {
    f.grupos.push_back({Q(U(50.0, 300.0)), coste});
    coste += Q(U(5.0, 60.0));
  }
  f.secmem = Q(U(1500.0, 3500.0));
  p.filas.push_back(f);
  // 408 arcs for 36 valleys: eleven or twelve arcs a valley, two of them turbines.
  int arcos = valles == 36 ? 408 : valles * 11 + valles / 3;
  for (int v = 0; v < valles; ++v) {
    Bloque b;
    b.pcum = {-Q(U(100.0, 800.0))};
    const int n = arcos / (valles - v);
    arcos -= n;
    b.arcos.push_back({1, 0, Q(U(100.0, 500.0)), 0.0f, {{1, static_cast<float>(std::round(U(0.5, 1.8) * 64.0) / 64.0)}}});
    b.arcos.push_back({1, 0, Q(U(50.0, 300.0)), 0.0f, {{1, static_cast<float>(std::round(U(0.4, 1.2) * 64.0) / 64.0)}}});
    float valor = -1.0f;
    for (int k = 2; k < n; ++k) {
      b.arcos.push_back({1, 0, Q(U(50.0, 300.0)), valor, {}});
      valor -= Q(U(5.0, 40.0));
    }
    p.bloques.push_back(b);
  }
  return p;
}

}  // namespace vorda::banco
