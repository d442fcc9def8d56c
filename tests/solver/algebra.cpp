/*
 * Recomputes from the problem tables what the solver keeps incrementally, and reports the first
 * place where the two differ. Each comparison assembles the basis column by column, inverts it
 * densely, and derives the inverse block, the basic values with the objective, or the duals from
 * that result. Nothing is cached and the solver's globals are only read, so a comparison reflects
 * the state at the moment of the call. The solver tables count from 1 and the dense vectors from
 * 0, hence the many -1 offsets.
 */
#include "solver/algebra.h"

#include <cmath>
#include <cstdio>

#include "solver/orimal.h"

namespace vorda::prueba {

namespace {

std::string Texto(const char* que, int i, int j, double esperado, double hallado) {
  char m[200];
  std::snprintf(m, sizeof m, "%s (%d, %d): expected %.12g, found %.12g", que, i, j, esperado, hallado);
  return m;
}

// The tolerance is relative to a when |a| exceeds 1 and absolute otherwise: with tol 1e-6, a =
// 2000 allows a gap of 0.002 and a = 0.1 allows 1e-6. Callers pass the recomputed value as a, so
// it sets the scale.
bool Cerca(double a, double b, double tol) { return std::fabs(a - b) <= tol * std::fmax(1.0, std::fabs(a)); }

}  // namespace

int FilasTotales() { return controlOrimal.NT + problemaLP.JNDMUM(controlOrimal.NBLOC); }

// JN(b) is the last arc of block b, so with JN = 0, 2, 5 arc 3 falls in block 2. ColumnaArco needs
// an arc that lies in some block, since it indexes with b - 1.
int BloqueDeArco(int a) {
  for (int b = 1; b <= controlOrimal.NBLOC; ++b) {
    if (a > problemaLP.JN(b - 1) && a <= problemaLP.JN(b)) return b;
  }
  return 0;
}

std::vector<double> ColumnaArco(int a) {
  const ProblemaLP& P = problemaLP;
  const int NT = controlOrimal.NT;
  std::vector<double> c(FilasTotales(), 0.0);
  const int b = BloqueDeArco(a);
  // MG1 and MG2 number vertices within the block; d shifts them past the vertices of earlier
  // blocks. With NT = 3 and d = 1, vertex 1 of the block lands at index 4.
  const int d = P.JNDMUM(b - 1);
  // A nonzero MG2 means an arc with two ends, -1 at MG1 and +1 at MG2. Otherwise there is one end,
  // and the sign of MG1 tells an outflow (-1) from an inflow (+1).
  if (P.MG2(a) != 0) {
    c[NT + d + P.MG1(a) - 1] -= 1.0;
    c[NT + d + P.MG2(a) - 1] += 1.0;
  } else if (P.MG1(a) < 0) {
    c[NT + d - P.MG1(a) - 1] -= 1.0;
  } else {
    c[NT + d + P.MG1(a) - 1] += 1.0;
  }
  if (P.MG3(a) != 0) c[P.MG3(a) - 1] += P.ALAMBD(P.MG4(a));
  if (P.MG5(a) != 0) c[P.MG5(a) - 1] -= 1.0;
  if (P.MG6(a) != 0) c[P.MG6(a) - 1] += 1.0;
  // The remaining S/R coefficients sit in a list per block, where ICSUP is the arc's number within
  // the block. Adding rather than assigning sums entries that share a row.
  for (int k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
    if (P.JN(b - 1) + P.ICSUP(k) == a) c[P.ILSUP(k) - 1] += P.COSUP(k);
  }
  return c;
}

std::vector<double> ColumnaGrupo(int t) {
  std::vector<double> c(FilasTotales(), 0.0);
  c[t - 1] = 1.0;
  return c;
}

Densa MatrizBase() {
  const ProblemaLP& P = problemaLP;
  const int NT = controlOrimal.NT;
  const int n = FilasTotales();
  Densa B(n);
  auto Poner = [&](int col, const std::vector<double>& c) {
    for (int r = 0; r < n; ++r) B(r, col) = c[r];
  };
  // A positive II is an arc; a negative one is the key group of row -II, whose column is a unit
  // vector.
  for (int i = 1; i <= NT; ++i) Poner(i - 1, P.II(i) > 0 ? ColumnaArco(P.II(i)) : ColumnaGrupo(-P.II(i)));
  // The sign of MUM is dropped because ColumnaArco already gives the arc its own signs.
  for (int p = 1; p <= n - NT; ++p) Poner(NT + p - 1, ColumnaArco(std::abs(P.MUM(p))));
  return B;
}

// The inverse replaces m on success; on false m is left partly reduced and must not be used.
bool Invertir(Densa& m) {
  const int n = m.n;
  Densa inv(n);
  for (int i = 0; i < n; ++i) inv(i, i) = 1.0;
  for (int c = 0; c < n; ++c) {
    int piv = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::fabs(m(r, c)) > std::fabs(m(piv, c))) piv = r;
    }
    if (std::fabs(m(piv, c)) < 1e-12) return false;
    for (int j = 0; j < n; ++j) {
      std::swap(m(c, j), m(piv, j));
      std::swap(inv(c, j), inv(piv, j));
    }
    const double d = m(c, c);
    for (int j = 0; j < n; ++j) {
      m(c, j) /= d;
      inv(c, j) /= d;
    }
    for (int r = 0; r < n; ++r) {
      if (r == c || m(r, c) == 0.0) continue;
      // The factor is copied first because the loop overwrites m(r, c) when j reaches c.
      const double f = m(r, c);
      for (int j = 0; j < n; ++j) {
        m(r, j) -= f * m(c, j);
        inv(r, j) -= f * inv(c, j);
      }
    }
  }
  m = inv;
  return true;
}

