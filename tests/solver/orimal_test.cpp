// ORIMAL through its entry: small problems worked by hand, the statuses it leaves, the limits it
// refuses, the state it keeps from one solve to the next, and the ends of a solve that cannot
// finish.
#include <gtest/gtest.h>

#include <string>

#include "solver/algebra.h"
#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Orimal : public PruebaSolver {};

int Contar(const std::string& s, const std::string& que) {
  int n = 0;
  for (std::size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1)) ++n;
  return n;
}

// A reservoir that must release 40 feeds a turbine (free energy, +1 in the row) or a spill; the
// row's 100 is met by the turbine's 40 and then by the groups in merit order.
ProblemaP Hidro() {
  ProblemaP p;
  p.filas = {{100.0f, {{30.0f, 10.0f}, {50.0f, 20.0f}, {100.0f, 50.0f}}}};
  BloqueP b;
  b.pcum = {-40.0f};
  b.arcos = {{1, 0, 40.0f, 0.0f, {{1, 1.0f}}}, {1, 0, 100.0f, 0.0f, {}}, {1, 0, 100.0f, 500.0f, {{1, 1.0f}}}};
  p.bloques = {b};
  return p;
}

TEST_F(Orimal, TurbinaYGrupos) {
  const ProblemaP p = Hidro();
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(P.BER, 0);
  EXPECT_DOUBLE_EQ(P.CVC, 30.0 * 10.0 + 30.0 * 20.0);
  EXPECT_DOUBLE_EQ(P.CVE, 0.0);
  // The row's dual is the marginal group's cost; the turbine is worth it at the vertex.
  EXPECT_DOUBLE_EQ(P.KSR(1), 20.0);
  EXPECT_FLOAT_EQ(P.XRP(1), 40.0f);
  EXPECT_EQ(P.IETARP(1), 8);
  EXPECT_FLOAT_EQ(P.XRP(2), 0.0f);
  EXPECT_FLOAT_EQ(P.XRP(3), 0.0f);
  EXPECT_EQ(P.IETARP(3), -8);
  EXPECT_FLOAT_EQ(P.XS0(1), 30.0f);
  EXPECT_FLOAT_EQ(P.XS0(2), 30.0f);
  EXPECT_FLOAT_EQ(P.XS0(3), 0.0f);
  const int estados[3] = {8, 0, -8};
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(P.IETAS0(g), estados[g - 1]);
  // The final basis's duals, vertices included, are those of dense algebra.
  EXPECT_EQ(CompararDuales(1e-9), "");
}

TEST_F(Orimal, DosBloquesEnUnSobrebloque) {
  // Two valleys feeding one row: the vertex duals of both blocks come back in K0P.
  ProblemaP p;
  p.filas = {{90.0f, {{100.0f, 30.0f}}}};
  BloqueP a;
  a.pcum = {-50.0f, 0.0f};
  a.arcos = {{1, 2, 60.0f, 0.0f, {{1, 1.0f}}}, {1, 2, 100.0f, 0.0f, {}}, {2, 0, 200.0f, 0.0f, {}}};
  BloqueP b;
  b.pcum = {-20.0f};
  b.arcos = {{1, 0, 15.0f, 0.0f, {{1, 2.0f}}}, {1, 0, 100.0f, -1.0f, {}}};
  p.bloques = {a, b};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(P.BER, 0);
  // Block 1 turbines all 50 (free); block 2's turbine gives 2 per unit: 15 units for 30, its
  // other 5 units are stored at -1; the group gives the remaining 10.
  EXPECT_FLOAT_EQ(P.XRP(1), 50.0f);
  EXPECT_FLOAT_EQ(P.XRP(4), 15.0f);
  EXPECT_FLOAT_EQ(P.XRP(5), 5.0f);
  EXPECT_FLOAT_EQ(P.XS0(1), 10.0f);
  EXPECT_DOUBLE_EQ(P.CVC, 300.0 - 5.0);
  EXPECT_DOUBLE_EQ(P.KSR(1), 30.0);
  // The reservoir of block 2 gains -1 a unit stored (the store arc is basic).
  EXPECT_DOUBLE_EQ(P.K0P(3), 1.0);
  EXPECT_EQ(CompararDuales(1e-9), "");
}

