// The transformed column of the entering variable (CBARST) from the basis representation: a
// rooted spanning forest per block plus the sparse inverse of the working basis over the S/R rows.
#include <algorithm>
#include <cmath>

#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// The rows of SMWORK the current column has touched, so that only they are multiplied out.
struct FilasTocadas {
  int16_t fila[286];
  int32_t n;
  bool en[286];
  void Anotar(int32_t r) {
    if (!en[r]) {
      en[r] = true;
      fila[n++] = static_cast<int16_t>(r);
    }
  }
};
FilasTocadas tocadas{};

// The S/R effect of flow f on arc e: its coefficients -1 (MG5), +1 (MG6) and ALAMBD (MG3).
inline void EfectoSR(ProblemaLP& P, int32_t e, double f) {
  if (P.MG5(e) != 0) {
    P.SMWORK(P.MG5(e)) += f;
    tocadas.Anotar(P.MG5(e));
  }
  if (P.MG6(e) != 0) {
    P.SMWORK(P.MG6(e)) -= f;
    tocadas.Anotar(P.MG6(e));
  }
  if (P.MG3(e) != 0) {
    P.SMWORK(P.MG3(e)) -= f * static_cast<double>(P.ALAMBD(P.MG4(e)));
    tocadas.Anotar(P.MG3(e));
  }
}

// Applies the inverse of block b's forest to the vertex vector held in WSOM from `desp`+1 (0 for
// the block's local numbering, JNDMUM(b-1) for the global one): children come before their
// parents, so one pass in position order carries each vertex's total up its tree. Each flow f
// is added to ABARS (assigned when `asignar`) and, with `conSR`, its S/R effect to SMWORK.
inline void RecorrerArbol(ProblemaLP& P, int32_t b, int32_t desp, bool asignar, bool conSR) {
  const int32_t jnc = P.JNC(b);
  const int32_t ultimo = P.JNDMUM(b);
  for (int32_t p = P.JNDMUM(b - 1) + 1; p <= ultimo; ++p) {
    int32_t e = P.MUM(p);
    double f;
    if (p <= jnc) {
      if (e > 0) {
        f = P.WSOM(desp + P.MG2(e));
        P.WSOM(desp + P.MG1(e)) += f;
      } else {
        e = -e;
        const double w1 = P.WSOM(desp + P.MG1(e));
        f = -w1;
        P.WSOM(desp + P.MG2(e)) += w1;
      }
    } else {
      const int32_t m = P.MG1(e);
      f = m < 0 ? -P.WSOM(desp - m) : P.WSOM(desp + m);
    }
    if (asignar) {
      P.ABARS(p) = f;
    } else {
      P.ABARS(p) += f;
    }
    if (conSR && f != 0.0) EfectoSR(P, e, f);
  }
}

}  // namespace

void OrdenarABART() { std::sort(soporteABART.pos, soporteABART.pos + soporteABART.n); }

