// The solver's listings on its print unit: the input dump (ECRDON), the structure trace
// (ETRACE), banners, reinversion and iteration lines, the detailed traces of the steps, and the
// error epilogue (HELP) that ends every error report.
#include <cmath>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

using textio::Escritor;
using textio::Formato;

// The listing goes through this one helper or F, both on the print unit NUIMP; error reports use
// NUERR instead.
void R(std::string_view s) { textio::EscribirRegistro(controlOrimal.NUIMP, s); }
void Blancas(int n) {
  for (int i = 0; i < n; ++i) R("");
}

const std::string& Estrellas() {
  static const std::string s = " " + std::string(132, '*');
  return s;
}

template <class... V>
void F(const Formato& f, const V&... v) {
  textio::EscribirFormato(controlOrimal.NUIMP, f, v...);
}

}  // namespace

// Closes an error report on the error unit and in the log. It does not itself set any solver
// state: callers such as DesbordeEDPRI and CHGTBA mark the overflow or the invalid basis after it
// returns.
void HELP() {
  const std::string s = textio::TextoLibre("Errores Graves ");
  textio::EscribirRegistro(controlOrimal.NUERR, s);
  EscribirDirectoLog(s);
  LoguearErrorPrograma();
}

// The message itself is written to the error unit only; what reaches the log from here comes
// through HELP.
void ErrorGrave(std::string_view mensaje) {
  textio::EscribirRegistro(controlOrimal.NUERR, mensaje);
  HELP();
}

void BannerCONMAT() {
  Blancas(5);
  R(Estrellas());
  Blancas(1);
  R(" ********************** SP CONMAT");
}

void BannerINITVA() {
  Blancas(5);
  R(Estrellas());
  Blancas(1);
  R(" ********************** SP INITVA");
}

// The totals are the last elements of cumulative arrays: IPTGT(NT) counts the groups, JN(NBLOC)
// the arcs and JNDMUM(NBLOC) the vertices.
void BannerPRIMAL() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  Blancas(3);
  R(Estrellas());
  Blancas(1);
  R(" ********************** SP PRIMAL");
  Blancas(2);
  R(" **** OPTIMISATION DU PROGRAMME LINEAIRE");
  static const Formato f("(' **** NBCOSQ=',I6,'   NBCORP=',I6,'   NBLISR=',I5,'   NBLIQP=',I6)");
  F(f, P.IPTGT(C.NT), P.JN(C.NBLOC), C.NT, P.JNDMUM(C.NBLOC));
}

// Both counts are of entries in the inverse: PIVOT takes the first before it resets the columns to
// the identity and the second after the last update.
void LineaPIVOT(int32_t antes, int32_t despues) {
  static const Formato f("(3X,'***** SP PIVOT : NB DPRIM',2I10)");
  F(f, antes, despues);
}

// Values pair with the format's descriptors by order alone, so an inserted value needs its
// descriptor at the same place. The field after 'D' is the current entry count of the inverse.
void LineaIteracion(int32_t IRER, int32_t ISOM) {
  const ControlOrimal& C = controlOrimal;
  static const Formato f(
      "(' IR',I4,'IRBLC',I2,'IRER',I5,'Z',G15.9,'B',I2,'IT',I5,'CAN',I5,I4,'COU',G10.4,'D''',I5,' ISOM',I2)");
  F(f, C.IR, C.IRBLC, IRER, C.ZED, C.B, C.IT, C.CAN, C.GROU_CAND, C.COUT_REL, EntradasInversa(), ISOM);
}

namespace {

// Limits v to the range -m to m and keeps its sign: with m = 999999, -2000000 becomes -999999. A
// NaN fails both comparisons and passes through.
float Tope(float v, float m) {
  if (v > m) return m;
  if (v < -m) return -m;
  return v;
}

// Values five per record in (F7.0,1X), or (I7,1X) for integers; nothing when there are none.
template <class T>
void CincoPorRegistro(const Formato& f, const T* v, int32_t n) {
  if (n <= 0) return;
  // One writer takes the whole run, so records break by the format and not by the loop: 12 values
  // give records of 5, 5 and 2.
  Escritor w(controlOrimal.NUIMP, f);
  for (int32_t i = 0; i < n; ++i) w << v[i];
  w.Terminar();
}

}  // namespace

