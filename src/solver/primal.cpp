// The bounded primal simplex driver (PRIMAL) and the recomputation of the basic values after a
// reinversion (RINIT).
#include <cmath>
#include <string>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// Fewer iterations than this between two overflows of the inverse end the solve.
constexpr int32_t kIteracionesEntreDesbordes = 10;

inline double Acotar(double x, double u) {
  if (x < 0.0) return 0.0;
  if (x > u) return u;
  return x;
}

}  // namespace

void NumerarArbol(int32_t b) {
  ProblemaLP& P = problemaLP;
  for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) {
    const int32_t m = P.MUM(v);
    P.JBAS(m < 0 ? -m : m) = static_cast<int16_t>(v);
  }
}

namespace {

// The S/R share of a basic tree value x on arc a.
inline void ParteSR(ProblemaLP& P, int32_t a, double x) {
  if (P.MG5(a) != 0) P.SMWORK(P.MG5(a)) += x;
  if (P.MG6(a) != 0) P.SMWORK(P.MG6(a)) -= x;
  if (P.MG3(a) != 0) P.SMWORK(P.MG3(a)) -= static_cast<double>(P.ALAMBD(P.MG4(a))) * x;
}

// Forest values of block b from the vertex balances w (local numbering), in tree order; with
// `corregir` the values found are added to XH, else they replace it.
void ValoresArbol(ProblemaLP& P, int32_t b, double* w, bool corregir) {
  for (int32_t p = P.JNDMUM(b - 1) + 1; p <= P.JNC(b); ++p) {
    const int32_t m = P.MUM(p);
    double x;
    if (m < 0) {
      const int32_t a = -m;
      x = -w[P.MG1(a)];
      w[P.MG2(a)] += w[P.MG1(a)];
    } else {
      x = w[P.MG2(m)];
      w[P.MG1(m)] += w[P.MG2(m)];
    }
    P.XH(p) = corregir ? P.XH(p) + x : x;
  }
  for (int32_t p = P.JNC(b) + 1; p <= P.JNDMUM(b); ++p) {
    const int32_t a = P.MUM(p);
    const int32_t v = P.MG1(a);
    const double x = v < 0 ? -w[-v] : w[v];
    P.XH(p) = corregir ? P.XH(p) + x : x;
  }
}

}  // namespace

