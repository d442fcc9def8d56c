// Consistency checks of the basis representation: activities, bounds, forests and the inverse
// (CHECK), and the zero reduced cost of every basic arc (VERUUG). They report and never change
// the basis.
#include <cmath>
#include <string>

#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

using textio::Formato;

// Activity x of arc a in the S/R rows (SMWORK) and in its block's vertex rows (WSOM, global).
void SumarArco(ProblemaLP& P, int32_t a, int32_t d, double x) {
  // The signs are those of the arc's own column, as CBARST applies them to the entering arc.
  // EfectoSR has them reversed because it subtracts a flow's effect.
  if (P.MG3(a) != 0) P.SMWORK(P.MG3(a)) += static_cast<double>(P.ALAMBD(P.MG4(a))) * x;
  if (P.MG5(a) != 0) P.SMWORK(P.MG5(a)) -= x;
  if (P.MG6(a) != 0) P.SMWORK(P.MG6(a)) += x;
  // An arc with two ends takes x from MG1 and gives it to MG2. When MG2 is zero only one vertex is
  // touched and the sign of MG1 is the sign of the entry: MG1 = -4 with d = 20 and x = 10 takes 10
  // from WSOM(24).
  if (P.MG2(a) != 0) {
    P.WSOM(d + P.MG1(a)) -= x;
    P.WSOM(d + P.MG2(a)) += x;
  } else if (P.MG1(a) < 0) {
    P.WSOM(d - P.MG1(a)) -= x;
  } else {
    P.WSOM(d + P.MG1(a)) += x;
  }
}

void Imprimir(const std::string& s) { textio::EscribirRegistro(controlOrimal.NUIMP, s); }

}  // namespace