// Dumps the problem as labelled records in three sections: the constraints with their groups, the
// arcs with their coupling entries, and the network with its second members and arc ends. It
// follows superblock, block and arc through the cumulative arrays LN and JN, so those must be
// filled before the call.
void ECRDON() {
  ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato fComando("('COMMANDE : ICONDO= ',I2,'   IMP= ',I7,' IECPEN=',I2)");
  static const Formato fI9("(A,I9)");
  static const Formato fLinea("(A6,I6,A9,I4,A9,F7.0)");
  static const Formato fReales("(5(F7.0,1X))");
  static const Formato fEnteros("(5(I7,1X))");
  static const Formato fColR("(A6,1X,I7,1X,F7.0,1X,F7.0,1X,I5)");
  static const Formato fMatP("(A,I9,A,I4,A,I4)");
  static const Formato fSecMemb("(A9,1X,I7)");
  static const Formato fPcum("(5(1X,F7.0))");
  static const Formato fColP("(A9,3(1X,I7))");

  R("DONNEES DU LOGICIEL PRIMAL");
  R("  ");
  F(fComando, int32_t{0}, C.IMP, C.IECPEN);
  R("  ");
  F(fI9, "MAT.S   NBLI.S =", C.NT);
  // The dump caps what it prints in the caller's own arrays, so the solve sees the caps too.
  for (int32_t g = 1; g <= C.NBGT; ++g) {
    // The bound is capped from above only, while the cost is limited on both sides because it may
    // be negative.
    if (P.PMGROU(g) > 9999999.0f) P.PMGROU(g) = 9999999.0f;
    P.CGROU(g) = Tope(P.CGROU(g), 999999.0f);
  }
  for (int32_t t = 1; t <= C.NT; ++t) {
    // IPTGT is cumulative: the groups of constraint t are IPTGT(t - 1) + 1 to IPTGT(t). With ends
    // 4 and 7 they are 5, 6 and 7, so n = 3.
    const int32_t g0 = P.IPTGT(t - 1);
    const int32_t n = P.IPTGT(t) - g0;
    F(fLinea, "LIGNE ", t, " NB.VAR.=", n, " SEC.MEM=", P.SECMEM(t));
    R("B.SUP ");
    // The guard keeps Direccion from being asked for an element past the end when the constraint
    // has no groups. The label is still printed, so the record layout stays regular.
    if (n > 0) CincoPorRegistro(fReales, P.PMGROU.Direccion(g0 + 1), n);
    R("COUTS ");
    if (n > 0) CincoPorRegistro(fReales, P.CGROU.Direccion(g0 + 1), n);
  }
  R("FIN.S ");
  R("  ");
  // Bounds and costs are indexed here by arc number, whereas ETRACE and CHGTBA reach them through
  // MG4. The dump therefore expects one entry per arc in these arrays.
  for (int32_t a = 1; a <= C.NBGH; ++a) {
    if (P.BSUP(a) > 9999999.0f) P.BSUP(a) = 9999999.0f;
    P.CCOUT(a) = Tope(P.CCOUT(a), 999999.0f);
  }
  F(fI9, "MAT.R   NBCO.R =", C.NBGH);
  for (int32_t s = 1; s <= C.NSBLOC; ++s) {
    for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
      for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
        // The caller's list is sorted by column: an arc's entries form one run.
        int32_t k0 = 1;
        while (k0 <= C.NBSUP && P.ICSUP(k0) != a) ++k0;
        // For an arc without entries the search leaves k0 at NBSUP + 1 and n stays 0, so neither
        // label is printed. Entries of one arc that were not adjacent would be cut off at the
        // first gap.
        int32_t n = 0;
        while (k0 + n <= C.NBSUP && P.ICSUP(k0 + n) == a) ++n;
        F(fColR, "COL.R ", a, P.BSUP(a), P.CCOUT(a), n);
        if (n > 0) {
          R("ILSUP ");
          CincoPorRegistro(fEnteros, P.ILSUP.Direccion(k0), n);
          R("COSUP ");
          CincoPorRegistro(fReales, P.COSUP.Direccion(k0), n);
        }
      }
    }
  }
  R("FIN.R ");
  R("  ");
  F(fMatP, "MAT.P   NBCO.P =", C.NBGH, " NBSBLOC=", C.NSBLOC, " NBBLOC= ", C.NBLOC);
  for (int32_t s = 1; s <= C.NSBLOC; ++s) {
    R("*** SBLOC");
    for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
      R(" **  BLOC");
      // JNDMUM is cumulative over blocks, so v0 is the number of vertices before block b and its
      // second members start at v0 + 1.
      const int32_t v0 = P.JNDMUM(b - 1);
      const int32_t n = P.JNDMUM(b) - v0;
      F(fSecMemb, " SEC.MEMB", n);
      if (n > 0) CincoPorRegistro(fPcum, P.PCUM.Direccion(v0 + 1), n);
      for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
        // An arc with a single end prints MG2 as 0, and its MG1 may then be negative; the sign is
        // kept in the dump.
        F(fColP, " COL.P   ", a, static_cast<int32_t>(P.MG1(a)), static_cast<int32_t>(P.MG2(a)));
      }
      R(" FINBLOC ");
    }
    R("FINSBLOC ");
  }
  R("FIN.P    ");
  R("  ");
  R("FIN      ");
}

