/*
 * Puts input files into the current directory, runs GENHY on them and takes its text output apart
 * for comparison. A test fills the directory first, by fixture, example or its own text, then
 * calls Correr, or opens unit 60 and calls single steps. LectorInterfaz loads the whole file at
 * construction and moves one cursor forward, so its lists must be requested in the order they were
 * written.
 */
#include "genhy_prueba.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "generators/genhy/genhy.h"
#include "support/consola_captura.h"

namespace vorda::prueba {

namespace fs = std::filesystem;

void CasoGenhy::SetUp() {
  EnCorrida::SetUp();
  NumeroPrograma = 3;  // as GENHY sets it, for the steps called on their own
}

void CasoGenhy::CopiarFixture(const std::string& carpeta) { CopiarArbol(RutaFixture("generators/genhy", carpeta), "."); }

void CasoGenhy::CopiarEjemplo() {
  // The destination is a relative name, so the copy lands in the current directory; a missing
  // source throws and ends the test.
  for (const char* f : {"pgenhy", "qhyap", "hyfic", "hdispam", "vslmax", "qhlmin", "qhlmax"})
    fs::copy_file(std::string(VORDA_SOURCE_DIR) + "/examples/basic/" + f, f, fs::copy_options::overwrite_existing);
}

int32_t CasoGenhy::Correr() {
  int32_t numero = 3;
  return ::GENHY(&numero);
}

std::vector<std::string> CasoGenhy::Consola() {
  std::vector<std::string> v;
  for (std::string s : LlamadasConsola()) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    v.push_back(s);
  }
  return v;
}

void CasoGenhy::AbrirPgenhy(const std::string& texto) {
  // Frees unit 60 from an earlier call, so one test can try several texts.
  textio::Cerrar(60);
  EscribirArchivo("pgenhy", texto);
  ASSERT_EQ(textio::Abrir(60, "pgenhy", "old"), 0);
}

LectorInterfaz::LectorInterfaz(const std::string& ruta) : lineas_(LineasArchivo(ruta)) {}

std::vector<std::string> LectorInterfaz::Lista(int n) {
  std::vector<std::string> v;
  // The body runs before the count is checked, so n = 0 still consumes one line, which must hold
  // no values.
  do {
    if (linea_ >= lineas_.size()) {
      ADD_FAILURE() << "the file ends inside a list of " << n << " values";
      return v;
    }
    std::istringstream in(lineas_[linea_++]);
    std::string s;
    while (in >> s) v.push_back(s);
  } while (static_cast<int>(v.size()) < n);
  EXPECT_EQ(static_cast<int>(v.size()), n) << "a list ends in the middle of a line (line " << linea_ << ")";
  return v;
}

std::vector<int32_t> LectorInterfaz::Enteros(int n) {
  std::vector<int32_t> v;
  for (const auto& s : Lista(n)) v.push_back(static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10)));
  return v;
}

std::vector<float> LectorInterfaz::Reales(int n) {
  std::vector<float> v;
  for (const auto& s : Lista(n)) v.push_back(std::strtof(s.c_str(), nullptr));
  return v;
}

std::vector<std::string> LectorInterfaz::Codigos(int n, int porLinea) {
  std::vector<std::string> v;
  // Rounds up: 45 codes at 20 a line take 3 lines, the last with 5.
  const int lineas = n == 0 ? 1 : (n + porLinea - 1) / porLinea;
  for (int l = 0; l < lineas; ++l) {
    if (linea_ >= lineas_.size()) {
      ADD_FAILURE() << "the file ends inside a code list";
      return v;
    }
    std::string t = lineas_[linea_++];
    const int enEsta = std::min(porLinea, n - l * porLinea);
    // Pads a line that lost its trailing blanks, so substr stays in range and each code keeps 3
    // characters.
    t.resize(static_cast<std::size_t>(3 * std::max(enEsta, 0)), ' ');
    for (int k = 0; k < enEsta; ++k) v.push_back(t.substr(static_cast<std::size_t>(3 * k), 3));
    if (n == 0) {
      EXPECT_TRUE(lineas_[linea_ - 1].empty()) << "an empty code list is one empty line";
    }
  }
  return v;
}

void CompararReales(const std::vector<float>& real, const std::vector<float>& esperado, const std::string& que) {
  ASSERT_EQ(real.size(), esperado.size()) << que;
  // The tolerance is relative, 0.021 for 21000; the tiny constant leaves an expected 0 practically
  // exact.
  for (std::size_t i = 0; i < real.size(); ++i)
    EXPECT_NEAR(real[i], esperado[i], 1e-6 * std::fabs(esperado[i]) + 1e-30) << que << " value " << i + 1;
}

int ContarLineas(const std::vector<std::string>& lineas, const std::string& texto) {
  int n = 0;
  for (const auto& l : lineas)
    if (l.find(texto) != std::string::npos) ++n;
  return n;
}

}  // namespace vorda::prueba
