// Dual values and pricing: the S/R duals from the working basis (QUNUUG), the vertex duals of the
// current sur-block from the forests (QUNUU), their update after an exchange (CALCUU), and the
// choice of the entering candidate with the kept list of arc candidates (RECHIS).
#include <cmath>

#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// Cost of arc e less the S/R duals of its own coefficients (its extra coefficients aside).
// A row 0 stands for no coefficient: its term is formed with a zero dual, which leaves the sum as
// it is, and the loads stay free of branches.
[[gnu::always_inline]] inline double CosteSinVertices(const ProblemaLP& P, int32_t e) {
  const int32_t tipo = P.MG4(e);
  const double* ug = &P.KSR(1) - 1;
  const int32_t r3 = P.MG3(e);
  const int32_t r5 = P.MG5(e);
  const int32_t r6 = P.MG6(e);
  const double u3 = ug[r3 + (r3 == 0)];
  const double u5 = ug[r5 + (r5 == 0)];
  const double u6 = ug[r6 + (r6 == 0)];
  double d = P.CCOUT(tipo);
  d -= static_cast<double>(P.ALAMBD(tipo)) * (r3 != 0 ? u3 : 0.0);
  d += r5 != 0 ? u5 : 0.0;
  d -= r6 != 0 ? u6 : 0.0;
  return d;
}

// Vertex part of the reduced cost of arc e; U is indexed from `desp`.
[[gnu::always_inline]] inline double ParteVertices(const ProblemaLP& P, int32_t e, const Arreglo<double, 1, 507>& U,
                                                   int32_t desp) {
  const int32_t m1 = P.MG1(e);
  const int32_t m2 = P.MG2(e);
  const double* u = &U(1) - 1;
  if (m2 != 0) return u[desp + m1] - u[desp + m2];
  const double x = u[desp + (m1 < 0 ? -m1 : m1)];
  return m1 < 0 ? x : -x;
}

}  // namespace

double CosteReducidoArco(int32_t a, int32_t b, const Arreglo<double, 1, 507>& U, int32_t baseU) {
  const ProblemaLP& P = problemaLP;
  double d = CosteSinVertices(P, a) + ParteVertices(P, a, U, P.JNDMUM(b - 1) - baseU);
  // The block's extra coefficients are sorted by arc: find this arc's run by bisection.
  int32_t lo = P.INDSP(b - 1) + 1;
  int32_t hi = P.INDSP(b);
  const int32_t rel = a - P.JN(b - 1);
  while (lo <= hi) {
    const int32_t mid = (lo + hi) / 2;
    if (P.ICSUP(mid) < rel) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  for (int32_t k = lo; k <= P.INDSP(b) && P.ICSUP(k) == rel; ++k) d -= P.COSUP(k) * P.KSR(P.ILSUP(k));
  return d;
}

void QUNUUG() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  // Cost potentials of the forests, needed only in the blocks that hold arcs in S/R positions.
  double pot[508];
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    if (P.JLIE(b) == 0) continue;
    const int32_t d = P.JNDMUM(b - 1);
    for (int32_t p = P.JNC(b) + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t e = P.MUM(p);
      const double c = P.CCOUT(P.MG4(e));
      if (P.MG1(e) < 0) {
        pot[d - P.MG1(e)] = -c;
      } else {
        pot[d + P.MG1(e)] = c;
      }
    }
    for (int32_t p = P.JNC(b); p > P.JNDMUM(b - 1); --p) {
      int32_t e = P.MUM(p);
      if (e < 0) {
        e = -e;
        pot[d + P.MG1(e)] = pot[d + P.MG2(e)] - P.CCOUT(P.MG4(e));
      } else {
        pot[d + P.MG2(e)] = pot[d + P.MG1(e)] + P.CCOUT(P.MG4(e));
      }
    }
  }
  double c[286];
  for (int32_t i = 1; i <= NT; ++i) {
    const int32_t e = P.II(i);
    if (e > 0) {
      const int32_t d = P.JNDMUM(P.JNDGR(i) - 1);
      double ci = P.CCOUT(P.MG4(e));
      if (P.MG2(e) != 0) {
        ci += pot[d + P.MG1(e)] - pot[d + P.MG2(e)];
      } else if (P.MG1(e) < 0) {
        ci += pot[d - P.MG1(e)];
      } else {
        ci -= pot[d + P.MG1(e)];
      }
      c[i] = ci;
    } else {
      const int32_t k = P.JBGR(-e);
      c[i] = k == 0 ? 0.0 : static_cast<double>(P.CGROU(k));
    }
  }
  std::bitset<286> cambiadas;
  for (int32_t t = 1; t <= NT; ++t) {
    double s = 0.0;
    for (int32_t k = P.IPTDP(t - 1) + 1; k <= P.IPTDP(t); ++k) s += c[P.IDL(k)] * P.DPRIM(k);
    if (s != P.KSR(t)) cambiadas.set(t);
    P.KSR(t) = s;
  }
  FilasCambiadas(cambiadas);
  if (C.ITRACE == 1) TrazaQUNUUG();
}