// Prints the working structure from the outside in: constraints, their groups, superblocks,
// blocks, then for each block its arcs, vertices and coupling entries. It only reads the problem,
// unlike ECRDON, and prints nothing once the solve has been abandoned.
void ETRACE() {
  if (Abandonado()) return;
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato fNT("(' ****SP ETRACE: NT=',I4)");
  static const Formato fFila("(I6,F12.3,I6,F12.3,3I6)");
  static const Formato fConr("('  PMGROU  CGROU POUR LA CONRAINTE ',I4)");
  static const Formato fPares("(4(4X,F14.3,1X,F14.3))");
  static const Formato fLN("('   NSBLOC=',I3,'  J    LN')");
  static const Formato fLNj("(10X,2I6)");
  static const Formato fJN("('   NBLOC=',I4,'  J     JN    JNC JNDMUM   JLIE  INDSP')");
  static const Formato fJNj("(9X,6I7)");
  static const Formato fBloc("(' **** BLOC ',I2,' ;  NOMBRE D''ARCS =',I6,' ; NOMBRE DE SOMMETS : ',I6)");
  static const Formato fCab("(5X,'ARC',4X,'MG1',4X,'MG2',4X,'MG3',4X,'MG4',4X,'MG5',4X,'MG6',7X,'BSUP',7X,"
                            "'CCOUT',8X,'ALAMBD',8X,'JBAS')");
  static const Formato fArco("(1X,7(1X,I6),1X,F11.2,1X,G11.5,1X,F11.2,6X,I7)");
  static const Formato fVert("(1X,I6,1X,I6,1X,F10.2,1X,F10.2)");
  static const Formato fSup("(1X,2(7X,I4,F12.3,2I6))");
  Blancas(2);
  F(fNT, C.NT);
  Blancas(1);
  R("     I     CONS     II        XGROU   IPTGT  JBGR JNDGR");
  for (int32_t i = 1; i <= C.NT; ++i) {
    // The IPTGT column shows the end of the previous constraint, so the groups of row i begin one
    // past the number printed.
    F(fFila, i, P.CONS(i), P.II(i), P.XGROU(i), P.IPTGT(i - 1), P.JBGR(i), P.JNDGR(i));
  }
  for (int32_t t = 1; t <= C.NT; ++t) {
    const int32_t n = P.IPTGT(t) - P.IPTGT(t - 1);
    // Constraints with more than two groups are left out of this part, heading included; those
    // with none get the heading and a notice.
    if (n > 2) continue;
    F(fConr, t);
    if (n <= 0) {
      R("  PAS DE PMGROU CGROU POUR CETTE CONTRAINTE");
    } else {
      Escritor w(C.NUIMP, fPares);
      for (int32_t g = P.IPTGT(t - 1) + 1; g <= P.IPTGT(t); ++g) w << P.PMGROU(g) << P.CGROU(g);
      w.Terminar();
    }
  }
  Blancas(1);
  F(fLN, C.NSBLOC);
  // LN starts at index 0, so its NSBLOC + 1 elements are printed with J one higher than the index:
  // row 1 shows LN(0).
  for (int32_t j = 1; j <= C.NSBLOC + 1; ++j) F(fLNj, j, P.LN(j - 1));
  Blancas(1);
  F(fJN, C.NBLOC);
  for (int32_t j = 1; j <= C.NBLOC + 1; ++j) {
    // There is no block NBLOC+1: its JNC and JLIE columns show 0.
    const bool hay = j <= C.NBLOC;
    // JN, JNDMUM and INDSP are cumulative and have an element for index NBLOC, whereas JNC and
    // JLIE are read by block number.
    F(fJNj, j, P.JN(j - 1), hay ? P.JNC(j) : 0, P.JNDMUM(j - 1), hay ? P.JLIE(j) : 0, P.INDSP(j - 1));
  }
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    Blancas(1);
    F(fBloc, b, P.JN(b) - P.JN(b - 1), P.JNDMUM(b) - P.JNDMUM(b - 1));
    F(fCab);
    for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
      // MG4 is the index into the bound, cost and ALAMBD arrays, so several arcs can share an
      // entry. A value below 1 selects nothing, and the three columns print 0 instead of being
      // read.
      const int32_t tipo = P.MG4(a);
      const bool conTipo = tipo >= 1;
      F(fArco, a, static_cast<int32_t>(P.MG1(a)), static_cast<int32_t>(P.MG2(a)), static_cast<int32_t>(P.MG3(a)),
        tipo, static_cast<int32_t>(P.MG5(a)), static_cast<int32_t>(P.MG6(a)), conTipo ? P.BSUP(tipo) : 0.0f,
        conTipo ? P.CCOUT(tipo) : 0.0f, conTipo ? P.ALAMBD(tipo) : 0.0f, static_cast<int32_t>(P.JBAS(a)));
    }
    Blancas(1);
    R("  SOMMET    MUM      PCUM        XH");
    // Vertex entries are composed one by one and joined three to a record, since each needs four
    // values and its own spacing. Seven vertices give records of 3, 3 and 1.
    std::string registro;
    int enRegistro = 0;
    for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) {
      std::string uno;
      // MUM and XH belong together by tree position, as CDMUN moves them in pairs; the arc shown
      // need not hang from the vertex numbered on the same line.
      textio::ComponerFormato(uno, fVert, v, P.MUM(v), P.PCUM(v), P.XH(v));
      registro += enRegistro == 0 ? " " + uno : "     " + uno;
      if (++enRegistro == 3) {
        R(registro);
        registro.clear();
        enRegistro = 0;
      }
    }
    // Writes the last record when the vertex count is not a multiple of three.
    if (enRegistro > 0) R(registro);
    if (P.INDSP(b) > P.INDSP(b - 1)) {
      Blancas(2);
      R("      IDSUP     COSUP     ILSUP  ICSUP ");
      Escritor w(C.NUIMP, fSup);
      // INDSP bounds the block's coupling entries in the same cumulative way. Four values go out
      // per entry, and the format places two entries on a record.
      for (int32_t k = P.INDSP(b - 1) + 1; k <= P.INDSP(b); ++k) {
        w << k << P.COSUP(k) << static_cast<int32_t>(P.ILSUP(k)) << static_cast<int32_t>(P.ICSUP(k));
      }
      w.Terminar();
    }
  }
}