Densa InversaGuardada() {
  const ProblemaLP& P = problemaLP;
  const int NT = controlOrimal.NT;
  Densa w(NT);
  for (int j = 1; j <= NT; ++j) {
    for (int k = P.IPTDP(j - 1) + 1; k <= P.IPTDP(j); ++k) w(P.IDL(k) - 1, j - 1) = P.DPRIM(k);
  }
  return w;
}

std::vector<double> Resolver(const Densa& inversa, const std::vector<double>& columna) {
  const int n = inversa.n;
  std::vector<double> x(n, 0.0);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) x[i] += inversa(i, j) * columna[j];
  }
  return x;
}

std::string CompararInversa(double tol) {
  Densa B = MatrizBase();
  if (!Invertir(B)) return "the basis is singular";
  const int NT = controlOrimal.NT;
  const Densa w = InversaGuardada();
  for (int i = 0; i < NT; ++i) {
    for (int j = 0; j < NT; ++j) {
      // The leading NT x NT block of the full inverse is what DPRIM stores. The tolerance here is
      // absolute, unlike in the other comparisons.
      if (std::fabs(B(i, j) - w(i, j)) > tol) return Texto("DPRIM", i + 1, j + 1, B(i, j), w(i, j));
    }
  }
  return "";
}

std::string CompararValores(double tol) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  const int NT = C.NT;
  const int n = FilasTotales();
  Densa B = MatrizBase();
  if (!Invertir(B)) return "the basis is singular";
  // Right-hand side less the nonbasic columns at their bounds.
  std::vector<double> rhs(n, 0.0);
  for (int t = 1; t <= NT; ++t) rhs[t - 1] = P.CONS(t);
  for (int v = 1; v <= n - NT; ++v) rhs[NT + v - 1] = P.PCUM(v);
  double z = 0.0;
  std::vector<bool> claveBasica(NT + 1, false);
  for (int i = 1; i <= NT; ++i) {
    if (P.II(i) < 0) claveBasica[-P.II(i)] = true;
  }
  for (int t = 1; t <= NT; ++t) {
    for (int g = P.IPTGT(t - 1) + 1; g <= P.JBGR(t); ++g) {
      // Groups up to JBGR count at their full PMGROU, except the last when it is basic: its value
      // is solved for. With groups 1 to 3 and the key basic, only 1 and 2 are subtracted.
      if (g == P.JBGR(t) && claveBasica[t]) continue;
      rhs[t - 1] -= P.PMGROU(g);
      z += static_cast<double>(P.PMGROU(g)) * P.CGROU(g);
    }
  }
  for (int a = 1; a <= C.NBGH; ++a) {
    // Only arcs marked JBASNB are moved to the right-hand side at their upper bound BSUP; z
    // collects their cost before the basic variables add theirs.
    if (P.JBAS(a) != C.JBASNB) continue;
    const double u = P.BSUP(P.MG4(a));
    const std::vector<double> c = ColumnaArco(a);
    for (int r = 0; r < n; ++r) rhs[r] -= c[r] * u;
    z += u * P.CCOUT(P.MG4(a));
  }
  const std::vector<double> x = Resolver(B, rhs);
  for (int i = 1; i <= NT; ++i) {
    if (!Cerca(x[i - 1], P.XGROU(i), tol)) return Texto("XGROU", i, 0, x[i - 1], P.XGROU(i));
    z += x[i - 1] * (P.II(i) > 0 ? P.CCOUT(P.MG4(P.II(i))) : P.CGROU(P.JBGR(-P.II(i))));
  }
  for (int p = 1; p <= n - NT; ++p) {
    if (!Cerca(x[NT + p - 1], P.XH(p), tol)) return Texto("XH", p, 0, x[NT + p - 1], P.XH(p));
    z += x[NT + p - 1] * P.CCOUT(P.MG4(std::abs(P.MUM(p))));
  }
  if (!Cerca(z, C.ZED, tol)) return Texto("ZED", 0, 0, z, C.ZED);
  return "";
}

std::string CompararDuales(double tol, bool conVertices) {
  const ProblemaLP& P = problemaLP;
  const int NT = controlOrimal.NT;
  const int n = FilasTotales();
  Densa B = MatrizBase();
  if (!Invertir(B)) return "the basis is singular";
  std::vector<double> cb(n, 0.0);
  for (int i = 1; i <= NT; ++i) cb[i - 1] = P.II(i) > 0 ? P.CCOUT(P.MG4(P.II(i))) : P.CGROU(P.JBGR(-P.II(i)));
  for (int p = 1; p <= n - NT; ++p) cb[NT + p - 1] = P.CCOUT(P.MG4(std::abs(P.MUM(p))));
  for (int r = 0; r < (conVertices ? n : NT); ++r) {
    double y = 0.0;
    // The duals are the basic costs times the inverse, one column of B per constraint row. Without
    // conVertices the loop stops after the S/R rows, leaving K0P unread.
    for (int i = 0; i < n; ++i) y += cb[i] * B(i, r);
    const double hallado = r < NT ? P.KSR(r + 1) : P.K0P(r - NT + 1);
    if (!Cerca(y, hallado, tol)) return Texto(r < NT ? "KSR" : "K0P", r < NT ? r + 1 : r - NT + 1, 0, y, hallado);
  }
  return "";
}

}  // namespace vorda::prueba