void QUNUU(Arreglo<double, 1, 507>& U, bool soloVencidos) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t s = C.B;
  const int32_t baseU = P.JNDMUM(P.LN(s - 1));
  const int32_t limite = C.JBASNB - 1;
  double w[508];
  for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
    if (soloVencidos && !vigenciaDuales.sucio[b]) continue;
    std::bitset<286>& filas = vigenciaDuales.filas[b];
    const bool anotar = soloVencidos && vigenciaDuales.arbolCambiado[b];
    if (anotar) filas.reset();
    const int32_t d = P.JNDMUM(b - 1);
    const int32_t n = P.JNDMUM(b) - d;
    for (int32_t pos = 1; pos <= n; ++pos) {
      int32_t e = P.MUM(d + pos);
      if (e < 0) e = -e;
      w[pos] = CosteSinVertices(P, e);
      if (anotar) {
        filas.set(P.MG3(e));
        filas.set(P.MG5(e));
        filas.set(P.MG6(e));
      }
    }
    const int32_t a0 = P.JN(b - 1);
    for (int32_t k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
      const int32_t e = a0 + P.ICSUP(k);
      const int32_t j = P.JBAS(e);
      if (j < limite && j > -limite) {
        const int32_t pos = j - d;
        // A status outside the block's positions cannot be a tree position of it.
        if (pos < 1 || pos > n) {
          MarcarBaseInvalida();
          return;
        }
        w[pos] -= P.COSUP(k) * P.KSR(P.ILSUP(k));
        if (anotar) filas.set(P.ILSUP(k));
      }
    }
    if (soloVencidos) {
      vigenciaDuales.sucio[b] = false;
      vigenciaDuales.arbolCambiado[b] = false;
    }
    const int32_t du = d - baseU;
    for (int32_t p = P.JNC(b) + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t e = P.MUM(p);
      const int32_t m = P.MG1(e);
      if (m < 1) {
        U(du - m) = -w[p - d];
      } else {
        U(du + m) = w[p - d];
      }
    }
    for (int32_t p = P.JNC(b); p > d; --p) {
      int32_t e = P.MUM(p);
      if (e < 0) {
        e = -e;
        U(du + P.MG1(e)) = U(du + P.MG2(e)) - w[p - d];
      } else {
        U(du + P.MG2(e)) = w[p - d] + U(du + P.MG1(e));
      }
    }
  }
  if (C.ITRACE == 1) TrazaQUNUU(U);
}

