// The main model's search of "cvb" for the year's block, on small hand-written files: the blocks
// read on the way, the missing year, each refused block, and the links to the storage reservoirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "modeldata/stategrid/lectura_cvb.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "support/casos.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

constexpr int32_t kCvb = 39;
constexpr int32_t kLogAnual = 301;

// One group of one reservoir "BBB" of 2 intervals (3 states, weight 1), values of steps 1 and 2:
// state s of step t holds anio + 10 t + s, so every value names its block.
std::string Bloque(int32_t anio, int32_t primero, int32_t ultimo, const std::string& grupos = "1",
                   const std::string& t1t2 = "1 2") {
  std::string b = " " + std::to_string(anio) + " " + std::to_string(primero) + " " + std::to_string(ultimo) + " " +
                  t1t2 + "\n " + grupos + "\n 1\nBBB\n 2\n 25.0\n 3\n 0 3\n 1\n";
  for (int t = 1; t <= 2; ++t)
    for (int s = 1; s <= 3; ++s) b += " " + std::to_string(anio + 10 * t + s) + ".0";
  return b + "\n";
}

class LecturaCvb : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    // Storage reservoir 2 sits on the site whose code is BBB.
    dimensiones.NSL = 2;
    datosHidro.NVO = 1;
    datosHidro.ISHSL(1) = 1;
    datosHidro.ISHSL(2) = 3;
    datosHidro.ASH(1) = "AAA";
    datosHidro.ASH(3) = "BBB";
    ASSERT_EQ(textio::Abrir(kLogAnual, "anual.log", "replace", textio::Para::Escribir), 0);
  }
  int32_t Leer(const std::string& contenido, int32_t anio) {
    prueba::EscribirArchivo("cvb", contenido);
    textio::Cerrar(kCvb);
    EXPECT_EQ(textio::Abrir(kCvb, "cvb", "old"), 0);
    return LeerBloqueCvb(kCvb, anio, kLogAnual, grupos);
  }
  std::vector<std::string> LogAnual() {
    textio::Cerrar(kLogAnual);
    return prueba::LineasArchivo("anual.log");
  }
  int32_t grupos = 0;
};

const std::string kTresAnios = Bloque(2016, 2014, 2016) + Bloque(2015, 2014, 2016) + Bloque(2014, 2014, 2016);

// The search for the last block reads the two before it on the way; every year starts again at
// the first block; step 0 keeps what it held.
TEST_F(LecturaCvb, BuscaDesdeElPrincipio) {
  valoresBellman.V(0, 1) = 7.0f;
  EXPECT_EQ(Leer(kTresAnios, 2014), 0);
  EXPECT_EQ(grupos, 1);
  EXPECT_EQ(valoresBellman.V(1, 1), 2025.0f);
  EXPECT_EQ(valoresBellman.V(2, 3), 2037.0f);
  EXPECT_EQ(valoresBellman.V(0, 1), 7.0f);
  EXPECT_EQ(grillaEstados.DesplazamientoGrupo(1), 3);
  EXPECT_EQ(grillaEstados.PasoVolumenEmbalse(1, 1), 25.0f);
  EXPECT_EQ(grillaEstados.EmbalseGrilla(1, 1), 2);
  EXPECT_EQ(grillaEstados.PosicionEmbalse(2), 1);
  EXPECT_EQ(grillaEstados.GrupoEmbalse(2), 1);
  EXPECT_EQ(LecturaCvb::LogAnual().size(), 0u);

  ASSERT_EQ(textio::Abrir(kLogAnual, "anual.log", "replace", textio::Para::Escribir), 0);
  EXPECT_EQ(LeerBloqueCvb(kCvb, 2016, kLogAnual, grupos), 0);
  EXPECT_EQ(valoresBellman.V(1, 1), 2027.0f);
}