void RINIT() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  if (C.IMP >= 1) textio::EscribirRegistro(C.NUIMP, "   ***** SP RINIT");
  C.ZED = 0.0;
  for (int32_t t = 1; t <= NT; ++t) {
    P.SMWORK(t) = P.CONS(t);
    P.XGROU(t) = 0.0;
  }
  const int32_t nV = P.JNDMUM(C.NBLOC);
  for (int32_t v = 1; v <= nV; ++v) P.XH(v) = 0.0;
  for (int32_t t = 1; t <= NT; ++t) {
    for (int32_t g = P.IPTGT(t - 1) + 1; g <= P.JBGR(t); ++g) {
      P.SMWORK(t) -= P.PMGROU(g);
      C.ZED += static_cast<double>(P.PMGROU(g)) * P.CGROU(g);
    }
  }
  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) >= 0) continue;
    const int32_t t = -P.II(i);
    const int32_t k = P.JBGR(t);
    P.SMWORK(t) += P.PMGROU(k);
    C.ZED -= static_cast<double>(P.CGROU(k)) * P.PMGROU(k);
  }

  const int32_t jbasnb = C.JBASNB;
  double w[510];
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t d = P.JNDMUM(b - 1);
    const int32_t n = P.JNDMUM(b) - d;
    for (int32_t v = 1; v <= n; ++v) w[v] = P.PCUM(d + v);
    for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
      if (P.JBAS(a) != jbasnb) continue;
      const double u = P.BSUP(P.MG4(a));
      if (P.MG3(a) != 0) P.SMWORK(P.MG3(a)) -= static_cast<double>(P.ALAMBD(P.MG4(a))) * u;
      if (P.MG5(a) != 0) P.SMWORK(P.MG5(a)) += u;
      if (P.MG6(a) != 0) P.SMWORK(P.MG6(a)) -= u;
      if (P.MG2(a) != 0) {
        w[P.MG2(a)] -= u;
        w[P.MG1(a)] += u;
      } else if (P.MG1(a) > 0) {
        w[P.MG1(a)] -= u;
      } else {
        w[-P.MG1(a)] += u;
      }
      C.ZED += static_cast<double>(P.CCOUT(P.MG4(a))) * u;
    }
    ValoresArbol(P, b, w, false);
    for (int32_t p = d + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t m = P.MUM(p);
      ParteSR(P, m < 0 ? -m : m, P.XH(p));
    }
    const int32_t a0 = P.JN(b - 1);
    for (int32_t k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
      const int32_t a = a0 + P.ICSUP(k);
      const int32_t j = P.JBAS(a);
      if (j == jbasnb) {
        P.SMWORK(P.ILSUP(k)) -= static_cast<double>(P.BSUP(P.MG4(a))) * P.COSUP(k);
      } else if (j < jbasnb - 1 && j > -(jbasnb - 1)) {
        P.SMWORK(P.ILSUP(k)) -= static_cast<double>(P.COSUP(k)) * P.XH(j);
      }
    }
  }

  for (int32_t t = 1; t <= NT; ++t) {
    const double s = P.SMWORK(t);
    if (s == 0.0) continue;
    for (int32_t k = P.IPTDP(t - 1) + 1; k <= P.IPTDP(t); ++k) P.XGROU(P.IDL(k)) += P.DPRIM(k) * s;
  }
  for (int32_t i = 1; i <= NT; ++i) {
    const int32_t v = P.II(i);
    double u;
    double c;
    if (v < 0) {
      const int32_t k = P.JBGR(-v);
      u = P.PMGROU(k);
      c = P.CGROU(k);
    } else {
      u = P.BSUP(P.MG4(v));
      c = P.CCOUT(P.MG4(v));
    }
    P.XGROU(i) = Acotar(P.XGROU(i), u);
    C.ZED += P.XGROU(i) * c;
  }

  // The arcs held in S/R positions carry flow through their blocks' forests.
  double wg[510];
  for (int32_t v = 1; v <= nV; ++v) wg[v] = 0.0;
  for (int32_t i = 1; i <= NT; ++i) {
    const int32_t a = P.II(i);
    if (a <= 0) continue;
    const double x = P.XGROU(i);
    if (!(std::fabs(x) >= C.ETA)) continue;
    const int32_t d = P.JNDMUM(P.JNDGR(i) - 1);
    if (P.MG2(a) != 0) {
      wg[d + P.MG1(a)] += x;
      wg[d + P.MG2(a)] -= x;
    } else if (P.MG1(a) > 0) {
      wg[d + P.MG1(a)] -= x;
    } else {
      wg[d - P.MG1(a)] += x;
    }
  }
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t d = P.JNDMUM(b - 1);
    ValoresArbol(P, b, wg + d, true);
    for (int32_t p = d + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t m = P.MUM(p);
      const int32_t a = m < 0 ? -m : m;
      P.XH(p) = Acotar(P.XH(p), P.BSUP(P.MG4(a)));
      C.ZED += P.XH(p) * P.CCOUT(P.MG4(a));
    }
  }
  if (C.ITRACE == 1) TrazaRINIT();
}

