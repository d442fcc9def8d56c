// What the hydro generator's tests share: a run directory with the chain's working folders,
// the run log started and the console captured; the program through its exported entry; and a
// reader of "internos\genhy" that takes its records the way the models' yearly loader does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/corrida.h"

namespace vorda::prueba {

class CasoGenhy : public EnCorrida {
 protected:
  void SetUp() override;
  // Copies tests/generators/genhy/data/<carpeta> into the directory, over what is there.
  void CopiarFixture(const std::string& carpeta);
  // The hydro inputs of examples/basic.
  void CopiarEjemplo();
  // GENHY through the exported entry, as a host calls it.
  static int32_t Correr();
  // Console lines and texts sent to the host; a line without its carriage return.
  static std::vector<std::string> Consola();
  // Writes `texto` as "pgenhy" and opens it on unit 60, as the program does before its readers.
  static void AbrirPgenhy(const std::string& texto);
};

// Records of a free-form file read in order: each list starts on a new line and takes as many
// lines as its values need (a list of no values still takes one line); a code list takes its
// codes of 3 characters, `porLinea` to a line (one empty line for none).
class LectorInterfaz {
 public:
  explicit LectorInterfaz(const std::string& ruta);
  std::vector<std::string> Lista(int n);
  std::vector<int32_t> Enteros(int n);
  std::vector<float> Reales(int n);
  std::vector<std::string> Codigos(int n, int porLinea = 20);
  bool AlFinal() const { return linea_ >= lineas_.size(); }
  std::size_t Linea() const { return linea_; }

 private:
  std::vector<std::string> lineas_;
  std::size_t linea_ = 0;
};

// Each value of `real` against `esperado`, to the 7 significant digits the file carries.
void CompararReales(const std::vector<float>& real, const std::vector<float>& esperado, const std::string& que);

// The lines of `lineas` that contain `texto`.
int ContarLineas(const std::vector<std::string>& lineas, const std::string& texto);

}  // namespace vorda::prueba
