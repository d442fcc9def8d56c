// Problem preparation: the compact arc form (CONMAT), the artificial columns and the first
// basis (INITVA), and the preparation's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"
#include "solver/problema_prueba.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using namespace prueba;

class Preparacion : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    textio::Cerrar(999);  // the run log's default file goes to this test's directory
    FijarLimites();
  }
  // CONMAT and INITVA on p as ORIMAL runs them, with what they write on the print units.
  std::string Preparar(const ProblemaP& p) {
    Cargar(p);
    testing::internal::CaptureStdout();
    CONMAT();
    INITVA();
    return testing::internal::GetCapturedStdout();
  }
};

ArcoP Arco(int t, int h, std::vector<std::pair<int, float>> coefs = {}, float cota = 10.0f, float coste = 1.0f) {
  return ArcoP{t, h, cota, coste, std::move(coefs)};
}

TEST_F(Preparacion, CoeficientesDeUnArcoEnSuFormaCompacta) {
  ProblemaP p;
  for (int t = 0; t < 5; ++t) p.filas.push_back({10.0f, {{20.0f, 1.0f}}});
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {Arco(0, 1, {{1, -1.0f}, {2, 1.0f}, {3, 0.5f}, {4, 2.0f}}),
             Arco(0, 1, {{1, -1.0f}, {5, -1.0f}}),
             Arco(1, 0, {{2, 0.99995f}, {3, 0.9998f}}),
             Arco(1, 0, {{4, 1.5f}, {5, -0.25f}})};
  p.bloques = {b};
  EXPECT_EQ(Preparar(p), "");
  const ProblemaLP& P = problemaLP;
  // Arc 1: -1, +1 and 0.5 take MG5, MG6 and MG3; only the 2 stays in the list.
  EXPECT_EQ(P.MG5(1), 1);
  EXPECT_EQ(P.MG6(1), 2);
  EXPECT_EQ(P.MG3(1), 3);
  EXPECT_FLOAT_EQ(P.ALAMBD(1), 0.5f);
  // Arc 2: the second -1 goes to MG3 with ALAMBD -1.
  EXPECT_EQ(P.MG5(2), 1);
  EXPECT_EQ(P.MG3(2), 5);
  EXPECT_FLOAT_EQ(P.ALAMBD(2), -1.0f);
  EXPECT_EQ(P.MG6(2), 0);
  // Arc 3: 0.99995 counts as +1, 0.9998 does not.
  EXPECT_EQ(P.MG6(3), 2);
  EXPECT_EQ(P.MG3(3), 3);
  EXPECT_FLOAT_EQ(P.ALAMBD(3), 0.9998f);
  // Arc 4: 1.5 is its coefficient, -0.25 stays in the list.
  EXPECT_EQ(P.MG3(4), 4);
  EXPECT_FLOAT_EQ(P.ALAMBD(4), 1.5f);
  ASSERT_EQ(controlOrimal.NBSUP, 2);
  EXPECT_EQ(P.ICSUP(1), 1);
  EXPECT_EQ(P.ILSUP(1), 4);
  EXPECT_FLOAT_EQ(P.COSUP(1), 2.0f);
  EXPECT_EQ(P.ICSUP(2), 4);
  EXPECT_EQ(P.ILSUP(2), 5);
  EXPECT_FLOAT_EQ(P.COSUP(2), -0.25f);
  EXPECT_EQ(P.INDSP(0), 0);
  EXPECT_EQ(P.INDSP(1), 2);
  // Every arc is its own type; the types end with the artificial one.
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(P.MG4(a), a);
  EXPECT_EQ(controlOrimal.NBTYP, 5);
  EXPECT_FLOAT_EQ(P.CCOUT(5), 998899.0f);
  EXPECT_FLOAT_EQ(P.BSUP(5), 9998999.0f);
  EXPECT_FLOAT_EQ(P.ALAMBD(5), 0.0f);
}