// Rebuilds the row totals and the cost from the stored activities, compares them with PCUM, CONS
// and ZED, then tests the forests and the inverse. Findings are printed as they appear and
// ErrorGrave is called once, at the end. SMWORK, WSOM, ABART, ABARS and IMARQ are scratch here, so
// a column left by CBARST does not survive the call.
void CHECK() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  const int32_t NUIMP = C.NUIMP;
  const int32_t jbasnb = C.JBASNB;
  std::string s;
  bool error = false;
  if (C.ITRACE == 1) textio::EscribirRegistro(NUIMP, " ***** SP CHECK :");
  // 32767 is the largest int16_t, the type to which the JBAS codes are narrowed below. The other
  // checks still run after this failure.
  if (C.NDIM > 32767) {
    textio::EscribirRegistro(NUIMP, " **** NDIM DOIT ETRE INFERIEUR A 32767");
    error = true;
  }
  const int32_t nV = P.JNDMUM(C.NBLOC);
  for (int32_t t = 1; t <= NT; ++t) P.SMWORK(t) = 0.0;
  for (int32_t v = 1; v <= nV; ++v) P.WSOM(v) = 0.0;
  double Z = 0.0;

  for (int32_t i = 1; i <= NT; ++i) {
    // Every group up to and including JBGR(i) is first counted at its full PMGROU. A basic key
    // group is corrected further down.
    for (int32_t g = P.IPTGT(i - 1) + 1; g <= P.JBGR(i); ++g) {
      P.SMWORK(i) += P.PMGROU(g);
      Z += static_cast<double>(P.CGROU(g)) * P.PMGROU(g);
    }
    const int32_t v = P.II(i);
    const double x = P.XGROU(i);
    if (v < 0) {
      const int32_t t = -v;
      const int32_t key = P.JBGR(t);
      const double u = P.PMGROU(key);
      // The bounds have a slack of 1e-6 on each side. A value outside them is printed but does not
      // set `error`; the other two bound tests work the same way.
      if (x < -1e-6 || x > u + 1e-6) {
        static const Formato f(
            "(' HEURE=',I4,'  II=',I6,' ;  XGROU=',G15.9,'N''EST PAS ENTRE SES BORNES 0. ET ',G12.5)");
        textio::ComponerFormato(s, f, i, v, x, u);
        Imprimir(s);
      }
      // The key group is already in the row at its full size u, so only the difference is added:
      // with u = 100 and x = 30, 100 - 70 leaves 30.
      P.SMWORK(t) += x - u;
      Z += static_cast<double>(P.CGROU(key)) * (x - u);
    } else {
      const double u = P.BSUP(P.MG4(v));
      if (x < -1e-6 || x > u + 1e-6) {
        static const Formato f(
            "(' HEURE=',I4,'II(',I4,')=',I6,' ;  XGROU(',I4,')=',G15.9,"
            "'N''EST PAS ENTRE SES BORNES 0. ET ',G13.5)");
        textio::ComponerFormato(s, f, i, i, v, i, x, u);
        Imprimir(s);
      }
      Z += static_cast<double>(P.CCOUT(P.MG4(v))) * x;
      SumarArco(P, v, P.JNDMUM(P.JNDGR(i) - 1), x);
    }
  }
  const bool conListas = C.NBSUP > 0;
  // S/R-basic arcs share one JBAS code, which does not tell their row. For the sparse pass it is
  // replaced by jbasnb - i: with jbasnb = 1000, the arc of row 2 holds 998, and 1000 - 998 leads
  // back to XGROU(2).
  if (conListas) {
    for (int32_t i = 1; i <= NT; ++i) {
      if (P.II(i) > 0) P.JBAS(P.II(i)) = static_cast<int16_t>(jbasnb - i);
    }
  }
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t d = P.JNDMUM(b - 1);
    for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
      // Nonbasic arcs at their upper bound carry BSUP and must be counted; those coded -jbasnb
      // contribute nothing.
      if (P.JBAS(a) != jbasnb) continue;
      const double u = P.BSUP(P.MG4(a));
      Z += static_cast<double>(P.CCOUT(P.MG4(a))) * u;
      SumarArco(P, a, d, u);
    }
    for (int32_t k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
      const int32_t a = P.JN(b - 1) + P.ICSUP(k);
      const int32_t j = P.JBAS(a);
      double x = 0.0;
      // The order of the tests matters, since jbasnb itself also passes the `jbasnb - NT`
      // comparison. Codes from 1 to nV are forest positions and index XH directly.
      if (j == jbasnb) {
        x = P.BSUP(P.MG4(a));
      } else if (j == -jbasnb) {
        continue;
      } else if (j >= jbasnb - NT) {
        x = P.XGROU(jbasnb - j);
      } else if (j >= 1 && j <= nV) {
        x = P.XH(j);
      }
      P.SMWORK(P.ILSUP(k)) += static_cast<double>(P.COSUP(k)) * x;
    }
    for (int32_t p = d + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t m = P.MUM(p);
      // The sign of MUM is only the arc's direction in the tree; the activity XH(p) belongs to the
      // arc as stored, so SumarArco gets it unsigned.
      const int32_t a = m < 0 ? -m : m;
      const double x = P.XH(p);
      const double u = P.BSUP(P.MG4(a));
      if (x < -1e-6 || x > u + 1e-6) {
        static const Formato f(
            "(' BLOC=',I2,'MUM(',I4,')=',I6,' ;  XH(',I4,')=',G15.9,"
            "'N''EST PAS ENTRE SES BORNES 0. ET ',G13.5)");
        textio::ComponerFormato(s, f, b, p, m, p, x, u);
        Imprimir(s);
      }
      Z += static_cast<double>(P.CCOUT(P.MG4(a))) * x;
      SumarArco(P, a, d, x);
    }
    for (int32_t v = d + 1; v <= P.JNDMUM(b); ++v) {
      const double e = P.PCUM(v) - P.WSOM(v);
      // A residual of 0.5 or more is printed, and only one of 20 or more makes the check fail. The
      // S/R rows use the same two limits.
      if (std::fabs(e) >= 0.5) {
        static const Formato f("(10X,'ERREUR VARIABLE',I5,'DE',F10.3,'BLOC',I5)");
        textio::ComponerFormato(s, f, v, e, b);
        Imprimir(s);
      }
      if (std::fabs(e) >= 20.0) error = true;
      // CBARST(1) does not clear WSOM before it adds the entering arc, so the vector must be back
      // at zero before the inverse is tested.
      P.WSOM(v) = 0.0;
    }
  }
  // Puts back the common code of the S/R-basic arcs. CBARST skips these arcs by comparing with
  // JBASNB - 1, and would take a leftover jbasnb - i for a forest position.
  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) > 0) P.JBAS(P.II(i)) = static_cast<int16_t>(jbasnb - 1);
  }
  for (int32_t t = 1; t <= NT; ++t) {
    const double e = P.CONS(t) - P.SMWORK(t);
    if (std::fabs(e) >= 0.5) {
      static const Formato f("(' **** ERREUR DANS CONS AU TEMPS ',I4,'  EGAL A ',G14.6)");
      textio::ComponerFormato(s, f, t, e);
      Imprimir(s);
    }
    if (std::fabs(e) >= 20.0) error = true;
  }
  const double dz = C.ZED - Z;
  // A cost difference beyond 15 is printed but does not set `error`.
  if (dz < -15.0 || dz > 15.0) {
    static const Formato f("(' **** ERREUR DANS ZED  ',G14.6)");
    textio::ComponerFormato(s, f, dz);
    Imprimir(s);
  }

  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t d = P.JNDMUM(b - 1);
    const int32_t n = P.JNDMUM(b) - d;
    for (int32_t v = 1; v <= n; ++v) P.IMARQ(v) = 0;
    // Positions after JNC(b) must hold arcs with a single vertex. That vertex is the root of a
    // tree and gets the first mark.
    for (int32_t p = P.JNC(b) + 1; p <= P.JNDMUM(b); ++p) {
      const int32_t m = P.MUM(p);
      const int32_t e = m < 0 ? -m : m;
      if (P.MG2(e) != 0) {
        static const Formato f(
            "(/,5X,'L''ARC',I6,'N''EST PAS UNE BOUCLE COMME IL FALLAIT','IJB=',I6,"
            "' LE BLOQUE A(',I2,') N''EST PAS REGULIERE',/)");
        textio::ComponerFormato(s, f, e, static_cast<int32_t>(P.MG2(e)), b);
        Imprimir(s);
        error = true;
      }
      const int32_t r = P.MG1(e) < 0 ? -P.MG1(e) : P.MG1(e);
      if (r >= 1 && r <= n) P.IMARQ(r) = 1;
    }
    // Going backwards meets parents before children, the reverse of RecorrerArbol, so one pass
    // carries the root marks down. With vertex 3 marked, a positive arc from MG1 = 3 to MG2 = 5
    // marks 5. A vertex left at zero is not connected to a root.
    for (int32_t p = P.JNC(b); p > d; --p) {
      const int32_t m = P.MUM(p);
      if (m > 0) {
        P.IMARQ(P.MG2(m)) = P.IMARQ(P.MG1(m));
      } else {
        P.IMARQ(P.MG1(-m)) = P.IMARQ(P.MG2(-m));
      }
    }
    for (int32_t v = 1; v <= n; ++v) {
      if (P.IMARQ(v) == 0) {
        static const Formato f("(' ***** LA SOUS-MATRICE  A',I2,'  EST IRREGULIERE')");
        textio::ComponerFormato(s, f, b);
        Imprimir(s);
        error = true;
        break;
      }
    }
  }

  // CBARST takes its column from CAN and BLOC, so the caller's candidate is saved here and
  // restored after the loop.
  const int32_t canGuardado = C.CAN;
  const int32_t blocGuardado = C.BLOC;
  for (int32_t i = 1; i <= NT; ++i) {
    const int32_t v = P.II(i);
    if (v < 0) {
      const int32_t t = -v;
      const int32_t ideb = P.IPTDP(t - 1) + 1;
      const int32_t ifin = P.IPTDP(t);
      // When a group is basic in row i, the stored entries of column t of the inverse must be
      // close to 1 at row i and to 0 elsewhere. An empty column fails.
      bool bien = ifin >= ideb;
      for (int32_t k = ideb; k <= ifin && bien; ++k) {
        const double objetivo = P.IDL(k) == i ? 1.0 : 0.0;
        if (std::fabs(P.DPRIM(k) - objetivo) > 0.1) bien = false;
      }
      if (!bien) {
        Imprimir(" **** LA SOUS MATRICE DPRIM N'EST PAS REGULIERE");
        static const Formato f1("('I=',I4,'II(I)=',I6,'IDEB=',I6,'IFIN= ',I6)");
        textio::ComponerFormato(s, f1, i, v, ideb, ifin);
        Imprimir(s);
        Imprimir("     J  IDL(J) DPRIM");
        static const Formato f2("(5(I6,I6,F10.3))");
        textio::Escritor w(NUIMP, f2);
        for (int32_t k = ideb; k <= ifin; ++k) w << k << static_cast<int32_t>(P.IDL(k)) << P.DPRIM(k);
        w.Terminar();
        error = true;
      }
    } else {
      // Mode 1 leaves SMWORK uncleared, so the rows of the previous arc would otherwise add to
      // this one.
      for (int32_t t = 1; t <= NT; ++t) {
        P.SMWORK(t) = 0.0;
        P.ABART(t) = 0.0;
      }
      C.CAN = v;
      C.BLOC = P.JNDGR(i);
      CBARST(1);
      // The transformed column of an arc already basic in row i must be the unit vector of that
      // row, here within 0.01.
      bool bien = P.ABART(i) >= 0.99 && P.ABART(i) <= 1.01;
      for (int32_t t = 1; t <= NT && bien; ++t) {
        if (t != i && (P.ABART(t) < -0.01 || P.ABART(t) > 0.01)) bien = false;
      }
      if (!bien) {
        Imprimir(" **** LA SOUS MATRICE DPRIM N'EST PAS REGULIERE");
        static const Formato f1("('I=',I4,'II(I)=',I6,'VALLEE=',I4)");
        textio::ComponerFormato(s, f1, i, v, P.JNDGR(i));
        Imprimir(s);
        Imprimir("ABART = ");
        static const Formato f2("(12F10.3)");
        textio::Escritor w(NUIMP, f2);
        for (int32_t t = 1; t <= NT; ++t) w << P.ABART(t);
        w.Terminar();
        error = true;
      }
    }
  }
  C.CAN = canGuardado;
  C.BLOC = blocGuardado;
  for (int32_t t = 1; t <= NT; ++t) {
    P.SMWORK(t) = 0.0;
    P.ABART(t) = 0.0;
  }
  // CBARST(1) fills ABARS without marking the block in IBLTOU, and mode 0 clears only marked
  // blocks. Without this pass the old values would enter the next column.
  for (int32_t v = 1; v <= nV; ++v) {
    P.ABARS(v) = 0.0;
    P.WSOM(v) = 0.0;
  }
  if (error) ErrorGrave(" *** SP CHECK: ERREUR DANS LE CODE, RESULTATS INCORRECTS");
}