TEST_F(Orimal, SoloFilasSinBloques) {
  ProblemaP p;
  p.filas = {{15.0f, {{10.0f, 1.0f}, {10.0f, 2.0f}}}, {0.0f, {{4.0f, 3.0f}}}};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(problemaLP.BER, 0);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), 10.0f);
  EXPECT_FLOAT_EQ(problemaLP.XS0(2), 5.0f);
  EXPECT_FLOAT_EQ(problemaLP.XS0(3), 0.0f);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 20.0);
  EXPECT_DOUBLE_EQ(problemaLP.KSR(1), 2.0);
}

TEST_F(Orimal, EstadoSobreDiezNoTocaNada) {
  Cargar(Hidro());
  estadoOrimal.EstadoOrimal = 11;
  problemaLP.BER = 7;
  problemaLP.XS0(1) = -3.0f;
  controlOrimal.NUIMP = 7;
  controlOrimal.NUERR = 8;
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 11);
  EXPECT_EQ(problemaLP.BER, 7);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
  EXPECT_EQ(controlOrimal.NBGT, 3);
  EXPECT_EQ(problemaLP.IPTGT(1), 3);
  EXPECT_EQ(controlOrimal.NUIMP, 7);
  EXPECT_EQ(controlOrimal.NUERR, 8);
}

TEST_F(Orimal, UnidadesDeListadoVuelvenASeis) {
  Cargar(Hidro());
  controlOrimal.NUIMP = 7;
  controlOrimal.NUERR = 8;
  Salida([] { ORIMAL(); });
  EXPECT_EQ(controlOrimal.NUIMP, 6);
  EXPECT_EQ(controlOrimal.NUERR, 6);
}

// The limits the solver checks at entry, and the pointers that must fit the counts: each refused
// with its message, the error epilogue and an invalid basis, before anything is written.
struct CasoLimite {
  const char* nombre;
  void (*estropear)();
  const char* mensaje;
};

const CasoLimite kLimites[] = {
    {"NT", [] { controlOrimal.NTDIM = 0; }, "   SP ORIMAL : NT DEPASSE SA DIM."},
    {"NBLIQP", [] { controlOrimal.NBLIQPDIM = 0; }, "   SP ORIMAL : NBLIQP DEPASSE SA DIM."},
    {"NSBLOC", [] { controlOrimal.NSBLOC = 2; }, "   SP ORIMAL : NSBLOC DEPASSE SA DIM."},
    {"NBLOC", [] { controlOrimal.NBLOCDIM = 0; }, "   SP ORIMAL : NBLOC DEPASSE SA DIM."},
    {"NBSUP", [] { controlOrimal.NBSUPDIM = 1; }, "   SP ORIMAL : NBSUP DEPASSE SA DIM."},
    {"NBSUPNegativo", [] { controlOrimal.NBSUP = -1; }, "   SP ORIMAL : NBSUP DEPASSE SA DIM."},
    {"NBGTMasAllaDeSuTabla", [] { controlOrimal.NBGTDIM = 2; }, "   SP INITVA : NBGT DEPASSE SA DIM."},
    {"NBGHNegativo", [] { controlOrimal.NBGH = -1; }, "   SP CONMAT : NBGH DEPASSE SA DIM."},
    {"JNMasAllaDeNBGH", [] { problemaLP.JN(1) = 4; }, "   SP ORIMAL : POINTEURS JN INCOHERENTS."},
    {"JNDMUMDistintoDeNBLIQP", [] { controlOrimal.NBLIQP = 2; }, "   SP ORIMAL : POINTEURS JNDMUM INCOHERENTS."},
    {"IPTGTMasAllaDeNBGT", [] { problemaLP.IPTGT(1) = 4; }, "   SP ORIMAL : POINTEURS IPTGT INCOHERENTS."},
    {"JNDecreciente", [] { problemaLP.JN(0) = 2; problemaLP.JN(1) = 1; }, "   SP ORIMAL : POINTEURS JN INCOHERENTS."},
    {"LNMasAllaDeNBLOC", [] { problemaLP.LN(1) = 2; }, "   SP ORIMAL : POINTEURS LN INCOHERENTS."},
};

class LimitesDeEntrada : public Orimal, public testing::WithParamInterface<CasoLimite> {};

