// The solver's listings at the print levels: the input dump (and the caps it writes into the
// caller's arrays), the banners and summary lines, the structure trace.
#include <gtest/gtest.h>

#include <string>

#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Listados : public PruebaSolver {};

// One row of 10 met by one group (bound 20, cost 5); one vertex of right-hand side 0 with an
// inflow arc (bound 4, cost 1) that enters at once, in a step of 0, to replace the artificial arc.
ProblemaP Minimo() {
  ProblemaP p;
  p.filas = {{10.0f, {{20.0f, 5.0f}}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 4.0f, 1.0f, {}}};
  p.bloques = {b};
  return p;
}

std::string Lineas(int n) { return std::string(static_cast<std::size_t>(n), '\n'); }

std::string Banners() {
  std::string estrellas(1, ' ');
  estrellas.append(132, '*').append("\n");
  std::string s;
  s.append(Lineas(5)).append(estrellas).append("\n ********************** SP CONMAT\n");
  s.append(Lineas(5)).append(estrellas).append("\n ********************** SP INITVA\n");
  s.append(Lineas(3)).append(estrellas).append("\n ********************** SP PRIMAL\n");
  s.append(Lineas(2)).append(" **** OPTIMISATION DU PROGRAMME LINEAIRE\n");
  s.append(" **** NBCOSQ=     1   NBCORP=     2   NBLISR=    1   NBLIQP=     1\n");
  return s;
}

// The iteration line after the one iteration: leaving tree position 1 of block 1, objective 50,
// the entering arc's scaled reduced cost 1 - 998899 kept from it, one entry in the inverse.
const std::string kIteracion =
    " IR   1IRBLC 1IRER    0Z 50.0000000    B 1IT    1CAN    0   0COU-.9989E+06D'    1 ISOM-1\n";

TEST_F(Listados, NivelUnoBannersReinversionYLineaFinal) {
  controlOrimal.IMP = 1;
  Cargar(Minimo());
  const std::string s = Salida([] { ORIMAL(); });
  // Before the first reinversion the pointers still hold the caller's group count (1).
  EXPECT_EQ(s, Banners() + "   ***** SP PIVOT : NB DPRIM         1         1\n" + kIteracion);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 50.0);
}

TEST_F(Listados, NivelCeroNoEscribeNada) {
  Cargar(Minimo());
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
}

TEST_F(Listados, NivelDosVolcadoTrazaYLineasPorIteracion) {
  controlOrimal.IMP = 2;
  Cargar(Minimo());
  const std::string s = Salida([] { ORIMAL(); });
  const std::string volcado =
      "DONNEES DU LOGICIEL PRIMAL\n"
      "  \n"
      "COMMANDE : ICONDO=  0   IMP=       2 IECPEN= 0\n"
      "  \n"
      "MAT.S   NBLI.S =        1\n"
      "LIGNE      1 NB.VAR.=   1 SEC.MEM=    10.\n"
      "B.SUP \n"
      "    20. \n"
      "COUTS \n"
      "     5. \n"
      "FIN.S \n"
      "  \n"
      "MAT.R   NBCO.R =        1\n"
      "COL.R        1      4.      1.     0\n"
      "FIN.R \n"
      "  \n"
      "MAT.P   NBCO.P =        1 NBSBLOC=   1 NBBLOC=    1\n"
      "*** SBLOC\n"
      " **  BLOC\n"
      " SEC.MEMB       1\n"
      "      0. \n"
      " COL.P          1       0       1\n"
      " FINBLOC \n"
      "FINSBLOC \n"
      "FIN.P    \n"
      "  \n"
      "FIN      \n";
  const std::string traza =
      "\n\n ****SP ETRACE: NT=   1\n"
      "\n     I     CONS     II        XGROU   IPTGT  JBGR JNDGR\n"
      "     1      10.000    -1      10.000     0     1     0\n"
      "  PMGROU  CGROU POUR LA CONRAINTE    1\n"
      "            20.000          5.000    \n"
      "\n   NSBLOC=  1  J    LN\n"
      "               1     0\n"
      "               2     1\n"
      "\n   NBLOC=   1  J     JN    JNC JNDMUM   JLIE  INDSP\n"
      "               1      0      0      0      0      0\n"
      "               2      2      0      1      0      0\n"
      "\n **** BLOC  1 ;  NOMBRE D'ARCS =     2 ; NOMBRE DE SOMMETS :      1\n"
      "     ARC    MG1    MG2    MG3    MG4    MG5    MG6       BSUP       CCOUT        ALAMBD        JBAS\n"
      "       1      1      0      0      1      0      0        4.00  1.0000            0.00       -32000\n"
      "       2      1      0      0      2      0      0  9998999.00 0.99890E+06        0.00            1\n"
      "\n  SOMMET    MUM      PCUM        XH\n"
      "       1      2       0.00       0.00\n";
  // The dump shows the caller's input, before the preparation; the trace the first basis.
  const std::string esperado = volcado + Banners() + traza + "   ***** SP PIVOT : NB DPRIM         1         1\n" +
                               " IR   0IRBLC 0IRER  999Z 50.0000000    B 1IT    0CAN    1   0COU-.9989E+06D'    1 ISOM-1\n" +
                               kIteracion + kIteracion;
  EXPECT_EQ(s, esperado);
}

