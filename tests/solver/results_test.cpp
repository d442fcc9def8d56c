// Results of a solve: values and statuses of the columns, the report of the active artificial
// columns, the result flag, the two costs and the caller's numbering.
#include <gtest/gtest.h>

#include <string>

#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Resultados : public PruebaSolver {};

// A block of one vertex whose only arc is an inflow of cost 0 and right-hand side 0: it adds
// nothing to a problem but its shape.
BloqueP Neutro() {
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 10.0f, 0.0f, {}}};
  return b;
}

TEST_F(Resultados, FilaQueSusGruposNoCubren) {
  ProblemaP p;
  p.filas = {{100.0f, {{30.0f, 10.0f}, {50.0f, 20.0f}}}};
  p.bloques = {Neutro()};
  Cargar(p);
  const std::string salida = Salida([] { ORIMAL(); });
  EXPECT_EQ(salida,
            " ******** VA.ECART DE S/Q N[      3 NON NULLE =         20.00\n"
            "        ===> CONTRAINTE DE S,R NUMERO      1 NON VERIFIEE ]]\n");
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(P.BER, 1);
  EXPECT_DOUBLE_EQ(P.CVE, static_cast<double>(998899.0f * 20.0f));
  EXPECT_DOUBLE_EQ(P.CVC, 30.0 * 10.0 + 50.0 * 20.0);
  // The caller's two groups at their bounds; the arc at 0.
  EXPECT_FLOAT_EQ(P.XS0(1), 30.0f);
  EXPECT_FLOAT_EQ(P.XS0(2), 50.0f);
  EXPECT_EQ(P.IETAS0(1), 8);
  EXPECT_EQ(P.IETAS0(2), 8);
  EXPECT_FLOAT_EQ(P.XRP(1), 0.0f);
}

TEST_F(Resultados, GrupoArtificialPrimeroEnSuCota) {
  // Right-hand side 0: the first artificial group stays at its bound, silently, and its cost
  // product (formed in 32 bits) is in CVE.
  ProblemaP p;
  p.filas = {{0.0f, {{30.0f, 10.0f}}}};
  p.bloques = {Neutro()};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  EXPECT_EQ(problemaLP.BER, 0);
  EXPECT_DOUBLE_EQ(problemaLP.CVE, static_cast<double>(-998899.0f * 9998999.0f));
  EXPECT_DOUBLE_EQ(problemaLP.CVC, 0.0);
  EXPECT_EQ(problemaLP.IETAS0(1), -8);
}

TEST_F(Resultados, GrupoArtificialPrimeroFueraDeSuCotaPorMenosDeMedio) {
  // A row of right-hand side 0 that an inflow of 0.5 (forced by its vertex, at 0.5 a unit in
  // the row) overshoots: the first artificial group gives up 0.25 of its bound, cheaper than
  // leaving 0.5 on the vertex's artificial arc. In 32 bits 9998998.75 reads as the bound
  // itself; the shortfall is seen on the basic value.
  ProblemaP p;
  p.filas = {{0.0f, {}}};
  BloqueP b;
  b.pcum = {0.5f};
  b.arcos = {{0, 1, 10.0f, 0.0f, {{1, 0.5f}}}};
  p.bloques = {b};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }),
            " ******** VA.ECART DE S/Q N[      1 EGALE A    9998998.75 DIFF. DE SA BORNE =    9998999.00\n"
            "        ===> CONTRAINTE DE S,R NUMERO      1 NON VERIFIEE ]]\n");
  EXPECT_EQ(problemaLP.BER, 1);
  EXPECT_FLOAT_EQ(problemaLP.XRP(1), 0.5f);
}

TEST_F(Resultados, ArcoArtificialActivoDesdeUnMilesimo) {
  // A vertex asking 0.0005 (or 0.002) more than its only arc can give: its artificial arc keeps
  // the difference; below 0.001 it counts as inactive.
  const struct {
    float pcum;
    const char* salida;
    int ber;
  } casos[] = {
      {0.0005f, "", 0},
      {0.002f,
       " ******** VA.ECART DE R/P N[      2 NON NULLE =          0.00\n"
       "       ===> SURBLOC :   1  BLOC :    1  CONTRAINTE :     1 DU BLOC NON VERIFIEE ]]\n",
       1},
  };
  for (const auto& c : casos) {
    ProblemaP p;
    p.filas = {{5.0f, {{10.0f, 1.0f}}}};
    BloqueP b;
    b.pcum = {c.pcum};
    b.arcos = {{1, 0, 10.0f, 0.0f, {}}};  // an outflow: it cannot bring water in
    p.bloques = {b};
    Cargar(p);
    EXPECT_EQ(Salida([] { ORIMAL(); }), c.salida) << c.pcum;
    EXPECT_EQ(problemaLP.BER, c.ber);
    EXPECT_DOUBLE_EQ(problemaLP.CVE, c.ber ? static_cast<double>(c.pcum * 998899.0f) : 0.0);
  }
}

// Three rows of two groups each, one of them with right-hand side 0 (an artificial group before
// its own) and one short of its bounds (an artificial group after them).
ProblemaP TresFilas() {
  ProblemaP p;
  p.filas = {{10.0f, {{6.0f, 1.0f}, {8.0f, 2.0f}}},
             {0.0f, {{5.0f, 3.0f}, {5.0f, 4.0f}}},
             {20.0f, {{4.0f, 5.0f}, {6.0f, 6.0f}}}};
  p.bloques = {Neutro()};
  return p;
}