void CBARST(int32_t modo) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  const double ETA = C.ETA;
  const bool esGrupo = (modo == 0 && C.GROU_CAND > 0);

  VaciarABART();
  for (int32_t q = 0; q < tocadas.n; ++q) tocadas.en[tocadas.fila[q]] = false;
  tocadas.n = 0;
  if (modo == 0) {
    for (int32_t t = 1; t <= NT; ++t) P.SMWORK(t) = 0.0;
    // The marks of the previous column are cleared for a group candidate too: their ABARS are
    // zero once cleaned, and an unmarked block must hold zero ABARS.
    for (int32_t b = 1; b <= C.NBLOC; ++b) {
      if (P.IBLTOU(b) == 0) continue;
      for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) {
        P.ABARS(v) = 0.0;
        P.WSOM(v) = 0.0;
      }
      P.IBLTOU(b) = 0;
    }
  }

  if (esGrupo) {
    P.SMWORK(C.CAN) = 1.0;
    tocadas.Anotar(C.CAN);
  } else {
    const int32_t a = C.CAN;
    const int32_t b = C.BLOC;
    const int32_t n = P.JNDMUM(b) - P.JNDMUM(b - 1);
    if (P.MG2(a) != 0) {
      P.WSOM(P.MG1(a)) -= 1.0;
      P.WSOM(P.MG2(a)) += 1.0;
    } else if (P.MG1(a) < 0) {
      P.WSOM(-P.MG1(a)) -= 1.0;
    } else {
      P.WSOM(P.MG1(a)) += 1.0;
    }
    RecorrerArbol(P, b, 0, true, true);
    for (int32_t v = 1; v <= n; ++v) P.WSOM(v) = 0.0;

    const int32_t a0 = P.JN(b - 1);
    const int32_t limite = C.JBASNB - 1;
    for (int32_t k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
      const int32_t e = a0 + P.ICSUP(k);
      if (e == a) {
        P.SMWORK(P.ILSUP(k)) += P.COSUP(k);
        tocadas.Anotar(P.ILSUP(k));
      } else {
        const int32_t j = P.JBAS(e);
        if (j < limite && j > -limite) {
          P.SMWORK(P.ILSUP(k)) -= P.COSUP(k) * P.ABARS(j);
          tocadas.Anotar(P.ILSUP(k));
        }
      }
    }
    if (P.MG5(a) != 0) {
      P.SMWORK(P.MG5(a)) -= 1.0;
      tocadas.Anotar(P.MG5(a));
    }
    if (P.MG6(a) != 0) {
      P.SMWORK(P.MG6(a)) += 1.0;
      tocadas.Anotar(P.MG6(a));
    }
    if (P.MG3(a) != 0) {
      P.SMWORK(P.MG3(a)) += P.ALAMBD(P.MG4(a));
      tocadas.Anotar(P.MG3(a));
    }
  }

  // W'^-1 x SMWORK, column by column in increasing order as every sum must be formed.
  std::sort(tocadas.fila, tocadas.fila + tocadas.n);
  for (int32_t q = 0; q < tocadas.n; ++q) {
    const int32_t j = tocadas.fila[q];
    const double s = P.SMWORK(j);
    if (s == 0.0) continue;
    for (int32_t k = P.IPTDP(j - 1) + 1; k <= P.IPTDP(j); ++k) {
      const int32_t i = P.IDL(k);
      AnotarABART(i);
      P.ABART(i) += P.DPRIM(k) * s;
    }
  }
  OrdenarABART();
  const SoporteABART& S = soporteABART;
  double mayor = 0.0;
  for (int32_t q = 0; q < S.n; ++q) mayor = Mayor(mayor, std::fabs(P.ABART(S.pos[q])));
  const double umbral = mayor * ETA;
  for (int32_t q = 0; q < S.n; ++q) {
    if (std::fabs(P.ABART(S.pos[q])) < umbral) P.ABART(S.pos[q]) = 0.0;
  }
  if (modo == 1) return;

  // Tree correction: the S/R-basic arcs carry flow through their blocks' forests.
  for (int32_t q = 0; q < S.n; ++q) {
    const int32_t i = S.pos[q];
    const int32_t e = P.II(i);
    if (e <= 0) continue;
    const double x = P.ABART(i);
    if (!(std::fabs(x) >= ETA)) continue;
    const int32_t bl = P.JNDGR(i);
    const int32_t d = P.JNDMUM(bl - 1);
    if (P.MG2(e) != 0) {
      P.WSOM(d + P.MG1(e)) += x;
      P.WSOM(d + P.MG2(e)) -= x;
    } else if (P.MG1(e) < 0) {
      P.WSOM(d - P.MG1(e)) += x;
    } else {
      P.WSOM(d + P.MG1(e)) -= x;
    }
    P.IBLTOU(bl) = 1;
  }
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    if (P.IBLTOU(b) != 0) RecorrerArbol(P, b, P.JNDMUM(b - 1), false, false);
  }
  if (!esGrupo) P.IBLTOU(C.BLOC) = 1;

  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    if (P.IBLTOU(b) == 0) continue;
    double m = 0.0;
    for (int32_t p = P.JNDMUM(b - 1) + 1; p <= P.JNDMUM(b); ++p) m = Mayor(m, std::fabs(P.ABARS(p)));
    const double u = m * ETA;
    for (int32_t p = P.JNDMUM(b - 1) + 1; p <= P.JNDMUM(b); ++p) {
      if (std::fabs(P.ABARS(p)) < u) P.ABARS(p) = 0.0;
    }
  }
  if (C.ITRACE == 1) TrazaCBARST();
}

}  // namespace vorda