// A year outside the first block's range: the missing-year lines name it and the range, and the
// year runs on the first block.
TEST_F(LecturaCvb, AnioFaltante) {
  EXPECT_EQ(Leer(kTresAnios, 2017), 1);
  EXPECT_EQ(LogAnual(), (std::vector<std::string>{" ERREUR EN LECTURE DES VALEURS DE BELLMAN",
                                                  " ANNEE MANQUANTE          : 2017",
                                                  " ANNEE DE DEBUT           : 2014",
                                                  " ANNEE DE FIN             : 2016"}));
  EXPECT_EQ(valoresBellman.V(1, 1), 2027.0f);
  EXPECT_EQ(prueba::Cuenta(Log(), "ERROR EN"), 1);
}

// A year inside the range whose block the file lacks: the end of the file ends the search.
TEST_F(LecturaCvb, FinDelArchivoDentroDelRango) {
  EXPECT_EQ(Leer(Bloque(2016, 2014, 2016), 2015), 1);
  const auto l = LogAnual();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1], " ANNEE MANQUANTE          : 2015");
  EXPECT_EQ(valoresBellman.V(1, 1), 2027.0f);
}

struct CasoRechazo {
  const char* nombre;
  std::string bloque;
  int32_t registro;
};

class RechazoCvb : public LecturaCvb, public ::testing::WithParamInterface<CasoRechazo> {};

// A block that does not fit the tables, or is cut, is not stored: a year-log line names the
// file, the block's year and the record, and the year runs on the block stored before.
TEST_P(RechazoCvb, BloqueNoGuardado) {
  ASSERT_EQ(Leer(Bloque(2014, 2014, 2014), 2014), 0);
  EXPECT_EQ(Leer(GetParam().bloque, 2015), 1);
  const auto l = LogAnual();
  ASSERT_GE(l.size(), 5u);
  const std::string r = std::to_string(GetParam().registro);
  const std::string esperada = " Error en cvb: bloque del a\xF1o        2015 registro" + std::string(12 - r.size(), ' ') + r;
  EXPECT_EQ(l[0].rfind(esperada + " l\xEDnea", 0), 0u) << l[0];
  EXPECT_EQ(l[1], " ERREUR EN LECTURE DES VALEURS DE BELLMAN");
  EXPECT_EQ(valoresBellman.V(1, 1), 2025.0f);
  EXPECT_EQ(grillaEstados.EmbalsesGrupo(1), 1);
  EXPECT_EQ(grillaEstados.DesplazamientoGrupo(1), 3);
}

std::string Cambiar(std::string s, const std::string& antes, const std::string& despues) {
  return s.replace(s.find(antes), antes.size(), despues);
}

const std::string kBase = Bloque(2015, 2015, 2015);
INSTANTIATE_TEST_SUITE_P(
    Cvb, RechazoCvb,
    ::testing::Values(CasoRechazo{"t1Negativo", Bloque(2015, 2015, 2015, "1", "-1 2"), 1},
                      CasoRechazo{"t2Sobre52", Bloque(2015, 2015, 2015, "1", "1 53"), 1},
                      CasoRechazo{"onceGrupos", Bloque(2015, 2015, 2015, "11"), 2},
                      CasoRechazo{"ceroGrupos", Bloque(2015, 2015, 2015, "0"), 2},
                      CasoRechazo{"cuatroEmbalses", Cambiar(kBase, "\n 1\nBBB", "\n 4\nBBB"), 3},
                      CasoRechazo{"intervalos31", Cambiar(kBase, "BBB\n 2\n", "BBB\n 31\n"), 5},
                      CasoRechazo{"estados1501", Cambiar(kBase, " 0 3\n", " 0 1501\n"), 8},
                      CasoRechazo{"valorIlegible", Cambiar(kBase, "2026.0", "x"), 10},
                      CasoRechazo{"cortado", kBase.substr(0, kBase.size() - 9), 10}),
    prueba::NombreDeCaso());

}  // namespace
}  // namespace vorda