TEST_F(Resultados, NumeracionDelLlamador) {
  Cargar(TresFilas());
  Salida([] { ORIMAL(); });
  const ProblemaLP& P = problemaLP;
  // Row 1: 6 + 4 of 8; row 2: nothing; row 3: both at their bounds, 10 short.
  const float x[6] = {6.0f, 4.0f, 0.0f, 0.0f, 4.0f, 6.0f};
  const int estado[6] = {8, 0, -8, -8, 8, 8};
  for (int g = 1; g <= 6; ++g) {
    EXPECT_FLOAT_EQ(P.XS0(g), x[g - 1]) << g;
    EXPECT_EQ(P.IETAS0(g), estado[g - 1]) << g;
  }
  EXPECT_EQ(P.BER, 1);
  EXPECT_DOUBLE_EQ(P.CVC, 6.0 + 8.0 + 20.0 + 36.0);
  EXPECT_EQ(controlOrimal.NBGTPR, 6);
  EXPECT_EQ(controlOrimal.NBGT, 8);
  EXPECT_EQ(controlOrimal.NBGHPR, 1);
  EXPECT_EQ(controlOrimal.NBGH, 2);
}

TEST_F(Resultados, NumeracionDelSolverConArtificiales) {
  controlOrimal.IECPEN = 1;
  Cargar(TresFilas());
  Salida([] { ORIMAL(); });
  const ProblemaLP& P = problemaLP;
  // Groups: row 1 (1, 2), row 2 (artificial 3, then 4, 5), row 3 (6, 7, artificial 8).
  const float x[8] = {6.0f, 4.0f, 9998999.0f, 0.0f, 0.0f, 4.0f, 6.0f, 10.0f};
  // The artificial group of row 2 is its key, basic at its bound.
  const int estado[8] = {8, 0, 1, -8, -8, 8, 8, 1};
  for (int g = 1; g <= 8; ++g) {
    EXPECT_FLOAT_EQ(P.XS0(g), x[g - 1]) << g;
    EXPECT_EQ(P.IETAS0(g), estado[g - 1]) << g;
  }
  // The arcs: the caller's inflow took the vertex from its artificial arc (a degenerate step).
  EXPECT_EQ(P.IETARP(1), 0);
  EXPECT_EQ(P.IETARP(2), -9);
}

TEST_F(Resultados, GrupoClaveCuyaPosicionTomoUnArco) {
  // 50 to meet: group 1 (30 at 10) first, then the turbine (at 25, cheaper than group 2 at 40)
  // basic in the row's position; group 1, the key, stays at its bound.
  ProblemaP p;
  p.filas = {{50.0f, {{30.0f, 10.0f}, {100.0f, 40.0f}}}};
  BloqueP b;
  b.pcum = {-100.0f};
  b.arcos = {{1, 0, 40.0f, 25.0f, {{1, 1.0f}}}, {1, 0, 100.0f, 0.0f, {}}};
  p.bloques = {b};
  Cargar(p);
  EXPECT_EQ(Salida([] { ORIMAL(); }), "");
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(P.BER, 0);
  EXPECT_FLOAT_EQ(P.XS0(1), 30.0f);
  EXPECT_EQ(P.IETAS0(1), 8);
  EXPECT_FLOAT_EQ(P.XS0(2), 0.0f);
  EXPECT_EQ(P.IETAS0(2), -8);
  EXPECT_FLOAT_EQ(P.XRP(1), 20.0f);
  EXPECT_EQ(P.IETARP(1), 0);
  EXPECT_FLOAT_EQ(P.XRP(2), 80.0f);
  EXPECT_EQ(P.IETARP(2), 0);
  EXPECT_DOUBLE_EQ(P.CVC, 300.0 + 500.0);
  EXPECT_DOUBLE_EQ(P.KSR(1), 25.0);
  EXPECT_DOUBLE_EQ(P.K0P(1), 0.0);
}

TEST_F(Resultados, ArcoEnSuCota) {
  ProblemaP p;
  p.filas = {{50.0f, {{100.0f, 40.0f}}}};
  BloqueP b;
  b.pcum = {-100.0f};
  b.arcos = {{1, 0, 30.0f, 5.0f, {{1, 1.0f}}}, {1, 0, 100.0f, 0.0f, {}}};
  p.bloques = {b};
  Cargar(p);
  Salida([] { ORIMAL(); });
  EXPECT_FLOAT_EQ(problemaLP.XRP(1), 30.0f);
  EXPECT_EQ(problemaLP.IETARP(1), 8);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), 20.0f);
  EXPECT_EQ(problemaLP.IETAS0(1), 0);
}

TEST_F(Resultados, ColumnaDelLlamadorTomadaPorArtificial) {
  // A caller's column with exactly the artificial cost and bound is counted as artificial, which
  // shifts every later result: the counts disagree and the solve ends as an invalid basis.
  const struct {
    const char* nombre;
    bool grupo;
    const char* mensaje;
  } casos[] = {{"grupo", true, " SP CALRES : LE NB DE COL. DE S N'EST PAS CELUI PREVU\n"},
               {"arco", false, " SP CALRES : LE NB DE COL. DE R N'EST PAS CELUI PREVU\n"}};
  for (const auto& c : casos) {
    ProblemaP p;
    p.filas = {{10.0f, {{20.0f, 1.0f}}}};
    if (c.grupo) p.filas[0].grupos.push_back({9998999.0f, 998899.0f});
    BloqueP b = Neutro();
    if (!c.grupo) b.arcos.push_back({0, 1, 9998999.0f, 998899.0f, {}});
    p.bloques = {b};
    Cargar(p);
    const std::string salida = Salida([] { ORIMAL(); });
    EXPECT_EQ(salida, std::string(c.mensaje) + " Errores Graves \n") << c.nombre;
    EXPECT_EQ(estadoOrimal.EstadoOrimal, 99) << c.nombre;
    EXPECT_NE(RegistroLog().find(" Errores Graves"), std::string::npos);
  }
}

}  // namespace
}  // namespace vorda