// Recomputes the reduced cost of the basic arcs in blocks LN(s-1)+1 to LN(s), which must be zero
// up to rounding. It visits them all before stopping the run.
void VERUUG() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  if (C.ITRACE == 1) textio::EscribirRegistro(C.NUIMP, " ***** SP VERUUG :");
  const int32_t s = C.B;
  const int32_t baseU = P.JNDMUM(P.LN(s - 1));
  bool fatal = false;
  for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
    for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
      // Nonbasic arcs, at either bound, may have a nonzero reduced cost.
      if (P.JBAS(a) == C.JBASNB || P.JBAS(a) == -C.JBASNB) continue;
      const double d = CosteReducidoArco(a, b, P.K0P, baseU);
      const double m = std::fabs(d);
      // Both limits scale with ETA: if it were 1e-10, values above 1e-8 would be printed and
      // values above 0.01 would be fatal. IMP silences only the printing.
      if (m > 100.0 * C.ETA && C.IMP > 0) {
        static const Formato f("(' **** I',I7,'  MG1=',I6,'  MG2=',I6,'  MG3=',I5,'  MG4=',I6,'  CZER=',G12.6)");
        std::string t;
        textio::ComponerFormato(t, f, a, P.MG1(a), P.MG2(a), P.MG3(a), P.MG4(a), d);
        textio::EscribirRegistro(C.NUIMP, t);
      }
      if (m > 1e8 * C.ETA) fatal = true;
    }
  }
  if (fatal) ErrorGrave(" ** SP VERUUG: ERREUR DANS LE CODE, RESULTATS INCORRECTS");
}

}  // namespace vorda
