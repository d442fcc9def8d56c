// Results of a solve (CALRES): values and statuses of every column, the report of the active
// artificial columns and the result flag, the two costs, and the results back in the caller's
// numbering.
#include <cmath>
#include <string>

#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"

namespace vorda {

using textio::Formato;

// The passes build on one another: nonbasic values are written first, basic values then replace
// them, and only then are artificial columns judged and real ones moved down to the caller's
// numbers. A pass moved out of this order would read values not yet set or already renumbered.
void CALRES() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  const int32_t jbasnb = C.JBASNB;
  // The artificial columns are told by their values, compared in 32-bit arithmetic.
  const float bva = static_cast<float>(C.BVA);
  const float cva = static_cast<float>(C.CVA);
  std::string s;

  // JBAS holds -jbasnb for an arc at zero and +jbasnb for one at its bound, the sign RECHIR turns
  // on a bound flip; another code, such as the JBASNB - 1 it gives an entering arc, means basic. A
  // basic arc gets just its status here and its value from XGROU or XH below.
  for (int32_t j = 1; j <= C.NBGH; ++j) {
    const int32_t e = P.JBAS(j);
    if (e == -jbasnb) {
      P.IETARP(j) = -8;
      P.XRP(j) = 0.0f;
    } else if (e == jbasnb) {
      P.IETARP(j) = 8;
      P.XRP(j) = P.BSUP(P.MG4(j));
    } else {
      P.IETARP(j) = 0;
    }
  }
  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) > 0) P.XRP(P.II(i)) = static_cast<float>(P.XGROU(i));
  }
  for (int32_t v = 1; v <= C.NBLIQP; ++v) {
    const int32_t m = P.MUM(v);
    P.XRP(m < 0 ? -m : m) = static_cast<float>(P.XH(v));
  }
  // JBGR splits the row's groups: those up to and including it are full, those after it are zero.
  // With groups 4 to 7 and JBGR = 5, groups 4 and 5 take PMGROU and 6 and 7 take 0; if the key is
  // basic, the loop over II further down then replaces the value of group 5.
  for (int32_t t = 1; t <= NT; ++t) {
    for (int32_t g = P.IPTGT(t - 1) + 1; g <= P.JBGR(t); ++g) {
      P.IETAS0(g) = 8;
      P.XS0(g) = P.PMGROU(g);
    }
    for (int32_t g = P.JBGR(t) + 1; g <= P.IPTGT(t); ++g) {
      P.IETAS0(g) = -8;
      P.XS0(g) = 0.0f;
    }
  }
  // The value of a basic key group in 64 bits: near the artificial bound 9998999 a 32-bit value
  // cannot tell a shortfall of less than 0.5 from none.
  double claveBasica[286];
  bool esBasica[286];
  // claveBasica is filled only for rows whose key group is basic, so this flag must be tested
  // before reading it. Both arrays are indexed from 1, which limits NT to 285.
  for (int32_t t = 1; t <= NT; ++t) esBasica[t] = false;
  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) < 0) {
      const int32_t t = -P.II(i);
      const int32_t k = P.JBGR(t);
      P.XS0(k) = static_cast<float>(P.XGROU(i));
      P.IETAS0(k) = 0;
      esBasica[t] = true;
      claveBasica[t] = P.XGROU(i);
    }
  }

  P.CVE = 0.0;
  P.CVC = 0.0;
  const bool compactar = C.IECPEN == 0;
  int32_t reales = 0;
  for (int32_t t = 1; t <= NT; ++t) {
    for (int32_t k = P.IPTGT(t - 1) + 1; k <= P.IPTGT(t); ++k) {
      const float cg = P.CGROU(k);
      // The cost is compared in magnitude because artificial groups occur with either sign: a
      // negative cost marks one that must sit at its bound, a positive cost one that must be zero.
      const bool artificial = std::fabs(P.PMGROU(k) - bva) <= 0.001f && std::fabs(cva - std::fabs(cg)) <= 0.001f;
      if (artificial) {
        // Artificial columns keep their state under separate codes: 0 becomes 1, 8 becomes 9 and
        // -8 becomes -9.
        P.IETAS0(k) = P.IETAS0(k) == 0 ? 1 : (P.IETAS0(k) > 0 ? 9 : -9);
        P.CVE += static_cast<double>(cg * P.XS0(k));
        // With a bound of 9998999 and a basic value of 9998998.7, the 32-bit XS0 rounds to the
        // bound and shows no gap, while the 64-bit value shows 0.3 and is reported.
        const double x = (esBasica[t] && k == P.JBGR(t)) ? claveBasica[t] : static_cast<double>(P.XS0(k));
        if (cg < 0.0f && std::fabs(x - static_cast<double>(P.PMGROU(k))) > 0.001) {
          static const Formato f1(
              "(' ******** VA.ECART DE S/Q N[',I7,' EGALE A',F14.2,' DIFF. DE SA BORNE =',F14.2)");
          textio::ComponerFormato(s, f1, k, x, P.PMGROU(k));
          textio::EscribirRegistro(C.NUERR, s);
          static const Formato f2("('        ===> CONTRAINTE DE S,R NUMERO',I7,' NON VERIFIEE ]]')");
          textio::ComponerFormato(s, f2, t);
          textio::EscribirRegistro(C.NUERR, s);
          P.BER = 1;
        } else if (cg > 0.0f && P.XS0(k) > 0.001f) {
          static const Formato f1("(' ******** VA.ECART DE S/Q N[',I7,' NON NULLE =',F14.2)");
          textio::ComponerFormato(s, f1, k, P.XS0(k));
          textio::EscribirRegistro(C.NUERR, s);
          static const Formato f2("('        ===> CONTRAINTE DE S,R NUMERO',I7,' NON VERIFIEE ]]')");
          textio::ComponerFormato(s, f2, t);
          textio::EscribirRegistro(C.NUERR, s);
          P.BER = 1;
        }
      } else {
        ++reales;
        P.CVC += static_cast<double>(cg * P.XS0(k));
        // Compaction works in place: reales never runs ahead of k, so no unread entry is
        // overwritten. If group 2 of 3 is artificial, group 3 moves to place 2. When IECPEN is not
        // 0, the arrays keep the solver's numbering.
        if (compactar) {
          P.XS0(reales) = P.XS0(k);
          P.IETAS0(reales) = P.IETAS0(k);
        }
      }
    }
  }
  const int32_t gruposReales = reales;

  reales = 0;
  for (int32_t sb = 1; sb <= C.NSBLOC; ++sb) {
    for (int32_t b = P.LN(sb - 1) + 1; b <= P.LN(sb); ++b) {
      // The nested ranges give the message its surbloc and bloc numbers, and they must visit the
      // columns in ascending order for the in-place compaction to hold.
      for (int32_t j = P.JN(b - 1) + 1; j <= P.JN(b); ++j) {
        const int32_t tipo = P.MG4(j);
        const float cc = P.CCOUT(tipo);
        const bool artificial = std::fabs(P.BSUP(tipo) - bva) <= 0.001f && std::fabs(cc - cva) <= 0.001f;
        if (artificial) {
          P.IETARP(j) = P.IETARP(j) == 0 ? 1 : (P.IETARP(j) > 0 ? 9 : -9);
          if (P.XRP(j) > 0.001f) {
            static const Formato f1("(' ******** VA.ECART DE R/P N[',I7,' NON NULLE =',F14.2)");
            textio::ComponerFormato(s, f1, j, P.XRP(j));
            textio::EscribirRegistro(C.NUERR, s);
            static const Formato f2(
                "('       ===> SURBLOC :',I4,'  BLOC :',I5,'  CONTRAINTE :',I6,' DU BLOC NON VERIFIEE ]]')");
            const int32_t m = P.MG1(j);
            textio::ComponerFormato(s, f2, sb, b, m < 0 ? -m : m);
            textio::EscribirRegistro(C.NUERR, s);
            P.CVE += static_cast<double>(P.XRP(j) * cc);
            P.BER = 1;
          }
        } else {
          ++reales;
          P.CVC += static_cast<double>(cc * P.XRP(j));
          if (compactar) {
            P.XRP(reales) = P.XRP(j);
            P.IETARP(reales) = P.IETARP(j);
          }
        }
      }
    }
  }

  // A caller's column taken for an artificial one shifts every later result: they cannot be used.
  if (gruposReales != C.NBGTPR) {
    ErrorGrave(" SP CALRES : LE NB DE COL. DE S N'EST PAS CELUI PREVU");
    MarcarBaseInvalida();
  } else if (reales != C.NBGHPR) {
    ErrorGrave(" SP CALRES : LE NB DE COL. DE R N'EST PAS CELUI PREVU");
    MarcarBaseInvalida();
  }
}

}  // namespace vorda
