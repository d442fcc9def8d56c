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
  double* w = &P.WSOM(1) - 1 + desp;
  double* abars = &P.ABARS(1) - 1;
  const int16_t* mg1 = &P.MG1(1) - 1;
  const int16_t* mg2 = &P.MG2(1) - 1;
  const int32_t* mum = &P.MUM(1) - 1;
  // Tree part: the arc carries its child's total to its parent, with the sign of its direction
  // (the child is MG2 for an arc stored positive, MG1 for one stored negative); the choice is
  // made by selection, which the signs of the stored arcs leave unpredictable for a branch.
  const int32_t finArbol = jnc < ultimo ? jnc : ultimo;
  for (int32_t p = P.JNDMUM(b - 1) + 1; p <= finArbol; ++p) {
    const int32_t m = mum[p];
    const bool positivo = m > 0;
    const int32_t e = positivo ? m : -m;
    const int32_t hijo = positivo ? mg2[e] : mg1[e];
    const int32_t padre = positivo ? mg1[e] : mg2[e];
    const double x = w[hijo];
    w[padre] += x;
    const double f = positivo ? x : -x;
    if (asignar) {
      abars[p] = f;
    } else {
      abars[p] += f;
    }
    if (conSR && f != 0.0) EfectoSR(P, e, f);
  }
  for (int32_t p = (jnc > P.JNDMUM(b - 1) ? jnc : P.JNDMUM(b - 1)) + 1; p <= ultimo; ++p) {
    const int32_t e = mum[p];
    const int32_t m = mg1[e];
    const double f = m < 0 ? -w[-m] : w[m];
    if (asignar) {
      abars[p] = f;
    } else {
      abars[p] += f;
    }
    if (conSR && f != 0.0) EfectoSR(P, e, f);
  }
}

// Largest |x[p]| for p0 <= p <= p1, 0 if none. Four running maxima break the chain of
// dependent comparisons; the maximum of a set of magnitudes does not depend on the order in
// which they are compared (a NaN is passed over in every order), so the value is the one the
// plain left-to-right pass gives.
inline double MayorAbsoluto(const double* x, int32_t p0, int32_t p1) {
  double m0 = 0.0;
  double m1 = 0.0;
  double m2 = 0.0;
  double m3 = 0.0;
  int32_t p = p0;
  for (; p + 3 <= p1; p += 4) {
    m0 = Mayor(m0, std::fabs(x[p]));
    m1 = Mayor(m1, std::fabs(x[p + 1]));
    m2 = Mayor(m2, std::fabs(x[p + 2]));
    m3 = Mayor(m3, std::fabs(x[p + 3]));
  }
  for (; p <= p1; ++p) m0 = Mayor(m0, std::fabs(x[p]));
  return Mayor(Mayor(m0, m1), Mayor(m2, m3));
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
    double* x = &P.ABARS(1) - 1;
    const int32_t p0 = P.JNDMUM(b - 1) + 1;
    const int32_t p1 = P.JNDMUM(b);
    const double u = MayorAbsoluto(x, p0, p1) * ETA;
    int32_t p = p0;
#if defined(__SSE2__)
    // Two positions at a time: an entry below u in magnitude becomes zero, any other (a NaN
    // included) stays as it is.
    const __m128d uu = _mm_set1_pd(u);
    const __m128d signo = _mm_set1_pd(-0.0);
    for (; p + 1 <= p1; p += 2) {
      const __m128d v = _mm_loadu_pd(x + p);
      const __m128d chico = _mm_cmplt_pd(_mm_andnot_pd(signo, v), uu);
      _mm_storeu_pd(x + p, _mm_andnot_pd(chico, v));
    }
#endif
    for (; p <= p1; ++p) {
      const double v = x[p];
      x[p] = std::fabs(v) < u ? 0.0 : v;
    }
  }
  if (C.ITRACE == 1) TrazaCBARST();
}

}  // namespace vorda