void TrazaRINIT() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato f10("(1X,10G12.4)");
  static const Formato fBloc("(10X,' BLOC ',I5)");
  Blancas(2);
  R(" ****** SP RINIT");
  R(std::string(20, ' ') + "IMPRESSION DE XGROU");
  Blancas(2);
  if (C.NT > 0) {
    Escritor w(C.NUIMP, f10);
    for (int32_t i = 1; i <= C.NT; ++i) w << P.XGROU(i);
    w.Terminar();
  }
  Blancas(1);
  R(std::string(20, ' ') + "IMPRESSION DE XH");
  Blancas(2);
  // XH is split by block, and a block without vertices shows its heading alone.
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    F(fBloc, b);
    if (P.JNDMUM(b) > P.JNDMUM(b - 1)) {
      Escritor w(C.NUIMP, f10);
      for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) w << P.XH(v);
      w.Terminar();
    }
  }
}

namespace {

// v points to the value of index desde, not to the start of an array, hence the shift. With desde
// = 41 the list shows 41 beside v[0] and 42 beside v[1].
void ListaPorIndice(const Formato& f, int32_t desde, int32_t hasta, const double* v) {
  if (hasta < desde) return;
  Escritor w(controlOrimal.NUIMP, f);
  for (int32_t i = desde; i <= hasta; ++i) w << i << v[i - desde];
  w.Terminar();
}

}  // namespace

void TrazaCBARST() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato f10("(1X,10G12.4)");
  static const Formato fVal("(' VALLEE ',I4)");
  R(" ****** SP CBARST");
  R("IMPRESSION DE ABART");
  if (C.NT > 0) {
    Escritor w(C.NUIMP, f10);
    for (int32_t i = 1; i <= C.NT; ++i) w << P.ABART(i);
    w.Terminar();
  }
  R("IMPRESSION DE ABARS");
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    // Blocks whose IBLTOU is 0 are skipped, so a block missing from the listing was not flagged,
    // rather than having a zero ABARS.
    if (P.IBLTOU(b) == 0) continue;
    F(fVal, b);
    if (P.JNDMUM(b) > P.JNDMUM(b - 1)) {
      Escritor w(C.NUIMP, f10);
      for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) w << P.ABARS(v);
      w.Terminar();
    }
  }
}