TEST_F(Preparacion, ArcosSimplesYListaPorBloque) {
  // Two blocks of 3 and 4 vertices: the second block's arcs move up by the first block's three
  // artificial arcs, and its kept coefficients are numbered within the block.
  ProblemaP p;
  p.filas = {{10.0f, {{20.0f, 1.0f}}}, {10.0f, {{20.0f, 1.0f}}}};
  BloqueP b1;
  b1.pcum = {1.0f, -5.0f, 4.0f};
  b1.arcos = {Arco(1, 2), Arco(0, 3), Arco(2, 0)};
  BloqueP b2;
  b2.pcum = {0.0f, 0.0f, 0.0f, 0.0f};
  b2.arcos = {Arco(1, 2), Arco(2, 3), Arco(3, 4, {{1, 0.5f}, {2, 0.25f}}), Arco(4, 1)};
  p.bloques = {b1, b2};
  EXPECT_EQ(Preparar(p), "");
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  EXPECT_EQ(C.NBGH, 7 + 7);
  EXPECT_EQ(P.JN(0), 0);
  EXPECT_EQ(P.JN(1), 6);
  EXPECT_EQ(P.JN(2), 14);
  // Block 1: its arcs, then one artificial arc per vertex in vertex order.
  EXPECT_EQ(P.MG1(1), 1);
  EXPECT_EQ(P.MG2(1), 2);
  EXPECT_EQ(P.MG1(2), 3);  // head only: +3
  EXPECT_EQ(P.MG2(2), 0);
  EXPECT_EQ(P.MG1(3), -2);  // tail only: -2
  EXPECT_EQ(P.MG2(3), 0);
  const int esperadoMG1[3] = {1, -2, 3};  // by the sign of PCUM
  for (int v = 1; v <= 3; ++v) {
    const int a = 3 + v;
    EXPECT_EQ(P.MG1(a), esperadoMG1[v - 1]) << v;
    EXPECT_EQ(P.MG2(a), 0);
    EXPECT_EQ(P.MG4(a), 8);  // the artificial type after the 7 arc types
    EXPECT_EQ(P.JBAS(a), v);
    EXPECT_EQ(P.MUM(v), a);
    EXPECT_DOUBLE_EQ(P.XH(v), std::fabs(p.bloques[0].pcum[v - 1]));
  }
  // Block 2 starts 3 positions higher than in the caller's numbering.
  EXPECT_EQ(P.MG1(7), 1);
  EXPECT_EQ(P.MG2(7), 2);
  EXPECT_EQ(P.MG4(7), 4);
  EXPECT_EQ(P.MG4(9), 6);
  EXPECT_EQ(P.MG3(9), 1);
  EXPECT_EQ(P.JBAS(7), -32000);
  for (int v = 4; v <= 7; ++v) EXPECT_EQ(P.MUM(v), 7 + v);
  EXPECT_EQ(P.JNC(1), 0);
  EXPECT_EQ(P.JNC(2), 3);
  EXPECT_EQ(C.NBSUP, 1);
  EXPECT_EQ(P.ICSUP(1), 3);  // third arc of block 2
  EXPECT_EQ(P.INDSP(1), 0);
  EXPECT_EQ(P.INDSP(2), 1);
  // The first basis: every vertex covered by its artificial arc at |PCUM|.
  EXPECT_DOUBLE_EQ(C.ZED, (1.0 + 5.0 + 4.0) * 998899.0 + 2.0 * 10.0f * 1.0f);
}

TEST_F(Preparacion, GruposArtificialesYPrimeraBase) {
  ProblemaP p;
  p.filas = {{0.0f, {{30.0f, 10.0f}}},                     // right-hand side 0: artificial first
             {100.0f, {{30.0f, 10.0f}, {50.0f, 20.0f}}},   // bounds short of it: artificial last
             {60.0f, {{30.0f, 10.0f}, {50.0f, 20.0f}}},    // neither
             {0.0005f, {}}};                               // both, and no group of its own
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {Arco(0, 1)};
  p.bloques = {b};
  EXPECT_EQ(Preparar(p), "");
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  ASSERT_EQ(C.NBGT, 5 + 1 + 1 + 2);
  const int iptgt[5] = {0, 2, 5, 7, 9};
  for (int t = 0; t <= 4; ++t) EXPECT_EQ(P.IPTGT(t), iptgt[t]) << t;
  const float cotas[9] = {9998999.0f, 30.0f, 30.0f, 50.0f, 9998999.0f, 30.0f, 50.0f, 9998999.0f, 9998999.0f};
  const float costes[9] = {-998899.0f, 10.0f, 10.0f, 20.0f, 998899.0f, 10.0f, 20.0f, -998899.0f, 998899.0f};
  for (int g = 1; g <= 9; ++g) {
    EXPECT_FLOAT_EQ(P.PMGROU(g), cotas[g - 1]) << g;
    EXPECT_FLOAT_EQ(P.CGROU(g), costes[g - 1]) << g;
  }
  EXPECT_FLOAT_EQ(P.CONS(1), 9998999.0f);
  EXPECT_FLOAT_EQ(P.CONS(2), 100.0f);
  EXPECT_FLOAT_EQ(P.CONS(3), 60.0f);
  // Row 1: the artificial group is the key, at its bound.
  EXPECT_EQ(P.JBGR(1), 1);
  EXPECT_DOUBLE_EQ(P.XGROU(1), 9998999.0);
  // Row 2: 30 and 50 filled, the last artificial group keyed at 20.
  EXPECT_EQ(P.JBGR(2), 5);
  EXPECT_DOUBLE_EQ(P.XGROU(2), 20.0);
  // Row 3: 30 filled, the second group keyed at 30.
  EXPECT_EQ(P.JBGR(3), 7);
  EXPECT_DOUBLE_EQ(P.XGROU(3), 30.0);
  // Row 4: 9998999.0005 in 32 bits is the artificial bound itself: that group is the key.
  EXPECT_EQ(P.JBGR(4), 8);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(P.II(t), -t);
    EXPECT_EQ(P.JNDGR(t), 0);
  }
  const double zed = 9998999.0 * -998899.0 + (30.0 * 10.0 + 50.0 * 20.0 + 20.0 * 998899.0) +
                     (30.0 * 10.0 + 30.0 * 20.0) + static_cast<double>(P.XGROU(4)) * -998899.0;
  EXPECT_NEAR(C.ZED, zed, 1.0);
  // The constants of a fresh preparation.
  EXPECT_EQ(C.JBASNB, 32000);
  EXPECT_EQ(C.NPERIO, 1000);
  EXPECT_EQ(C.NAPPEL, 0);
  EXPECT_EQ(C.IT, 0);
  EXPECT_EQ(C.NECHAN, 0);
  EXPECT_EQ(C.CVA, 998899);
  EXPECT_EQ(C.BVA, 9998999);
  EXPECT_EQ(C.NBGTPR, 5);
  EXPECT_EQ(C.NBGHPR, 1);
  EXPECT_EQ(P.NITB(1), 0);
}