TEST_F(Listados, TrazaSoloDeFilasConDosGruposOMenos) {
  controlOrimal.IMP = 2;
  ProblemaP p = Minimo();
  p.filas.push_back({3.0f, {{1.0f, 1.0f}, {1.0f, 2.0f}, {5.0f, 3.0f}}});
  Cargar(p);
  const std::string s = Salida([] { ORIMAL(); });
  EXPECT_NE(s.find("  PMGROU  CGROU POUR LA CONRAINTE    1\n"), std::string::npos);
  EXPECT_EQ(s.find("  PMGROU  CGROU POUR LA CONRAINTE    2\n"), std::string::npos);
}

TEST_F(Listados, ElVolcadoTopaCotasYCostesYLaResolucionLosUsa) {
  // A group of bound 1e8 and cost -2e6 and an export arc of bound 2e7 and cost -3e6: the dump
  // caps them at 9999999 and -999999 in the caller's arrays before the preparation reads them.
  ProblemaP p;
  p.filas = {{5.0f, {{1.0e8f, -2.0e6f}}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 2.0e7f, -3.0e6f, {{1, -1.0f}}}, {1, 0, 3.0e7f, 0.0f, {}}};
  p.bloques = {b};
  Cargar(p);
  controlOrimal.IMP = 2;
  const std::string s = Salida([] { ORIMAL(); });
  EXPECT_NE(s.find("B.SUP \n******* \nCOUTS \n******* \n"), std::string::npos);
  const ProblemaLP& P = problemaLP;
  EXPECT_FLOAT_EQ(P.PMGROU(1), 9999999.0f);
  EXPECT_FLOAT_EQ(P.CGROU(1), -999999.0f);
  EXPECT_FLOAT_EQ(P.BSUP(1), 9999999.0f);
  EXPECT_FLOAT_EQ(P.CCOUT(1), -999999.0f);
  EXPECT_FLOAT_EQ(P.BSUP(2), 9999999.0f);
  // The solve takes the capped bounds: the group gives 9999999, not the 2e7 + 5 of the input.
  EXPECT_EQ(P.BER, 0);
  EXPECT_FLOAT_EQ(P.XS0(1), 9999999.0f);
  EXPECT_FLOAT_EQ(P.XRP(1), 9999994.0f);
  EXPECT_DOUBLE_EQ(P.CVC, static_cast<double>(-999999.0f * 9999999.0f) + static_cast<double>(-999999.0f * 9999994.0f));
}

TEST_F(Listados, SinVolcadoNoHayTopes) {
  ProblemaP p;
  p.filas = {{5.0f, {{1.0e8f, 2.0f}}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 2.0e7f, 1.0f, {}}};
  p.bloques = {b};
  Cargar(p);
  controlOrimal.IMP = 1;
  Salida([] { ORIMAL(); });
  EXPECT_FLOAT_EQ(problemaLP.PMGROU(1), 1.0e8f);
  EXPECT_FLOAT_EQ(problemaLP.BSUP(1), 2.0e7f);
}

}  // namespace
}  // namespace vorda
