#include "sctd_prueba.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/log_sctd.h"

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

void CasoSctd::Modulo(int32_t primero, int32_t ultimo, const std::vector<std::string>& maquinas, float potenciaMW) {
  const auto n = static_cast<int32_t>(maquinas.size());
  ASSERT_EQ(ReservarMemoriaModuloVorda(primero, ultimo, n, n), 0);
  ModuloVorda& m = moduloVorda;
  for (int32_t i = 1; i <= n; ++i) {
    m.NombresMaquinas(i) = maquinas[static_cast<std::size_t>(i - 1)];
    m.PalierDeMaquina(i) = i;
    m.NombresPaliers(i) = maquinas[static_cast<std::size_t>(i - 1)];
  }
  for (std::size_t i = 0; i < m.PotenciaDisponibleMaquina.size(); ++i)
    m.PotenciaDisponibleMaquina.data()[i] = potenciaMW * 0.001f;
  PesosPorCuatroSemanas();
}

void CasoSctd::PesosPorCuatroSemanas() {
  auto& W = moduloVorda.PesosSemanaMesCopia;
  W.Llenar(0.0f);
  for (int t = 1; t <= 2; ++t)
    for (int w = 1; w <= 52; ++w) W(w, w > 48 ? 12 : (w - 1) / 4 + 1, t) = 1.0f;
}

void CasoSctd::Gvorda(int32_t primero, int32_t ultimo, int32_t caso, int32_t nzz, bool rotar) {
  datosGvorda = DatosGvorda{primero, ultimo, caso, nzz, rotar};
}

std::vector<std::string> CasoSctd::LogSctd() {
  const std::string nombre(estadoLogSctd.Nombre.trim());
  CerrarLogSctdSilencioso();
  return LineasArchivo(nombre);
}

void CasoSctd::CapturarSalida() {
  std::fflush(stdout);
  testing::internal::CaptureStdout();
}

std::string CasoSctd::SalidaCapturada() {
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

void CasoSctd::Entrada(const std::string& nombre, const std::string& contenido) {
  EscribirArchivo(nombre.find('/') == std::string::npos ? "sctd/input/" + nombre : nombre, contenido);
}

std::string Repetido(const std::string& valor, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + valor;
  return s;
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
  for (std::size_t i = 8; i < c.size(); ++i) v.push_back(std::stof(c[i]));
  return v;
}

}  // namespace vorda::prueba
