// scripts/check-layers on small trees: it names an include that climbs a floor or goes sideways
// between the top programs, and passes the floors' own order.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/fixture.h"

namespace vorda::prueba {
namespace {

struct Salida {
  int estado = -1;
  std::string texto;
};

// The macro is a string literal joined at compile time, and the quotes around both paths keep a
// directory with spaces as one shell argument. popen reads standard output only, so 2>&1 is what
// brings the script's error text into texto.
Salida CorrerScript(const std::string& arbol) {
  const std::string orden = "bash \"" VORDA_SOURCE_DIR "/scripts/check-layers\" \"" + arbol + "\" 2>&1";
  Salida s;
  FILE* p = popen(orden.c_str(), "r");
  if (!p) return s;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) s.texto += buf.data();
  const int st = pclose(p);
  // A script ended by a signal has no exit code and yields -1, the same value as when popen fails;
  // a test expecting 0 fails in both cases.
  s.estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

void Archivo(const std::string& ruta, const std::string& contenido) {
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  EscribirArchivo(ruta, contenido);
}

class CheckLayers : public EnDirectorioTemporal {};

TEST_F(CheckLayers, ElRepositorioNoTieneCirculos) {
  const Salida s = CorrerScript(VORDA_SOURCE_DIR);
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.texto, "");
}

TEST_F(CheckLayers, IncluirHaciaAbajoOEnLaMismaCarpetaPasa) {
  Archivo("src/base/arreglo.h", "#include <vector>\n");
  Archivo("src/records/hidro.h", "#include \"base/arreglo.h\"\n");
  // common/numericos.h is never created in this tree, so passing depends on the path written in
  // the include, not on the file existing.
  Archivo("src/common/numericos.cpp", "#include \"records/hidro.h\"\n#include \"common/numericos.h\"\n");
  Archivo("src/generators/genhy/genhy.cpp", "#include \"common/numericos.h\"\n#include \"genhy_interno.h\"\n");
  Archivo("src/run/vorda.cpp", "#include \"dispatch/semana.h\"\n#include \"modeldata/carga.h\"\n");
  Archivo("src/entries/drivers.cpp", "#include \"run/vorda.h\"\n#include \"watervalues/tavir.h\"\n");
  const Salida s = CorrerScript(Directorio());
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.texto, "");
}

TEST_F(CheckLayers, NombraCadaInclusionQueSubeOVaDeLado) {
  Archivo("src/common/numericos.cpp",
          "#include \"records/hidro.h\"\n"
          "#include <cmath>\n"
          "#include \"generators/gendm/datos_demanda.h\"\n");
  Archivo("src/records/hidro.h", "#include \"common/arreglo.h\"\n");
  // Blanks around the # must not hide the directive; the expected report below shows it normalised
  // to "#include".
  Archivo("src/run/informes.cpp", "  #  include \"overcost/tabla.h\"\n");
  Archivo("src/solver/orimal.h", "#include \"solver/pasos.h\"\n");
  const Salida s = CorrerScript(Directorio());
  EXPECT_NE(s.estado, 0);
  EXPECT_NE(s.texto.find("src/common/numericos.cpp:3: #include \"generators/gendm/datos_demanda.h\"\n"),
            std::string::npos) << s.texto;
  EXPECT_NE(s.texto.find("src/records/hidro.h:1: #include \"common/arreglo.h\"\n"), std::string::npos)
      << s.texto;
  EXPECT_NE(s.texto.find("src/run/informes.cpp:1: #include \"overcost/tabla.h\"\n"), std::string::npos)
      << s.texto;
  EXPECT_EQ(s.texto.find("orimal.h"), std::string::npos) << s.texto;
  // The closing quote and newline matter: src/records/hidro.h is itself reported as an offender,
  // so the bare path does appear in the text. Only the allowed include from common would end this
  // way.
  EXPECT_EQ(s.texto.find("records/hidro.h\"\n"), std::string::npos) << s.texto;
}

}  // namespace
}  // namespace vorda::prueba
