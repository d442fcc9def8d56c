// End to end on the example case: both study years load cleanly in the main model's order, and
// the water-value model's order (last year first, with its rewinds, in a process of its own)
// fills the same records.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modeldata/carga_anual.h"
#include "modeldata/prueba_carga.h"
#include "records/demanda.h"
#include "records/existencias.h"
#include "records/gas.h"
#include "records/hidro.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace vorda::prueba {
namespace {

struct Registro {
  const char* nombre;
  const void* datos;
  std::size_t largo;
};

// Every record that the load fills or changes.
std::vector<Registro> RegistrosDeLaCarga() {
  return {{"datosSistema", &datosSistema, sizeof datosSistema},
          {"datosPardef", &datosPardef, sizeof datosPardef},
          {"datosInterconexion", &datosInterconexion, sizeof datosInterconexion},
          {"indicesRegion", &indicesRegion, sizeof indicesRegion},
          {"tablaGas", &tablaGas, sizeof tablaGas},
          {"NZG", &datosGas.NZG, sizeof datosGas.NZG},
          {"tablaScnap", &tablaScnap, sizeof tablaScnap},
          {"tablaQapprv", &tablaQapprv, sizeof tablaQapprv},
          {"tablaXtrmax", &tablaXtrmax, sizeof tablaXtrmax},
          {"factoresFact", &factoresFact, sizeof factoresFact},
          {"tablaTrcont", &tablaTrcont, sizeof tablaTrcont},
          {"tablaInter", &tablaInter, sizeof tablaInter},
          {"volumenesEmbalses", &volumenesEmbalses, sizeof volumenesEmbalses},
          {"stockCombustibles", &stockCombustibles, sizeof stockCombustibles},
          {"dimensiones", &dimensiones, sizeof dimensiones},
          {"datosDemanda", &datosDemanda, sizeof datosDemanda},
          {"datosTermicos", &datosTermicos, sizeof datosTermicos},
          {"DigitoCombustiblePalier", &DigitoCombustiblePalier, sizeof DigitoCombustiblePalier},
          {"datosHidro", &datosHidro, sizeof datosHidro},
          {"datosRenovables", &datosRenovables, sizeof datosRenovables}};
}

std::string Instantanea() {
  std::string s;
  for (const Registro& r : RegistrosDeLaCarga()) s.append(static_cast<const char*>(r.datos), r.largo);
  return s;
}

// The record that differs first, or "" when the two snapshots agree.
std::string Diferencia(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return "size";
  std::size_t desde = 0;
  for (const Registro& r : RegistrosDeLaCarga()) {
    if (std::memcmp(a.data() + desde, b.data() + desde, r.largo) != 0) return r.nombre;
    desde += r.largo;
  }
  return "";
}

bool SinErrores(const std::vector<std::string>& log) {
  for (const auto& l : log)
    if (l.find("ERROR") != std::string::npos || l.find("ERREUR") != std::string::npos ||
        l.find("WARNING") != std::string::npos || l.find("Error") != std::string::npos)
      return false;
  return true;
}

// Runs `f` in a process of its own and returns its status; where the platform cannot fork, in
// this process, before what follows it.
int EnProcesoPropio(const std::function<int()>& f) {
#if defined(_WIN32)
  return f();
#else
  const pid_t hijo = ::fork();
  if (hijo < 0) return -1;
  if (hijo == 0) std::_Exit(f());
  int estado = -1;
  if (::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado);
#endif
}

using CargaCasoEjemplo = CasoEjemplo;

TEST_F(CargaCasoEjemplo, BothYearsLoadCleanAndTheWaterValueOrderFillsTheSameRecords) {
  // Each model in a case directory of its own, with its own run log.
  finalizarlogger();
  for (const char* d : {"tavir", "vorda"}) CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", d);
  const auto iniciarEn = [](const char* d) {
    std::filesystem::current_path(d);
    int32_t st = -1;
    inicializarlogger(st);
    return st == 0;
  };

  // The water-value model's order: 2028, then 2027, rewinding first.
  const int estadoTavir = EnProcesoPropio([&] {
    if (!iniciarEn("tavir")) return 1;
    Preparar(0);
    if (::testing::Test::HasFatalFailure()) return 2;
    int estado = 0;
    for (int32_t anio : {2028, 2027}) {
      if (Cargar(anio, true) != 0) estado = 3;
      EscribirArchivo("instantanea_" + std::to_string(anio), Instantanea());
    }
    if (!SinErrores(Log())) estado = 4;
    CerrarUnidades();
    std::filesystem::current_path("..");
    return estado;
  });
  EXPECT_EQ(estadoTavir, 0) << LeerArchivo("tavir/logs/log.log");

  ASSERT_TRUE(iniciarEn("vorda"));
  ASSERT_NO_FATAL_FAILURE(Preparar(1));
  for (int32_t anio : {2027, 2028}) {
    ASSERT_EQ(Cargar(anio), 0) << anio;
    EXPECT_EQ(Diferencia(Instantanea(), LeerArchivo("../tavir/instantanea_" + std::to_string(anio))), "") << anio;

    // What the example's files give, after the conversions of the load.
    const DatosSistema& s = datosSistema;
    EXPECT_EQ(s.NSS, 2);
    EXPECT_FLOAT_EQ(s.PLIMAX(1), 0.3f);
    EXPECT_EQ(s.IRESSS(1), 1);
    EXPECT_EQ(s.IRESSS(2), 0);
    const DatosPardef& d = datosPardef;
    EXPECT_FLOAT_EQ(d.XDE(1), 0.05f);
    EXPECT_FLOAT_EQ(d.XDE(2), 1.001f);
    EXPECT_FLOAT_EQ(d.XTSMAX(1), 0.03f);
    EXPECT_FLOAT_EQ(d.KMAXDEF, 1.5f);
    const DatosInterconexion& x = datosInterconexion;
    EXPECT_FLOAT_EQ(x.PCXMAX(1), 0.3f);
    EXPECT_FLOAT_EQ(x.KIMC(1), 0.15f);
    EXPECT_FLOAT_EQ(x.PEXSEM(30, 1, 5), 0.2f);
    EXPECT_FLOAT_EQ(x.PIMSEM(30, 1, 0), 0.25f);
    EXPECT_FLOAT_EQ(x.PIMBLQ(1, 4), 0.3f);
    EXPECT_FLOAT_EQ(x.PEXBLQ(1, 2), 0.15f);
    EXPECT_FLOAT_EQ(x.PEXBLQ(1, 5), 1.0e16f);  // the case has 4 load blocks
    const IndicesRegion& ir = indicesRegion;
    EXPECT_EQ(ir.ISSRG(1), 1);
    EXPECT_EQ(ir.ISSRG(3), 2);
    EXPECT_EQ(ir.ISSDLI(1), 1);
    EXPECT_EQ(ir.ISSFLI(1), 2);
    EXPECT_EQ(ir.IRGCX(1), 1);
    for (int32_t dir = 1; dir <= 2; ++dir)
      for (int32_t z = 1; z <= 2; ++z) {
        EXPECT_EQ(tablaXtrmax.XTRLIM(1, 17, z, dir), 1.0f);
        EXPECT_EQ(tablaXtrmax.XTRLIM(2, 17, z, dir), 0.0f);
        EXPECT_EQ(tablaXtrmax.XTRLIM(4, 52, z, dir), 1.0f);
      }
    // Stocks start each year from the run parameters: the main model's year-end listing, which
    // would carry them over, is not part of the load.
    for (int32_t serie = 1; serie <= 5; ++serie) {
      EXPECT_EQ(volumenesEmbalses.VE(0, 1, serie), 1500.0f);
      EXPECT_EQ(volumenesEmbalses.VE(0, 2, serie), 600.0f);
      EXPECT_EQ(stockCombustibles.SCN(0, 1, serie), 30000.0f);
      EXPECT_EQ(stockCombustibles.SCN(0, 3, serie), 120000.0f);
    }
    EXPECT_EQ(dimensiones.NZCN, 5);
    EXPECT_EQ(datosGas.NZG, 5);
    EXPECT_EQ(tablaGas.AGASLU(1), "GNA");
    EXPECT_FLOAT_EQ(tablaTrcont.XTRCONT(0, 1, 1), 900000.0f);
  }
  // "FOL" in week 1 of series 1: 5640 t in 2027, 5760 t in 2028 ("scnap").
  EXPECT_EQ(tablaScnap.XSCNAP(1, 1, 1), 5760.0f);
  const auto log = Log();
  EXPECT_TRUE(SinErrores(log)) << Unir(log);
  std::filesystem::current_path("..");
}

}  // namespace
}  // namespace vorda::prueba