TEST_P(LimitesDeEntrada, MensajeYBaseInvalida) {
  Cargar(Hidro());
  GetParam().estropear();
  problemaLP.XS0(1) = -3.0f;
  problemaLP.BER = 7;
  problemaLP.MG4(1) = 0;
  const std::string salida = Salida([] { ORIMAL(); });
  EXPECT_EQ(salida, std::string(GetParam().mensaje) + "\n Errores Graves \n");
  EXPECT_NE(RegistroLog().find(" Errores Graves"), std::string::npos);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
  EXPECT_EQ(problemaLP.BER, 0);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
  // Nothing was prepared.
  EXPECT_EQ(problemaLP.MG4(1), 0);
  EXPECT_EQ(controlOrimal.NBGH, GetParam().nombre == std::string("NBGHNegativo") ? -1 : 3);
}

INSTANTIATE_TEST_SUITE_P(Casos, LimitesDeEntrada, testing::ValuesIn(kLimites),
                         [](const testing::TestParamInfo<CasoLimite>& i) { return std::string(i.param.nombre); });

// A degenerate problem on which the method, with its own tie-breaks and no rule against cycling,
// comes back to a basis it has already had: eight exchanges of step 0, over and over.
ProblemaP Ciclo() {
  ProblemaP p;
  p.filas = {{0.0f, {}}, {0.0f, {{2.0f, -1.0f}}}, {0.0f, {}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 2.0f, -6.0f, {{1, -2.0f}}},
             {0, 1, 1.0f, -1.0f, {{1, -0.5f}, {2, 1.5f}, {3, -0.5f}}},
             {1, 0, 1.0f, 2.0f, {{1, 1.0f}, {2, -0.5f}}},
             {1, 0, 2.0f, 1.0f, {{1, 0.25f}, {2, -1.5f}}},
             {0, 1, 1.0f, -6.0f, {{1, -0.5f}}},
             {0, 1, 1.0f, -4.0f, {{3, 1.0f}}}};
  p.bloques = {b};
  return p;
}

TEST_F(Orimal, UnCicloTerminaComoBaseInvalida) {
  Cargar(Ciclo());
  problemaLP.XS0(1) = -3.0f;
  controlOrimal.IMP = 2;
  const std::string salida = Salida([] { ORIMAL(); });
  // 50 x (3 rows + 4 groups + 7 arcs, artificial ones included).
  EXPECT_NE(salida.find("   SP PRIMAL : LIMITE DE       700 ITERATIONS ATTEINTE\n Errores Graves \n"),
            std::string::npos);
  EXPECT_EQ(controlOrimal.ITPRIM, 700);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
  // The basis check ran at every iteration and found the bookkeeping sound all along.
  EXPECT_EQ(salida.find("ERREUR"), std::string::npos);
  // The same eight exchanges again and again, at one objective: the iteration lines of
  // iterations 8 and 16 differ in their count only.
  auto Linea = [&](const std::string& it) {
    const std::size_t i = salida.find(it);
    EXPECT_NE(i, std::string::npos) << it;
    if (i == std::string::npos) return std::string();
    const std::size_t ini = salida.rfind('\n', i) + 1;
    std::string l = salida.substr(ini, salida.find('\n', i) - ini);
    l.replace(l.find(it), it.size(), "");
    return l;
  };
  EXPECT_EQ(Linea("IT    8CAN"), Linea("IT   16CAN"));
  EXPECT_EQ(Linea("IT    9CAN"), Linea("IT  641CAN"));
}

TEST_F(Orimal, DosResolucionesEnUnProceso) {
  // NDIM beyond 16-bit addressing makes the basis check say so: a cheap sign that it ran.
  controlOrimal.NDIM = 40000;
  controlOrimal.IMP = 1;
  Cargar(Hidro());
  const std::string primera = Salida([] { ORIMAL(); });
  EXPECT_EQ(Contar(primera, " **** NDIM DOIT ETRE INFERIEUR A 32767"), 1);
  EXPECT_EQ(Contar(primera, "   ***** SP RINIT"), 0);
  EXPECT_EQ(ContadorVerificacion, 1);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 900.0);

  Cargar(Hidro());
  const std::string segunda = Salida([] { ORIMAL(); });
  EXPECT_EQ(Contar(segunda, " **** NDIM DOIT ETRE INFERIEUR A 32767"), 0);
  // The first reinversion of a later solve recomputes the values of the first basis.
  const std::size_t pivot = segunda.find("   ***** SP PIVOT : NB DPRIM");
  ASSERT_NE(pivot, std::string::npos);
  EXPECT_EQ(segunda.find("   ***** SP RINIT"), segunda.find('\n', pivot) + 1);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 900.0);
  EXPECT_DOUBLE_EQ(problemaLP.KSR(1), 20.0);
}

