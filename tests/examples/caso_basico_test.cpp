// End to end: the host program runs the chain on a copy of the example case.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;
using vorda::prueba::LeerArchivo;

std::string Ejecutar(const std::string& orden, int& estado) {
  std::string salida;
  FILE* p = ::popen((orden + " 2>&1").c_str(), "r");
  if (!p) return salida;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) salida.append(buf.data(), n);
  estado = ::pclose(p);
  return salida;
}

class CasoBasico : public vorda::prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    vorda::prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", "caso");
  }
  std::string Host(const std::string& args, int& st) {
    return Ejecutar(std::string(VORDA_HOST_PATH) + " " + args + " -C caso --lib " + VORDA_LIB_PATH, st);
  }
};

TEST_F(CasoBasico, TheChainRunsCleanThroughTheHost) {
  int st = 1;
  const std::string t = Host("tavir", st);
  EXPECT_EQ(st, 0) << t;
  const std::string r = Host("run --reports", st);
  EXPECT_EQ(st, 0) << r;
  for (const char* linea : {" GENDM termina con status:            0\n", " GENGAS termina con status:            0\n",
                            " GENHY termina con status:            0\n", " GENTH termina con status:            0\n",
                            " GENEO termina con status:            0\n"})
    EXPECT_NE(r.find(linea), std::string::npos) << linea << "\n" << r;
  EXPECT_NE(r.find("status: 0\n"), std::string::npos) << r;
  for (const char* f : {"internos/gendm", "sdemt", "errGenDM363.sal", "report/siniDM.csv", "report/GENDM.CSV",
                        "report/BLOHOR.CSV", "report/BLOHORV.CSV", "internos/genth", "report/DES_TER.CSV",
                        "errCPVD.sal", "sctd/internos/sctdGenDefMaqTer", "sctd/internos/sctdGenDatosLibres", "internos/genhy", "report/DES_HID.CSV",
                        "report/C000_DIHID.csv", "sctd/internos/sctdGenDefMaqHid", "internos/gengas", "internos/geneo",
                        "sctd/internos/sctdGenDefMaqRen"})
    EXPECT_TRUE(fs::exists(std::string("caso/") + f)) << f;
  // No program noted an error in the run log.
  const std::string log = LeerArchivo("caso/logs/log.log");
  EXPECT_EQ(log.find("ERROR EN"), std::string::npos) << log;
}

TEST_F(CasoBasico, TwoHostRunsGiveTheSameFiles) {
  int st;
  Host("run", st);
  ASSERT_EQ(st, 0);
  const char* archivos[] = {"caso/internos/gendm", "caso/internos/genth", "caso/sctd/internos/sctdGenDatosLibres",
                            "caso/internos/genhy", "caso/internos/gengas", "caso/internos/geneo"};
  std::vector<std::string> primero;
  for (const char* f : archivos) primero.push_back(LeerArchivo(f));
  Host("run", st);
  ASSERT_EQ(st, 0);
  for (std::size_t i = 0; i < primero.size(); ++i) {
    EXPECT_FALSE(primero[i].empty()) << archivos[i];
    EXPECT_EQ(LeerArchivo(archivos[i]), primero[i]) << archivos[i];
  }
}

}  // namespace

#include "entries/drivers.h"
#include "records/unidades_internos.h"

namespace {

TEST_F(CasoBasico, TwoChainsInOneProcessGiveTheSameFiles) {
  fs::current_path("caso");
  const char* archivos[] = {"internos/gendm", "internos/gengas", "internos/genhy", "internos/genth",
                            "internos/geneo", "sctd/internos/sctdGenDatosLibres", "sctd/internos/sctdGenDefMaqTer",
                            "sctd/internos/sctdGenDefMaqHid", "sctd/internos/sctdGenDefMaqRen", "report/DES_TER.CSV"};
  double estado = 1;
  ::vordadll(0, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  std::vector<std::string> primero;
  for (const char* f : archivos) primero.push_back(LeerArchivo(f));
  // Each generator left the unit of its interface file for the models.
  const auto& u = vorda::unidadesInternos;
  for (int32_t unidad : {u.gendm, u.genth, u.genhy, u.geneo, u.gengas}) EXPECT_GT(unidad, 1000);
  ::vordadll(0, 0, &estado, 1);
  EXPECT_EQ(estado, 0.0);
  for (std::size_t i = 0; i < primero.size(); ++i) {
    EXPECT_FALSE(primero[i].empty()) << archivos[i];
    EXPECT_EQ(LeerArchivo(archivos[i]), primero[i]) << archivos[i];
  }
  EXPECT_TRUE(fs::exists("logs/log01.log"));  // the second run's log
  fs::current_path("..");
}

}  // namespace