void CALCUU(int32_t IRER, int32_t& IQUNU) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  C.COUT_REL = C.COUT_REL * C.ALPHA;
  for (int32_t t = 1; t <= NT; ++t) P.SMWORK(t) = 0.0;
  VaciarABART();
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    if (P.IBLTOU(b) == 0) continue;
    for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) {
      P.WSOM(v) = 0.0;
      P.ABARS(v) = 0.0;
    }
    P.IBLTOU(b) = 0;
  }
  const int32_t IR = C.IR;
  const int32_t b = C.IRBLC;
  if (b == 0) {
    EntradasDeFila(IR, [&](int32_t j, int32_t k) {
      P.ABART(j) = P.DPRIM(k);
      AnotarABART(j);
    });
  } else {
    const int32_t d = P.JNDMUM(b - 1);
    const int32_t n = P.JNDMUM(b) - d;
    for (int32_t v = 1; v <= n; ++v) P.IMARQ(v) = 0;
    const int32_t e = P.MUM(IR);
    int32_t inicio;
    if (IR > P.JNC(b)) {
      const int32_t m = P.MG1(e);
      P.IMARQ(m < 0 ? -m : m) = m < 1 ? -1 : 1;
      inicio = P.JNC(b);
    } else {
      if (e < 0) {
        P.IMARQ(P.MG1(-e)) = -1;
      } else {
        P.IMARQ(P.MG2(e)) = 1;
      }
      inicio = IR - 1;
    }
    // Parents stand after their children, so a downward walk hands each vertex its parent's mark.
    for (int32_t p = inicio; p > d; --p) {
      const int32_t s = P.MUM(p);
      if (s > 0) {
        P.IMARQ(P.MG2(s)) = P.IMARQ(P.MG1(s));
      } else {
        P.IMARQ(P.MG1(-s)) = P.IMARQ(P.MG2(-s));
      }
    }
    if (P.JLIE(b) != 0) {
      bool cruza = false;
      for (int32_t i = 1; i <= NT; ++i) {
        const int32_t a = P.II(i);
        if (a <= 0 || P.JNDGR(i) != b) continue;
        double f;
        if (P.MG2(a) != 0) {
          f = P.IMARQ(P.MG2(a)) - P.IMARQ(P.MG1(a));
        } else if (P.MG1(a) < 0) {
          f = -P.IMARQ(-P.MG1(a));
        } else {
          f = P.IMARQ(P.MG1(a));
        }
        P.SMWORK(i) = f;
        cruza = cruza || f != 0.0;
      }
      // With no S/R-basic arc across the cut the leaving arc's row over the S/R rows is zero.
      for (int32_t j = 1; cruza && j <= NT; ++j) {
        double s = 0.0;
        for (int32_t k = P.IPTDP(j - 1) + 1; k <= P.IPTDP(j); ++k) s += P.SMWORK(P.IDL(k)) * P.DPRIM(k);
        P.ABART(j) = -s;
        if (s != 0.0) AnotarABART(j);
      }
    }
  }
  IQUNU = 0;
  if (IRER == 0) {
    const double cr = C.COUT_REL;
    std::bitset<286> cambiadas;
    const SoporteABART& S = soporteABART;
    for (int32_t q = 0; q < S.n; ++q) {
      const int32_t j = S.pos[q];
      const double antes = P.KSR(j);
      P.KSR(j) += cr * P.ABART(j);
      if (P.KSR(j) != antes) cambiadas.set(j);
    }
    FilasCambiadas(cambiadas);
    if (b != 0 && P.JLIE(b) == 0) {
      IQUNU = 1;
      // Duals updated in place are not those a recomputation gives: the next one redoes them.
      vigenciaDuales.sucio[b] = true;
      const int32_t s = C.B;
      if (b > P.LN(s - 1) && b <= P.LN(s)) {
        const int32_t du = P.JNDMUM(b - 1) - P.JNDMUM(P.LN(s - 1));
        const int32_t n = P.JNDMUM(b) - P.JNDMUM(b - 1);
        for (int32_t v = 1; v <= n; ++v) P.K0P(du + v) += cr * P.IMARQ(v);
      }
    }
  }
  if (C.ITRACE == 1) TrazaCALCUU(IQUNU);
}

namespace {

// Places rate r of arc a (block b) in the kept list by bisection: equal rates (within EPS) go
// after the entries already there; the last entry drops out.
void InsertarCandidato(double r, int32_t a, int32_t b, double EPS) {
  ListaCandidatosArco& L = listaCandidatosArco;
  int32_t k = kCapacidadLista / 2 + 1;
  int32_t h = kCapacidadLista / 2;
  int32_t q;
  for (;;) {
    if (r < L.CP(k) - EPS) {
      if (h == 0) {
        q = k;
        break;
      }
      k = k - 1 - h / 2;
      h = h / 2;
    } else {
      if (r <= L.CP(k) + EPS || h == 0) {
        q = k + 1;
        break;
      }
      k = k + h / 2 + 1;
      h = h / 2;
    }
  }
  if (q > kCapacidadLista) return;
  for (int32_t i = kCapacidadLista; i > q; --i) {
    L.CP(i) = L.CP(i - 1);
    L.arco(i) = L.arco(i - 1);
    L.bloque(i) = L.bloque(i - 1);
  }
  L.CP(q) = r;
  L.arco(q) = a;
  L.bloque(q) = b;
}

// Re-prices the kept entries with the current duals, in list order: the first whose rate beats
// both the threshold and the best so far is taken; entries at or above the threshold drop out.
bool RepreciarLista(double umbral, double& mejor) {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  ListaCandidatosArco& L = listaCandidatosArco;
  const int32_t s = C.B;
  const int32_t baseU = P.JNDMUM(P.LN(s - 1));
  const double EPS = C.EPS;
  L.propietario = 0;
  for (int32_t i = 1; i <= kCapacidadLista; ++i) {
    if (!(L.CP(i) < -EPS)) continue;
    const int32_t a = L.arco(i);
    const int32_t b = L.bloque(i);
    // The list outlives a solve: an entry that does not name a nonbasic arc of its block in the
    // current problem is dropped, never priced.
    if (b <= P.LN(s - 1) || b > P.LN(s) || a <= P.JN(b - 1) || a > P.JN(b) ||
        (P.JBAS(a) != C.JBASNB && P.JBAS(a) != -C.JBASNB)) {
      L.CP(i) = 0.0;
      continue;
    }
    const double d = CosteReducidoArco(a, b, P.K0P, baseU);
    const bool enCota = P.JBAS(a) == C.JBASNB;
    const double r = enCota ? -d : d;
    if (r < umbral) {
      L.propietario = s;
      if (r < mejor) {
        C.GROU_CAND = 0;
        C.SENS = enCota ? -1 : 1;
        mejor = r;
        C.CAN = a;
        C.BLOC = b;
        L.CP(i) = 0.0;
        return true;
      }
    } else {
      L.CP(i) = 0.0;
    }
  }
  return false;
}

}  // namespace