TEST_F(Preparacion, ToleranciaPorNivel) {
  const struct {
    int nivel;
    double eps;
  } casos[] = {{0, 1e-9}, {1, 1e-7}, {2, 1e-5}, {3, 5e-5}, {4, 1e-11}, {5, 1e-11},
               {6, 9e-5}, {8, 9e-5}, {10, 9e-5}, {-1, 9e-5}};
  ProblemaP p;
  p.filas = {{1.0f, {{2.0f, 1.0f}}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {Arco(0, 1)};
  p.bloques = {b};
  for (const auto& c : casos) {
    Cargar(p);
    estadoOrimal.EstadoOrimal = c.nivel;
    INITVA();
    EXPECT_EQ(controlOrimal.EPS, c.eps) << "level " << c.nivel;
  }
}

// The preparation's messages, each from one fault of an otherwise sound problem; `sigue` when the
// solve goes on (the vertex's artificial arc covers it and the result flag says so).
struct CasoMensaje {
  const char* nombre;
  void (*estropear)();
  const char* mensaje;
  bool sigue;
};

ProblemaP Base() {
  ProblemaP p;
  p.filas = {{10.0f, {{20.0f, 1.0f}}}, {5.0f, {{20.0f, 2.0f}}}};
  BloqueP b;
  b.pcum = {-3.0f, 0.0f};
  b.arcos = {Arco(1, 2, {{1, 1.0f}}), Arco(2, 0, {{1, 0.5f}, {2, 0.75f}}), Arco(1, 0)};
  p.bloques = {b};
  return p;
}

const CasoMensaje kMensajes[] = {
    {"MasArcosQueNBGHDIM", [] { controlOrimal.NBGHDIM = 2; }, "   SP CONMAT : NBGH DEPASSE SA DIM.", false},
    {"ColumnasDesordenadas",
     [] {
       problemaLP.ICSUP(1) = 2;
       problemaLP.ICSUP(2) = 1;
     },
     "   SP CONMAT : LES ICSUPS NE SONT PAS RANGES DS L'ORDRE CROISSANT", false},
    {"FilasDesordenadas",
     [] {
       problemaLP.ILSUP(2) = 2;
       problemaLP.ILSUP(3) = 1;
     },
     "   SP CONMAT : LES ILSUPS DE LA COL.       2 NE SONT PAS RANGES DS L'ORDRE CROISSANT", false},
    {"FilaFueraDeRango", [] { problemaLP.ILSUP(3) = 3; },
     "   SP CONMAT : INCOHERENCE DES VALEURS DE ILSUP SUR LA COL.      2 DE LA MAT.R", false},
    {"FilaRepetida", [] { problemaLP.ILSUP(3) = 1; },
     "   SP CONMAT : INCOHERENCE DES VALEURS DE ILSUP SUR LA COL.      2 DE LA MAT.R", false},
    {"ExtremoFueraDelBloque", [] { problemaLP.MG2(3) = 3; },
     "   SP CONMAT : INCOHERENCE DES VALEURS DE MG1,MG2 SUR LA COL.      3 DE LA MAT.P", false},
    {"ArcoSinExtremos",
     [] {
       problemaLP.MG1(3) = 0;
       problemaLP.MG2(3) = 0;
     },
     "   SP CONMAT : INCOHERENCE DES VALEURS DE MG1,MG2 SUR LA COL.      3 DE LA MAT.P", false},
    {"VerticeSinArcos",
     [] {
       // A third vertex that no arc touches, with a right-hand side its artificial arc meets.
       problemaLP.PCUM(3) = 2.0f;
       problemaLP.JNDMUM(1) = 3;
       controlOrimal.NBLIQP = 3;
     },
     "   SP CONMAT : EXISTENCE DE LIGNE NULLE AU BLOC      1 DE LA MAT.P", true},
    {"BloqueSinSimplesDesequilibrado",
     [] {
       // Only the two-ended arc is left, and the right-hand sides add up to 0.002.
       problemaLP.JN(1) = 1;
       controlOrimal.NBGH = 1;
       controlOrimal.NBSUP = 1;
       problemaLP.PCUM(1) = -1.0f;
       problemaLP.PCUM(2) = 1.002f;
     },
     "   SP CONMAT : BLOC    1 SANS BOUCLE AVEC SOMME DES SEC.MEMB.    0.002 NON NULLE", true},
    {"SinSitioParaElTipoArtificial", [] { controlOrimal.NBGHDIM = 3; }, "   SP INITVA : NBGH DEPASSE SA DIM.", false},
    {"NDARCInsuficiente", [] { controlOrimal.NDARC = 4; }, "   SP INITVA : DIM. NDARC INSUFFISANTE.", false},
    {"PcumSobreLaCotaArtificial", [] { problemaLP.PCUM(1) = 1.0e7f; },
     "   SP INITVA : PCUM SUPERIEURE A LA B.SUP D'UNE V.A.", false},
    {"PunterosDeArcosSinPrimerArco", [] { problemaLP.JN(0) = 1; },
     "   SP INITVA : LE NB. DE VA. N'EST PAS CELUI PREVU.", false},
    {"SinSitioParaLosGruposArtificiales", [] { controlOrimal.NBGTDIM = 5; }, "   SP INITVA : NBGT DEPASSE SA DIM.",
     false},
    {"PunterosDeGruposCortos", [] { problemaLP.IPTGT(2) = 1; }, "   SP INITVA : NBGT N'EST PAS CELUI PREVU.", false},
};

class MensajesPreparacion : public Preparacion, public testing::WithParamInterface<CasoMensaje> {};

TEST_P(MensajesPreparacion, MensajeEpilogoYDesenlace) {
  const CasoMensaje& c = GetParam();
  ProblemaP p = Base();
  Cargar(p);
  c.estropear();
  testing::internal::CaptureStdout();
  ORIMAL();
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida.substr(0, salida.find('\n') + 1), std::string(c.mensaje) + "\n");
  EXPECT_NE(salida.find(std::string(c.mensaje) + "\n Errores Graves \n"), std::string::npos) << salida;
  // The epilogue's line reaches the run log's unit as well.
  textio::Cerrar(999);
  EXPECT_NE(LeerArchivo("fort.999").find(" Errores Graves"), std::string::npos);
  if (c.sigue) {
    EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
    EXPECT_EQ(problemaLP.BER, 1);
  } else {
    // Half prepared: no solve, no results.
    EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
    EXPECT_EQ(problemaLP.BER, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, MensajesPreparacion, testing::ValuesIn(kMensajes),
                         [](const testing::TestParamInfo<CasoMensaje>& i) { return std::string(i.param.nombre); });

TEST_F(Preparacion, SecMemSinGrupoClaveEsBaseInvalida) {
  // A right-hand side beyond the row's own bounds plus the artificial bound: the first basis has
  // no key group for the row.
  ProblemaP p = Base();
  p.filas[1].secmem = 2.0e7f;
  Cargar(p);
  testing::internal::CaptureStdout();
  ORIMAL();
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida, "   SP INITVA : PAS DE GROUPE CLE POUR LA CONTRAINTE      2\n Errores Graves \n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
}

TEST_F(Preparacion, ColumnaDeLaListaMasAllaDelUltimoArco) {
  // A coefficient of a column the problem does not have would be dropped without a word.
  ProblemaP p = Base();
  Cargar(p);
  problemaLP.ICSUP(4) = 4;
  problemaLP.ILSUP(4) = 1;
  problemaLP.COSUP(4) = 3.0f;
  controlOrimal.NBSUP = 4;
  testing::internal::CaptureStdout();
  ORIMAL();
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(salida, "   SP CONMAT : INCOHERENCE DES VALEURS DE ICSUP SUR LA COL.      4 DE LA MAT.R\n Errores Graves \n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
}

}  // namespace
}  // namespace vorda