void TrazaQUNUUG() {
  const ProblemaLP& P = problemaLP;
  static const Formato f("(7(I5,G14.6))");
  R(" ***** SP QUNUUG :");
  R("  IMPRESSION DE I UG(I) :");
  // The values headed UG are read from KSR; TrazaCALCUU prints the same array under that heading.
  ListaPorIndice(f, 1, controlOrimal.NT, &P.KSR(1));
}

// U is numbered from 1 within superblock C.B, while the listing shows problem-wide vertex numbers.
// If 40 vertices precede the superblock, U(1) is printed as vertex 41.
void TrazaQUNUU(const Arreglo<double, 1, 507>& U) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato f("(7(I5,G14.6))");
  R(" ***** SP QUNUU :");
  R("  IMPRESSION DE I U(I) :");
  const int32_t v0 = P.JNDMUM(P.LN(C.B - 1));
  const int32_t v1 = P.JNDMUM(P.LN(C.B));
  if (v1 > v0) ListaPorIndice(f, v0 + 1, v1, &U(1));
}

void TrazaCALCUU(int32_t IQUNU) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato f10("(1X,10G12.4)");
  static const Formato fQ("('  IQUNU=',I2)");
  static const Formato fJ("(10(I5,I3))");
  R(" ***** SP CALCUU :");
  R("  TABLEAU ABART:");
  if (C.NT > 0) {
    Escritor w(C.NUIMP, f10);
    for (int32_t i = 1; i <= C.NT; ++i) w << P.ABART(i);
    w.Terminar();
  }
  F(fQ, IQUNU);
  R("  TABLEAU UG:");
  if (C.NT > 0) {
    Escritor w(C.NUIMP, f10);
    for (int32_t i = 1; i <= C.NT; ++i) w << P.KSR(i);
    w.Terminar();
  }
  // The marks exist per vertex of the leaving block, so they are printed only when IRBLC names
  // one. IMARQ is indexed from 1 within the block, without the JNDMUM offset used for ABARS.
  if (C.IRBLC != 0) {
    R(" JCOL=");
    const int32_t n = P.JNDMUM(C.IRBLC) - P.JNDMUM(C.IRBLC - 1);
    if (n > 0) {
      Escritor w(C.NUIMP, fJ);
      for (int32_t v = 1; v <= n; ++v) w << v << P.IMARQ(v);
      w.Terminar();
    }
  }
}

void TrazaRECHIS(double cpBasico, int32_t IPIVOT) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato fJ("(10(I6,I7))");
  static const Formato fL("('COL CAND',I6,'  GROU CAND',I6,'   SENS',I3,'  COUT REL',G14.6,'  BLOC',I4,"
                          "' CP=',G12.4,' ISSBL=',I3,' IPIVOT=',I2)");
  R(" ***** SP RECHIS :");
  R("  IMPRESSIOM DE I JBAS(I)");
  // LN gives the superblock's range of blocks and JN turns it into a range of arcs, so JBAS is
  // listed for superblock C.B and not for the whole problem.
  const int32_t a0 = P.JN(P.LN(C.B - 1));
  const int32_t a1 = P.JN(P.LN(C.B));
  if (a1 > a0) {
    Escritor w(C.NUIMP, fJ);
    for (int32_t a = a0 + 1; a <= a1; ++a) w << a << static_cast<int32_t>(P.JBAS(a));
    w.Terminar();
  }
  // The field labelled ISSBL receives C.B, the superblock, and BLOC receives the candidate's
  // block. The basic cost and the pivot flag come as arguments because they are not read from the
  // control block.
  F(fL, C.CAN, C.GROU_CAND, C.SENS, C.COUT_REL, C.BLOC, cpBasico, C.B, IPIVOT);
}