void PRIMAL() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  if (C.IMP >= 1) BannerPRIMAL();
  const int32_t nivel = estadoOrimal.EstadoOrimal;
  C.ETA = nivel == 4 ? 1e-10 : (nivel == 5 ? 1e-11 : 1e-9);
  if (nivel != 0) {
    static const textio::Formato fEps("(1X,'eps:',D12.1)");
    static const textio::Formato fEta("(1X,'eta:',D12.1)");
    textio::EscribirFormato(17, fEps, C.EPS);
    textio::EscribirFormato(17, fEta, C.ETA);
  }
  if (C.NPERIO <= 500) {
    C.NPERIO = 500;
  } else if (C.NPERIO > 900) {
    C.NPERIO = 900;
  }
  C.NAPPEL += 1;
  C.ITPRIM = 0;
  C.B = 1;
  int32_t visitas = 0;
  C.ITRACE = (C.IMP % 2 == 1 && C.IMP >= 3 && C.IT >= C.IMP - 3) ? 1 : 0;
  const int32_t cuota = P.JN(C.NBLOC) > 3000 ? 300 : 200;
  if (C.IMP >= 2) ETRACE();
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    if (P.INDSP(b - 1) < P.INDSP(b)) NumerarArbol(b);
  }
  for (int32_t s = 1; s <= C.NSBLOC; ++s) P.NITSB(s) = cuota + 1;
  EnsuciarTodos();
  // The transformed column is kept sparse from here on: start it from zero, whatever the
  // arrays held before this solve.
  for (int32_t t = 1; t <= C.NT; ++t) P.ABART(t) = 0.0;
  soporteABART.n = 0;
  for (bool& e : soporteABART.en) e = false;

  // No rule against cycling is part of the method; a generous bound ends a solve that would
  // not finish, as an invalid basis the caller may retry.
  const int64_t limiteIteraciones = 50LL * (static_cast<int64_t>(C.NT) + C.NBGT + C.NBGH);
  int32_t ISOM = -1;
  int32_t IRER = 0;
  int32_t IQUNU = 0;
  int32_t NAB = 0;
  int32_t IMR = 0;
  int32_t JBR = 0;
  int32_t fallos = 0;
  inversaDesbordada = false;
  // Iteration of the driver call at the last overflow of the inverse (none yet).
  int32_t ultimoDesborde = -1;

  for (;;) {
    // Reinversion.
    if (Abandonado()) return;
    PIVOT(ISOM);
    if (Abandonado()) return;
    IRER = 999;
    if (ContadorVerificacion == C.NAPPEL) RINIT();

    bool reinvertir = false;
    while (!reinvertir) {
      if (Abandonado()) return;
      if (IRER != 0) {
        QUNUUG();
        QUNUU(P.K0P, true);
      } else if (visitas == 0 || IQUNU == 0) {
        QUNUU(P.K0P, true);
      }
      if (Abandonado()) return;
      if ((C.IMP >= 2 && C.IT >= C.IMP - 2) || C.NAPPEL != ContadorVerificacion) {
        ContadorVerificacion = C.NAPPEL;
        CHECK();
        VERUUG();
      }
      int32_t IPIVOT = 0;
      RECHIS(IPIVOT);
      if (IPIVOT != 0) {
        ++fallos;
        if (fallos <= 100) {
          reinvertir = true;
          continue;
        }
        // Free form gives the record its one leading blank.
        textio::EscribirLibre(6, "****** WARNING :  PRECISION  ******");
        textio::EscribirLibre(0, "****** WARNING :  PRECISION  ******");
        estadoOrimal.EstadoOrimal += 1;
        fallos = 0;
        if (Abandonado()) return;
      } else {
        fallos = 0;
      }
      if (C.IMP >= 2) LineaIteracion(IRER, ISOM);

      if (C.CAN != 0) {
        if (C.ITPRIM >= limiteIteraciones) {
          static const textio::Formato f("('   SP PRIMAL : LIMITE DE',I10,' ITERATIONS ATTEINTE')");
          std::string s;
          textio::ComponerFormato(s, f, C.ITPRIM);
          ErrorGrave(s);
          MarcarBaseInvalida();
          return;
        }
        C.IT += 1;
        ++visitas;
        C.ITPRIM += 1;
        P.NITB(C.B) += 1;
        C.ITRACE = (C.IMP % 2 == 1 && C.IMP >= 3 && C.IT >= C.IMP - 2) ? 1 : 0;
        CBARST(0);
        RECHIR(NAB, IMR, JBR, IRER);
        if (C.IR != 0) {
          CALCUU(IRER, IQUNU);
          CHGTBA(NAB, ISOM);
          if (Abandonado()) return;
          if (JBR != 0) P.JBAS(JBR) = static_cast<int16_t>(IMR);
          C.NECHAN += 1;
          if (C.IRBLC != 0) {
            const int32_t b = C.IRBLC;
            const int32_t n = P.JNDMUM(b) - P.JNDMUM(b - 1);
            for (int32_t v = 1; v <= n; ++v) {
              P.ABARS(v) = 0.0;
              P.WSOM(v) = 0.0;
            }
            if (P.INDSP(b - 1) < P.INDSP(b)) NumerarArbol(b);
            ArbolCambiado(b);
          }
          if (inversaDesbordada) {
            // The basis is exchanged; its inverse is rebuilt packed. Overflowing again within a
            // few iterations means the inverse of these bases does not fit.
            inversaDesbordada = false;
            if (ultimoDesborde >= 0 && C.ITPRIM - ultimoDesborde <= kIteracionesEntreDesbordes) {
              MarcarBaseInvalida();
              return;
            }
            ultimoDesborde = C.ITPRIM;
            reinvertir = true;
            continue;
          }
        }
        if (C.ITPRIM % C.NPERIO == 0) {
          reinvertir = true;
          continue;
        }
        if (C.NSBLOC == 1 || visitas < cuota) continue;
      }

      // Choice of the next sur-block.
      P.NITSB(C.B) = visitas;
      if (visitas != 0) {
        for (int32_t s = 1; s <= C.NSBLOC; ++s) P.NITSB(s) += 1;
        visitas = 0;
      }
      int32_t siguiente = 0;
      int32_t mayor = 0;
      for (int32_t s = 1; s <= C.NSBLOC; ++s) {
        if (s == C.B) continue;
        if (P.NITSB(s) > mayor) {
          mayor = P.NITSB(s);
          siguiente = s;
        }
      }
      if (siguiente == 0) {
        if (C.IMP >= 1) LineaIteracion(IRER, ISOM);
        return;
      }
      C.B = siguiente;
      EnsuciarTodos();  // the vertex duals are held for the current sur-block only
    }
  }
}

}  // namespace vorda