// Three rows and a reservoir whose five turbines feed two rows each: the exchanges fill the
// inverse beyond a tight capacity early on.
ProblemaP Relleno() {
  ProblemaP p;
  p.filas = {{30.0f, {{50.0f, 100.0f}}}, {20.0f, {{50.0f, 100.0f}}}, {10.0f, {{50.0f, 100.0f}}}};
  BloqueP b;
  b.pcum = {-40.0f};
  b.arcos = {{1, 0, 20.0f, 1.0f, {{1, 0.5f}, {2, 0.25f}}},
             {1, 0, 20.0f, 2.0f, {{2, 0.5f}, {3, 0.75f}}},
             {1, 0, 20.0f, 3.0f, {{1, 0.75f}, {3, 0.5f}}},
             {1, 0, 20.0f, 4.0f, {{1, 0.25f}, {2, 0.5f}, {3, 0.25f}}},
             {1, 0, 20.0f, 5.0f, {{2, 1.5f}}},
             {1, 0, 100.0f, 50.0f, {}}};
  p.bloques = {b};
  return p;
}

TEST_F(Orimal, DesbordeDeLaInversa) {
  // The inverse overflows at the fourth iteration; the solve reinverts at the exchanged basis and
  // goes on, and overflows again at the next iteration: the inverse of these bases does not fit.
  Cargar(Relleno());
  controlOrimal.NDIM = 7;
  problemaLP.XS0(1) = -3.0f;
  const std::string salida = Salida([] { ORIMAL(); });
  const std::string linea = "     SP EDPRI: LE NB D'ELEMENTS NON NULS DANS DPRIM DEPASSE LE DIMENSIONNEMENT:         7\n";
  // To the console and to the error unit (both standard output here), then the epilogue; once
  // for each overflow.
  EXPECT_EQ(salida, linea + linea + " Errores Graves \n" + linea + linea + " Errores Graves \n");
  const std::string log = RegistroLog();
  EXPECT_EQ(log, linea + " Errores Graves \n" + linea + " Errores Graves \n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
  EXPECT_EQ(controlOrimal.IT, 5);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
}

TEST_F(Orimal, CandidatosGuardadosDeUnProblemaMayor) {
  // A solve ended by an overflow of the inverse leaves its list of arc candidates behind; the
  // next, smaller problem must drop the entries that name arcs it does not have.
  Cargar(Relleno());
  controlOrimal.NDIM = 7;
  Salida([] { ORIMAL(); });
  ASSERT_EQ(estadoOrimal.EstadoOrimal, 99);
  ASSERT_EQ(listaCandidatosArco.propietario, 1);
  bool ajena = false;
  for (int i = 1; i <= kCapacidadLista; ++i) {
    ajena = ajena || (listaCandidatosArco.CP(i) < -1e-9 && listaCandidatosArco.arco(i) > 2);
  }
  ASSERT_TRUE(ajena);
  controlOrimal.NDIM = 32760;
  ProblemaP p;
  p.filas = {{10.0f, {{20.0f, 3.0f}}}};
  BloqueP b;
  b.pcum = {-4.0f};
  b.arcos = {{1, 0, 10.0f, 1.0f, {{1, 1.0f}}}};
  p.bloques = {b};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(problemaLP.BER, 0);
  EXPECT_FLOAT_EQ(problemaLP.XRP(1), 4.0f);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), 6.0f);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 4.0 + 18.0);
  for (int i = 1; i <= kCapacidadLista; ++i) EXPECT_FALSE(listaCandidatosArco.CP(i) < 0.0 && listaCandidatosArco.arco(i) > 2);
}

// Solves Hidro, then claims its dear third arc (nonbasic, reduced cost far from 0) basic: every
// pricing of the prepared problem then finds a basic arc off zero, a loss of precision.
void PrecisionPerdida() {
  Cargar(Hidro());
  ORIMAL();
  controlOrimal.IPREP = 1;
  problemaLP.JBAS(3) = 31999;
  controlOrimal.IMP = 1;
}