void TrazaRECHIR(int32_t NAB, int32_t JBR, int32_t IMR, int32_t IRER) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato fA("('ALPHA=',G14.6,'  IABARC=',I5)");
  static const Formato fT("(5(I5,I5,G14.6))");
  static const Formato fR("('IR',I5,' IRBLC ',I3,' TETA ',G14.6,' ZED ',G16.8,'JBR ',I6,'IMR ',I7,'IRER=',I5)");
  static const Formato fI("(' I ',I4,' II ',I6,' XGROU(I) ',G14.6,' JNDGR(I) ',I3,' JBGR(I)',I6,'  IPTGT ',I6,"
                          "' CONS(I)',G14.6,'  PMGROU(JBGR)',G14.6)");
  static const Formato fJ("(10I6)");
  static const Formato fN("('   NOMBRE DE COLONNES HYDRAULIQUES DANS D/B   =  ',I5)");
  R(" ***** SP RECHIR :");
  // The number after the label IABARC is NAB, the length of the list printed below, not a row
  // number.
  F(fA, C.ALPHA, NAB);
  R("TABLEAU ABARC  NAB : ");
  if (NAB > 0) {
    Escritor w(C.NUIMP, fT);
    for (int32_t q = 1; q <= NAB; ++q) w << q << static_cast<int32_t>(P.IABARC(q)) << P.ABARC(q);
    w.Terminar();
  }
  F(fR, C.IR, C.IRBLC, C.TETA, C.ZED, JBR, IMR, IRER);
  for (int32_t i = 1; i <= C.NT; ++i) {
    const int32_t k = P.JBGR(i);
    // JBGR below 1 names no group, so the last column prints 0 instead of reading PMGROU. IPTGT(i)
    // is the constraint's own end here, while ETRACE shows the previous one.
    F(fI, i, P.II(i), P.XGROU(i), P.JNDGR(i), k, P.IPTGT(i), P.CONS(i), k >= 1 ? P.PMGROU(k) : 0.0f);
  }
  R(" JLIE(I) ");
  // JLIE(b) counts the basis positions held by arcs of block b, and CHGTBA adjusts it as they
  // enter or leave. The sum is thus the number of such arcs in the basis, printed as 0 without
  // blocks.
  int32_t total = 0;
  if (C.NBLOC > 0) {
    Escritor w(C.NUIMP, fJ);
    for (int32_t b = 1; b <= C.NBLOC; ++b) {
      w << P.JLIE(b);
      total += P.JLIE(b);
    }
    w.Terminar();
  }
  F(fN, total);
}

// Serves three points of CHGTBA: the entry, the end of an exchange without a tree change ("DPRIM",
// block 0), and the end of one that changed a block's tree ("MUM", block b). The last prints the
// inverse and then the tree.
void TrazaCHGTBA(std::string_view que, int32_t bloque) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  static const Formato fE("('  I=',I5,'   JAR=',I6,'      XHIS=',G14.6,'       JAR=',I6)");
  static const Formato fCol("(' ID=',I6,'IF=',I6)");
  static const Formato fEnt("(5(I6,G14.6))");
  static const Formato fMum("(5(I6,G14.6))");
  if (que == "ENTREE") {
    R(" ***** SP CHGTBA :");
    F(fE, C.IR, C.CAN, C.TETA, C.GROU_CAND);
    // The entry call passes IRBLC as the block, which may be nonzero; returning here keeps the
    // inverse and the tree out of that trace.
    return;
  }
  if (que == "DPRIM" || bloque != 0) {
    R("   TABLEAU DPRIM IDL:");
    for (int32_t j = 1; j <= C.NT; ++j) {
      // ID and IF are the first and last positions of column j in DPRIM. An empty column shows IF
      // one below ID, for example 8 and 7, and has no entries after it.
      F(fCol, P.IPTDP(j - 1) + 1, static_cast<int32_t>(P.IPTDP(j)));
      if (P.IPTDP(j) > P.IPTDP(j - 1)) {
        Escritor w(C.NUIMP, fEnt);
        for (int32_t k = P.IPTDP(j - 1) + 1; k <= P.IPTDP(j); ++k) w << static_cast<int32_t>(P.IDL(k)) << P.DPRIM(k);
        w.Terminar();
      }
    }
  }
  if (bloque != 0) {
    R(" TABLEAU MUM  ET  XH :");
    if (P.JNDMUM(bloque) > P.JNDMUM(bloque - 1)) {
      Escritor w(C.NUIMP, fMum);
      // The loop covers the block's full range of positions, not just those up to JNC, so the arcs
      // CDMUN keeps beyond that mark are listed too.
      for (int32_t p = P.JNDMUM(bloque - 1) + 1; p <= P.JNDMUM(bloque); ++p) w << P.MUM(p) << P.XH(p);
      w.Terminar();
    }
  }
}

}  // namespace vorda
