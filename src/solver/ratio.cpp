// The ratio test of one iteration (RECHIR), with the piecewise-linear cost of the S/R rows: a
// row's key group that would leave may hand the key to its neighbour, and an entering group that
// reaches its bound may pass the entry on to the next group of its row.
#include <cmath>

#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// Upper bound of an arc by its type; a type of 0 has none.
inline bool CotaArco(const ProblemaLP& P, int32_t arco, double& u) {
  const int32_t tipo = P.MG4(arco);
  if (tipo == 0) return false;
  u = P.BSUP(tipo);
  return true;
}

// Ratio of one basic value x with column entry a and bound u (when `conCota`) for the entering
// direction `sens`; false when the entry does not limit the step.
inline bool Razon(int32_t sens, double a, double x, bool conCota, double u, double ETA, double& r) {
  if (sens == 1) {
    if (a > ETA) {
      r = x / a;
      return true;
    }
    if (a <= -ETA && conCota) {
      r = (u - x) / (-a);
      return true;
    }
  } else {
    if (a > ETA && conCota) {
      r = (u - x) / a;
      return true;
    }
    if (a <= -ETA) {
      r = -x / a;
      return true;
    }
  }
  return false;
}

}  // namespace

void RECHIR(int32_t& NAB, int32_t& IMR, int32_t& JBR, int32_t& IRER) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const double ETA = C.ETA;
  IRER = 0;
  JBR = 0;
  NAB = 0;

  for (;;) {
    double TETA0 = 0.0;
    for (;;) {
      const int32_t sens = C.SENS;
      double teta;
      if (C.GROU_CAND == 0) {
        double u;
        teta = CotaArco(P, C.CAN, u) ? u : 1.0e30;
      } else {
        teta = P.PMGROU(C.GROU_CAND);
      }
      C.IR = 0;
      C.IRBLC = 0;
      for (int32_t b = 1; b <= C.NBLOC; ++b) {
        if (P.IBLTOU(b) == 0) continue;
        const int32_t p1 = P.JNDMUM(b);
        auto Probar = [&](int32_t p) {
          const double a = P.ABARS(p);
          if (a < ETA && a > -ETA) return;
          const int32_t m = P.MUM(p);
          double u = 0.0;
          const bool conCota = CotaArco(P, m < 0 ? -m : m, u);
          double r;
          if (Razon(sens, a, P.XH(p), conCota, u, ETA, r) && r < teta) {
            teta = r;
            C.IR = p;
            C.IRBLC = b;
          }
        };
        int32_t p = P.JNDMUM(b - 1) + 1;
#if defined(__SSE2__)
        // Most entries of the column are negligible: a pair of them both below ETA in magnitude
        // (a NaN is not) is passed over at once; the others are tried in position order.
        const double* ab = &P.ABARS(1) - 1;
        const __m128d eta = _mm_set1_pd(ETA);
        const __m128d signo = _mm_set1_pd(-0.0);
        for (; p + 1 <= p1; p += 2) {
          const __m128d a = _mm_andnot_pd(signo, _mm_loadu_pd(ab + p));
          if (_mm_movemask_pd(_mm_cmplt_pd(a, eta)) == 3) continue;
          Probar(p);
          Probar(p + 1);
        }
#endif
        for (; p <= p1; ++p) Probar(p);
      }
      const SoporteABART& S = soporteABART;
      for (int32_t q = 0; q < S.n; ++q) {
        const int32_t i = S.pos[q];
        const double a = P.ABART(i);
        if (a < ETA && a > -ETA) continue;
        const int32_t v = P.II(i);
        double u = 0.0;
        bool conCota;
        if (v > 0) {
          conCota = CotaArco(P, v, u);
        } else {
          u = P.PMGROU(P.JBGR(-v));
          conCota = true;
        }
        double r;
        if (Razon(sens, a, P.XGROU(i), conCota, u, ETA, r) && r < teta) {
          teta = r;
          C.IR = i;
          C.IRBLC = 0;
        }
      }
      C.TETA = teta;
      C.ZED += sens * (teta - TETA0) * C.COUT_REL;

      // A leaving key group may instead hand the key to its neighbour while the entering
      // variable keeps improving; the test then goes on from the step reached.
      if (C.IR != 0 && C.IRBLC == 0 && P.II(C.IR) < 0) {
        const int32_t t = -P.II(C.IR);
        const int32_t k = P.JBGR(t);
        const double a = P.ABART(C.IR);
        const double r = sens * C.COUT_REL;
        const bool cae = (sens == 1 && a > ETA) || (sens == -1 && a <= -ETA);
        if (cae) {
          if (k > P.IPTGT(t - 1) + 1) {
            const double r2 = r + sens * (static_cast<double>(P.CGROU(k)) - P.CGROU(k - 1)) * a;
            if (r2 <= -ETA) {
              P.JBGR(t) = k - 1;
              P.XGROU(C.IR) += P.PMGROU(k - 1);
              C.COUT_REL = sens * r2;
              IRER += 1;
              TETA0 = teta;
              continue;
            }
          }
        } else if (k < P.IPTGT(t)) {
          const double r2 = r + sens * (static_cast<double>(P.CGROU(k)) - P.CGROU(k + 1)) * a;
          if (r2 <= -ETA) {
            P.JBGR(t) = k + 1;
            P.XGROU(C.IR) -= P.PMGROU(k);
            C.COUT_REL = sens * r2;
            IRER += 100;
            TETA0 = teta;
            continue;
          }
        }
      }
      break;
    }

    if (C.SENS == -1) C.TETA = -C.TETA;
    const double teta = C.TETA;
    if (std::fabs(teta) >= 1e-20) {
      for (int32_t b = 1; b <= C.NBLOC; ++b) {
        if (P.IBLTOU(b) == 0) continue;
        const int32_t p1 = P.JNDMUM(b);
        int32_t p = P.JNDMUM(b - 1) + 1;
#if defined(__SSE2__)
        // Two positions at a time, each with the same product and difference as one by one.
        double* xh = &P.XH(1) - 1;
        const double* ab = &P.ABARS(1) - 1;
        const __m128d t = _mm_set1_pd(teta);
        for (; p + 1 <= p1; p += 2) {
          _mm_storeu_pd(xh + p, _mm_sub_pd(_mm_loadu_pd(xh + p), _mm_mul_pd(t, _mm_loadu_pd(ab + p))));
        }
#endif
        for (; p <= p1; ++p) P.XH(p) -= teta * P.ABARS(p);
      }
      const SoporteABART& S = soporteABART;
      for (int32_t q = 0; q < S.n; ++q) P.XGROU(S.pos[q]) -= teta * P.ABART(S.pos[q]);
    }

    if (C.IR != 0) break;

    // Bound flip of the entering variable; a group passes the entry on while the next group
    // of its row still improves.
    if (C.GROU_CAND == 0) {
      P.JBAS(C.CAN) = static_cast<int16_t>(-P.JBAS(C.CAN));
      break;
    }
    const int32_t t = C.CAN;
    const int32_t g = C.GROU_CAND;
    if (C.SENS == 1) {
      P.JBGR(t) += 1;
      if (P.JBGR(t) < P.IPTGT(t)) {
        const double d2 = C.COUT_REL + P.CGROU(g + 1) - P.CGROU(g);
        if (d2 < -ETA) {
          C.GROU_CAND = g + 1;
          C.COUT_REL = d2;
          continue;
        }
      }
    } else {
      P.JBGR(t) -= 1;
      if (P.JBGR(t) > P.IPTGT(t - 1)) {
        const double d2 = C.COUT_REL - P.CGROU(g) + P.CGROU(g - 1);
        if (d2 > ETA) {
          C.GROU_CAND = g - 1;
          C.COUT_REL = d2;
          continue;
        }
      }
    }
    break;
  }

  if (C.IR != 0) {
    if (C.GROU_CAND == 0) P.JBAS(C.CAN) = static_cast<int16_t>(C.JBASNB - 1);
    C.ALPHA = 1.0 / (C.IRBLC == 0 ? P.ABART(C.IR) : P.ABARS(C.IR));
    const bool cae = C.SENS * C.ALPHA >= 0.0;
    if (C.IRBLC == 0 && P.II(C.IR) < 0) {
      if (cae) P.JBGR(-P.II(C.IR)) -= 1;
    } else {
      const int32_t m = C.IRBLC == 0 ? P.II(C.IR) : P.MUM(C.IR);
      JBR = m < 0 ? -m : m;
      IMR = cae ? -32000 : 32000;
    }
    const double alpha = C.ALPHA;
    const SoporteABART& S = soporteABART;
    for (int32_t q = 0; q < S.n; ++q) {
      const int32_t i = S.pos[q];
      const double a = P.ABART(i);
      if (std::fabs(a) >= ETA) {
        ++NAB;
        P.ABARC(NAB) = a * alpha;
        P.IABARC(NAB) = static_cast<int16_t>(i);
      }
    }
  }
  if (C.ITRACE == 1) TrazaRECHIR(NAB, JBR, IMR, IRER);
}

}  // namespace vorda