TEST_F(Orimal, CientoUnaFallasDePrecision) {
  Salida(PrecisionPerdida);
  testing::internal::CaptureStderr();
  const std::string salida = Salida([] { ORIMAL(); });
  const std::string errores = testing::internal::GetCapturedStderr();
  const std::size_t aviso = salida.find(" ****** WARNING :  PRECISION  ******\n");
  ASSERT_NE(aviso, std::string::npos);
  // The first reinversion, then one for each of the first 100 failures; the 101st warns.
  EXPECT_EQ(Contar(salida.substr(0, aviso), "***** SP PIVOT : NB DPRIM"), 101);
  EXPECT_EQ(Contar(salida, " ****** WARNING :  PRECISION  ******"), 1);
  EXPECT_EQ(errores, " ****** WARNING :  PRECISION  ******\n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 1);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 900.0);
}

TEST_F(Orimal, PrecisionAgotadaAbandonaSinResultados) {
  Salida(PrecisionPerdida);
  estadoOrimal.EstadoOrimal = 10;
  problemaLP.CVC = -1.0;
  problemaLP.XS0(1) = -3.0f;
  testing::internal::CaptureStderr();
  Salida([] { ORIMAL(); });
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 11);
  EXPECT_EQ(problemaLP.BER, 0);
  EXPECT_DOUBLE_EQ(problemaLP.CVC, -1.0);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
}

TEST_F(Orimal, PeriodoDeReinversion) {
  Cargar(Hidro());
  Salida([] { ORIMAL(); });
  EXPECT_EQ(controlOrimal.NPERIO, 900);  // the preparation's 1000, clamped
  const struct {
    int dado, usado;
  } casos[] = {{400, 500}, {500, 500}, {700, 700}, {900, 900}, {901, 900}};
  for (const auto& c : casos) {
    // An already prepared problem keeps the period it is given.
    controlOrimal.IPREP = 1;
    controlOrimal.NPERIO = c.dado;
    Salida([] { ORIMAL(); });
    EXPECT_EQ(controlOrimal.NPERIO, c.usado) << c.dado;
  }
}

TEST_F(Orimal, TrazaDetalladaSegunIMP) {
  const struct {
    int imp;
    bool desdeElInicio;
    int desdeIteracion;  // the first iteration whose transformed column is traced, 0 = never
  } casos[] = {{3, true, 1}, {4, false, 0}, {5, false, 3}};
  for (const auto& c : casos) {
    // Each case in a fresh directory with the solver as newly loaded; the previous case's
    // directory is removed first.
    TearDown();
    SetUp();
    Cargar(Ciclo());
    controlOrimal.IMP = c.imp;
    const std::string s = Salida([] { ORIMAL(); });
    const std::size_t primeraLinea = s.find(" IR   ");
    ASSERT_NE(primeraLinea, std::string::npos);
    const std::size_t qunuug = s.find(" ***** SP QUNUUG :");
    EXPECT_EQ(qunuug != std::string::npos && qunuug < primeraLinea, c.desdeElInicio) << c.imp;
    const std::size_t cbarst = s.find(" ****** SP CBARST");
    if (c.desdeIteracion == 0) {
      EXPECT_EQ(cbarst, std::string::npos) << c.imp;
      continue;
    }
    ASSERT_NE(cbarst, std::string::npos) << c.imp;
    // The iteration lines show the count before the iteration is made.
    const std::string antes = "IT" + std::string(5 - std::to_string(c.desdeIteracion - 1).size(), ' ') +
                              std::to_string(c.desdeIteracion - 1) + "CAN";
    const std::size_t linea = s.rfind(" IR   ", cbarst);
    EXPECT_EQ(s.substr(linea, s.find('\n', linea) - linea).find(antes) != std::string::npos, true)
        << c.imp << ": " << s.substr(linea, s.find('\n', linea) - linea);
  }
}

TEST_F(Orimal, TolerantesEnLaUnidad17) {
  Cargar(Hidro());
  estadoOrimal.EstadoOrimal = 1;
  Salida([] { ORIMAL(); });
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 1);
  textio::Cerrar(17);
  EXPECT_EQ(LeerArchivo("fort.17"), " eps:     0.1D-06\n eta:     0.1D-08\n");
}

}  // namespace
}  // namespace vorda
