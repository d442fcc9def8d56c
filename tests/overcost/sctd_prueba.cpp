/*
 * Puts the global records of the over-cost program into a known state for a test, and reads back
 * what the code under test wrote. The hand-over is filled first, since the plant and park helpers
 * size their tables by listaAnios, and the plant helper also by the NZZ of datosGvorda. Vectors
 * given by a test count from 0 while the program's tables count from 1, hence the i - 1
 * throughout. An ASSERT that fails in a helper leaves only that helper, so the test itself goes on
 * unless it checks for the failure.
 */
#include "sctd_prueba.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "common/archivos.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "overcost/sctd.h"

namespace vorda::prueba {

namespace fs = std::filesystem;

void CasoSctd::SetUp() {
  EnDirectorioTemporal::SetUp();
  for (const char* d : {"sctd/input", "sctd/output", "sctd/internos", "sctd/logs"}) fs::create_directories(d);
}

void CasoSctd::TearDown() {
  CerrarEntradasSctd();
  CerrarLogSctdSilencioso();
  EnDirectorioTemporal::TearDown();
}

// ParticipacionMaquina is not written here; a test that needs the shares fills them itself or uses
// ModuloPaliers.
void CasoSctd::Modulo(int32_t primero, int32_t ultimo, const std::vector<std::string>& maquinas, float potenciaMW) {
  const auto n = static_cast<int32_t>(maquinas.size());
  ASSERT_EQ(ReservarMemoriaModuloVorda(primero, ultimo, n, n), 0);
  ModuloVorda& m = moduloVorda;
  for (int32_t i = 1; i <= n; ++i) {
    m.NombresMaquinas(i) = maquinas[static_cast<std::size_t>(i - 1)];
    m.PalierDeMaquina(i) = i;
    m.NombresPaliers(i) = maquinas[static_cast<std::size_t>(i - 1)];
  }
  // Goes through the raw storage, so all weeks and machines get the value whatever the index
  // order; 100 MW is stored as 0.1.
  for (std::size_t i = 0; i < m.PotenciaDisponibleMaquina.size(); ++i)
    m.PotenciaDisponibleMaquina.data()[i] = potenciaMW * 0.001f;
  PesosPorCuatroSemanas();
}

void CasoSctd::ModuloPaliers(int32_t primero, int32_t ultimo, const std::vector<std::string>& paliers,
                             const std::vector<MaquinaPrueba>& maquinas) {
  const auto n = static_cast<int32_t>(maquinas.size());
  const auto np = static_cast<int32_t>(paliers.size());
  ASSERT_EQ(ReservarMemoriaModuloVorda(primero, ultimo, n, np), 0);
  ModuloVorda& m = moduloVorda;
  for (int32_t p = 1; p <= np; ++p) m.NombresPaliers(p) = paliers[static_cast<std::size_t>(p - 1)];
  for (int32_t i = 1; i <= n; ++i) {
    const MaquinaPrueba& q = maquinas[static_cast<std::size_t>(i - 1)];
    m.NombresMaquinas(i) = q.nombre;
    m.PalierDeMaquina(i) = q.palier;
    for (int32_t y = 1; y <= listaAnios.Cantidad; ++y)
      for (int32_t w = 1; w <= 52; ++w) m.ParticipacionMaquina(y, w, i) = q.participacion;
  }
  PesosPorCuatroSemanas();
}

void CasoSctd::Plantas(const std::vector<PlantaPrueba>& plantas) {
  DatosHidSctd& h = datosHidSctd;
  const auto n = static_cast<int32_t>(plantas.size());
  ASSERT_TRUE(h.MaquinasHid.Reservar({1, n}));
  ASSERT_TRUE(ReservarTablaSctd(h.ClasifMaqHid, {1, listaAnios.Cantidad, 1, 52, 1, n}, -1, "ClasifMaqHid"));
  for (int32_t i = 1; i <= n; ++i) {
    const PlantaPrueba& q = plantas[static_cast<std::size_t>(i - 1)];
    MaquinaHid& m = h.MaquinasHid(i);
    m.Indice = i;
    m.AHY = q.ahy;
    m.NEMO = q.nemo;
    m.Clave = q.ahy + q.nemo;
    // True only when the name starts with the mark: "###HPQ" is fictitious, "HPQ" is not.
    m.Ficticia = q.nemo.rfind("###", 0) == 0;
    m.TipoProporcion = q.tipoProporcion;
    ASSERT_TRUE(ReservarTablaSctd(m.Proporcion, {1, datosGvorda.NZZ, 1, 52}, q.proporcion, "Proporcion"));
  }
  // Set last, so a reservation that fails above leaves the earlier count.
  h.NH = n;
}

void CasoSctd::Parques(const std::vector<std::pair<std::string, std::string>>& parques) {
  DatosRenSctd& d = datosRenSctd;
  const auto n = static_cast<int32_t>(parques.size());
  ASSERT_TRUE(d.MaquinasRen.Reservar({1, n}));
  ASSERT_TRUE(ReservarTablaSctd(d.ClasifMaqRen, {1, listaAnios.Cantidad, 1, 52, 1, n}, -1, "ClasifMaqRen"));
  for (int32_t j = 1; j <= n; ++j) {
    MaquinaRen& m = d.MaquinasRen(j);
    m.Indice = j;
    m.TIRNVBL = parques[static_cast<std::size_t>(j - 1)].first;
    m.AEO = parques[static_cast<std::size_t>(j - 1)].second;
  }
  d.NR = n;
}

void CasoSctd::AbrirResultados() {
  // Replacing a file that is still open fails on some systems.
  CerrarResultadosSctd();
  resultadosSctd.Nombre = "res.csv";
  resultadosSctd.UnidadRes = AbrirArchivoSilenciosoEscritura("res.csv");
  resultadosSctd.UnidadResV = AbrirArchivoSilenciosoEscritura("resV.csv");
  ASSERT_GT(resultadosSctd.UnidadRes, 0);
  ASSERT_GT(resultadosSctd.UnidadResV, 0);
}

std::vector<std::string> CasoSctd::Resultados() {
  // The close comes before the reads so that they see complete files. Any text in resV.csv fails
  // the test, but the rows are still returned.
  EXPECT_EQ(CerrarResultadosSctd(), 0);
  EXPECT_EQ(LeerArchivo("resV.csv"), "");
  return LineasArchivo("res.csv");
}

void CasoSctd::PesosPorCuatroSemanas() {
  auto& W = moduloVorda.PesosSemanaMesCopia;
  W.Llenar(0.0f);
  // Week 48 gives 47 / 4 + 1 = 12, but week 49 would give month 13, so the last four weeks are put
  // in December. It therefore holds eight weeks, 45 to 52: 100 MWh a week make 800 there and 400
  // in January.
  for (int t = 1; t <= 2; ++t)
    for (int w = 1; w <= 52; ++w) W(w, w > 48 ? 12 : (w - 1) / 4 + 1, t) = 1.0f;
}

void CasoSctd::Gvorda(int32_t primero, int32_t ultimo, int32_t caso, int32_t nzz, bool rotar) {
  datosGvorda = DatosGvorda{primero, ultimo, caso, nzz, rotar};
}

std::vector<std::string> CasoSctd::LogSctd() {
  // Copied before the close, so the read does not depend on what the close leaves in
  // estadoLogSctd.
  const std::string nombre(estadoLogSctd.Nombre.trim());
  CerrarLogSctdSilencioso();
  return LineasArchivo(nombre);
}

void CasoSctd::CapturarSalida() {
  // Text still buffered from before would otherwise end up in the capture.
  std::fflush(stdout);
  testing::internal::CaptureStdout();
}

std::string CasoSctd::SalidaCapturada() {
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

void CasoSctd::Entrada(const std::string& nombre, const std::string& contenido) {
  // A bare name goes to sctd/input, so a file of the run directory itself, such as "gvorda",
  // cannot be written through here.
  EscribirArchivo(nombre.find('/') == std::string::npos ? "sctd/input/" + nombre : nombre, contenido);
}

std::string Repetido(const std::string& valor, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + valor;
  return s;
}

std::vector<float> Doce(float v) { return std::vector<float>(12, v); }

std::vector<float> Meses(float enero, float resto, float diciembre) {
  std::vector<float> v(12, resto);
  v[0] = enero;
  v[11] = diciembre;
  return v;
}

std::vector<float> DesdeMayo(float hastaAbril, float mayo, float resto, float diciembre) {
  std::vector<float> v = Meses(hastaAbril, resto, diciembre);
  // Meses has set January only; this fills February to April. Values 1, 2, 3, 4 give four months
  // of 1, May 2, six months of 3 and December 4.
  for (std::size_t m = 1; m < 4; ++m) v[m] = hastaAbril;
  v[4] = mayo;
  return v;
}

std::vector<std::string> Campos(const std::string& fila) {
  std::vector<std::string> v;
  std::string c;
  std::istringstream in(fila);
  while (std::getline(in, c, ';')) v.push_back(c);
  return v;
}

std::vector<float> ValoresFila(const std::string& fila) {
  const auto c = Campos(fila);
  std::vector<float> v;
  // The first eight fields are the row's key; a shorter row gives an empty vector, and a field
  // that is no number makes std::stof throw.
  for (std::size_t i = 8; i < c.size(); ++i) v.push_back(std::stof(c[i]));
  return v;
}

}  // namespace vorda::prueba