void RECHIS(int32_t& IPIVOT) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  ListaCandidatosArco& L = listaCandidatosArco;
  const double EPS = C.EPS;
  C.GROU_CAND = 0;
  double mejor = -EPS;
  C.CAN = 0;

  for (int32_t t = 1; t <= C.NT; ++t) {
    const int32_t lo = P.IPTGT(t - 1);
    const int32_t hi = P.IPTGT(t);
    if (hi == lo) continue;
    const int32_t k = P.JBGR(t);
    const double ug = P.KSR(t);
    if (k > lo) {
      const double dk = P.CGROU(k) - ug;
      if (dk >= mejor) {
        if (-dk < mejor) {
          mejor = -dk;
          C.SENS = -1;
          C.GROU_CAND = k;
          C.CAN = t;
        }
        continue;
      }
    }
    if (k < hi) {
      const double d1 = P.CGROU(k + 1) - ug;
      if (d1 < mejor) {
        mejor = d1;
        C.SENS = 1;
        C.GROU_CAND = k + 1;
        C.CAN = t;
      }
    }
  }

  const int32_t s = C.B;
  double cpBasico = 0.0;
  bool reconstruir = true;
  if (L.propietario == s) {
    const bool tomado = RepreciarLista(0.0, mejor);
    reconstruir = !tomado && C.CAN == 0;
  }
  if (reconstruir) {
    for (int32_t i = 1; i <= kCapacidadLista; ++i) L.CP(i) = 0.0;
    const int32_t baseU = P.JNDMUM(P.LN(s - 1));
    const int32_t jbasnb = C.JBASNB;
    for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
      const int32_t a0 = P.JN(b - 1);
      const int32_t du = P.JNDMUM(b - 1) - baseU;
      int32_t k = P.INDSP(b - 1) + 1;
      const int32_t kFin = P.INDSP(b);
      const int32_t aFin = P.JN(b);
      const int16_t* jbas = &P.JBAS(1) - 1;
      // The rate of one arc given its reduced cost d.
      auto Anotar = [&](int32_t a, double d) {
        const int32_t j = jbas[a];
        if (j == -jbasnb || j == jbasnb) {
          const double r = j < 0 ? d : -d;
          if (r < L.CP(kCapacidadLista)) InsertarCandidato(r, a, b, EPS);
        } else {
          cpBasico = Mayor(cpBasico, std::fabs(d));
        }
      };
      if (k > kFin) {
        // A block without extra coefficients: no merge with them.
        for (int32_t a = a0 + 1; a <= aFin; ++a) {
          Anotar(a, CosteSinVertices(P, a) + ParteVertices(P, a, P.K0P, du));
        }
        continue;
      }
      for (int32_t a = a0 + 1; a <= aFin; ++a) {
        double d = CosteSinVertices(P, a) + ParteVertices(P, a, P.K0P, du);
        const int32_t rel = a - a0;
        while (k <= kFin && P.ICSUP(k) < rel) ++k;
        for (; k <= kFin && P.ICSUP(k) == rel; ++k) d -= P.COSUP(k) * P.KSR(P.ILSUP(k));
        Anotar(a, d);
      }
    }
    if (cpBasico >= 1e-4) IPIVOT = 1;
    if (mejor <= L.CP(1)) {
      L.propietario = L.CP(1) >= -EPS ? 0 : s;
    } else {
      RepreciarLista(L.CP(1) * 0.5, mejor);
    }
  }
  if (C.CAN != 0) C.COUT_REL = C.SENS == 1 ? mejor : -mejor;
  if (C.ITRACE == 1) TrazaRECHIS(cpBasico, IPIVOT);
}

}  // namespace vorda
