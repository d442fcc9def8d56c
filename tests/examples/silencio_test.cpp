// Nothing fails in silence: the host runs the chain on a copy of the example case with one fault
// put into it, and the run must end with a non-zero status that names the program, a log line
// that names the file at fault (and its line or record), and no file that holds NaN or Infinity.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/limites.h"

namespace {

namespace fs = std::filesystem;
using vorda::prueba::Contiene;
using vorda::prueba::LeerArchivo;
using vorda::prueba::LineasArchivo;

const std::string kCaso = "caso/";

// ---- edits of the copy

std::vector<std::string> Lineas(const std::string& archivo) {
  std::vector<std::string> v;
  const std::string t = LeerArchivo(kCaso + archivo);
  std::size_t i = 0;
  while (i < t.size()) {
    const std::size_t j = t.find('\n', i);
    v.push_back(t.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return v;
}

void Escribir(const std::string& archivo, const std::vector<std::string>& lineas, bool finDeLinea = true) {
  std::string t;
  for (std::size_t k = 0; k < lineas.size(); ++k) t += lineas[k] + (k + 1 < lineas.size() || finDeLinea ? "\n" : "");
  vorda::prueba::EscribirArchivo(kCaso + archivo, t);
}

// The text `viejo` of line `n` (from 1) becomes `nuevo`.
std::function<void()> Reemplazar(std::string archivo, int n, std::string viejo, std::string nuevo) {
  return [=] {
    auto v = Lineas(archivo);
    ASSERT_LT(static_cast<std::size_t>(n - 1), v.size()) << archivo;
    const std::size_t p = v[n - 1].find(viejo);
    ASSERT_NE(p, std::string::npos) << archivo << " line " << n << ": " << viejo;
    v[n - 1].replace(p, viejo.size(), nuevo);
    Escribir(archivo, v);
  };
}

// The file ends in the middle of its last line.
std::function<void()> Cortar(std::string archivo) {
  return [=] {
    auto v = Lineas(archivo);
    while (!v.empty() && v.back().empty()) v.pop_back();
    ASSERT_FALSE(v.empty());
    std::string& u = v.back();
    if (!u.empty() && u.back() == '\r') u.pop_back();
    u.resize(u.size() / 2);
    Escribir(archivo, v, false);
  };
}

// The file keeps its first `n` lines only.
std::function<void()> Primeras(std::string archivo, int n) {
  return [=] {
    auto v = Lineas(archivo);
    v.resize(static_cast<std::size_t>(n));
    Escribir(archivo, v);
  };
}

std::function<void()> Vaciar(std::string archivo) {
  return [=] { vorda::prueba::EscribirArchivo(kCaso + archivo, ""); };
}

std::function<void()> Borrar(std::string archivo) {
  return [=] { fs::remove(kCaso + archivo); };
}

// Asks the demand generator for the monthly path or the temperature model, whose inputs the
// case holds but does not use.
std::function<void()> Mensual() { return Reemplazar("pgendm", 16, "BMOENE = 0", "BMOENE = 1"); }
std::function<void()> Temperatura() { return Reemplazar("pgendm", 17, "BADETE = 0", "BADETE = 2"); }

std::function<void()> Y(std::function<void()> a, std::function<void()> b) {
  return [=] {
    a();
    b();
  };
}

// ---- the cases

struct Caso {
  const char* nombre;
  std::function<void()> preparar;
  const char* programa;
  int32_t estado;                        // the program's status line
  std::vector<std::string> mensajes;     // log texts, each within some line
  std::vector<std::string> ausentes = {};  // log texts that must not be there
};

void PrintTo(const Caso& c, std::ostream* o) { *o << c.nombre; }

// The status line the driver shows, and the host's exit status for it (one byte).
std::string LineaDeEstado(const std::string& programa, int32_t s) {
  const std::string n = std::to_string(s);
  return " " + programa + " termina con status: " + std::string(12 - n.size(), ' ') + n;
}
int CodigoDeSalida(int32_t s) { return (s & 0xFF) == 0 ? 1 : (s & 0xFF); }

class Silencio : public vorda::prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    vorda::prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", "caso");
    // These runs are about the generators' inputs and outputs: the main model that follows them
    // in the chain simulates the first two weeks of the first year only, which keeps each run
    // short. The whole simulation is checked by the example's own tests.
    Reemplazar("pvorda", 4, "JANFIN = 2028", "JANFIN = 2027")();
    Reemplazar("pvorda", 4, "JTEFIN = 52", "JTEFIN = 2")();
  }
  vorda::prueba::Ejecucion Host(bool conPermisos = false, int64_t limite = 0) {
    return vorda::prueba::Ejecutar(std::string(VORDA_HOST_PATH) + " run --reports -C caso --lib " + VORDA_LIB_PATH,
                                   conPermisos, limite);
  }
  // The run log of the last run (a second run in the folder writes logs/log01.log).
  std::vector<std::string> Log() {
    const std::string segundo = kCaso + "logs/log01.log";
    return LineasArchivo(fs::exists(segundo) ? segundo : kCaso + "logs/log.log");
  }
  // Files that the run wrote (not the inputs of the case) and that hold a NaN or an infinity
  // written as text.
  std::vector<std::string> ConNoFinitos() {
    std::vector<std::string> v;
    const fs::path ejemplo = fs::path(VORDA_SOURCE_DIR) / "examples/basic";
    for (const auto& e : fs::recursive_directory_iterator("caso")) {
      if (!e.is_regular_file() || fs::exists(ejemplo / fs::relative(e.path(), "caso"))) continue;
      const std::string t = LeerArchivo(e.path().string());
      if (t.find("NaN") != std::string::npos || t.find("Infinity") != std::string::npos) v.push_back(e.path().string());
    }
    return v;
  }
  void Verificar(const Caso& c, const vorda::prueba::Ejecucion& r) {
    EXPECT_EQ(r.estado, CodigoDeSalida(c.estado)) << r.salida;
    EXPECT_NE(r.salida.find(LineaDeEstado(c.programa, c.estado) + "\n"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("vorda: " + std::string(c.programa) + " termina con status " + std::to_string(c.estado)),
              std::string::npos)
        << r.salida;
    const auto log = Log();
    for (const auto& m : c.mensajes) EXPECT_TRUE(Contiene(log, m)) << "missing in the log: " << m;
    for (const auto& m : c.ausentes) EXPECT_FALSE(Contiene(log, m)) << "in the log: " << m;
    EXPECT_EQ(ConNoFinitos(), std::vector<std::string>{});
  }
};

class EntradasDelEjemplo : public Silencio, public ::testing::WithParamInterface<Caso> {};

TEST_P(EntradasDelEjemplo, TerminaConElEstadoDeSuProgramaYNombraElArchivo) {
  const Caso& c = GetParam();
  c.preparar();
  Verificar(c, Host());
}

const std::string kNoFinito = ": valor no finito";

// A value that is a valid 32-bit real but overflows once computed: its fields are asterisks, and
// the file they went to is named with its record.
INSTANTIATE_TEST_SUITE_P(
    NoFinitos, EntradasDelEjemplo,
    ::testing::Values(
        Caso{"Edm", Reemplazar("edm", 2, "1850.0", "3e38"), "GENDM", -1,
             {"Error escribiendo archivo: internos\\gendm en el registro ", kNoFinito}},
        Caso{"Esrmo", Y(Mensual(), Reemplazar("esrmo", 2, "141.3", "3e38")), "GENDM", -1,
             {"Error escribiendo archivo: sdemt en el registro 1: valor no finito"}},
        Caso{"Fact", Y(Mensual(), Reemplazar("fact", 2, "DEM TOT 2027 0.000", "DEM TOT 2027 3e38")), "GENDM", -1,
             {"Error escribiendo archivo: sdemt en el registro 1: valor no finito"}},
        Caso{"Cofcua", Y(Temperatura(), Reemplazar("cofcua", 2, "0.0020 0.0100", "3e38 0.0100")), "GENDM", -1,
             {"Error escribiendo archivo: internos\\gendm en el registro ", kNoFinito}},
        Caso{"Temphi", Y(Temperatura(), Reemplazar("temphi", 2, "1 1 1.30", "1 1 3e38")), "GENDM", -1,
             {"Error escribiendo archivo: internos\\gendm en el registro ", kNoFinito}},
        Caso{"Sgaapb", Reemplazar("sgaapb", 3, "16.0", "3e38"), "GENGAS", 1,
             {"Error escribiendo archivo: internos\\gengas en el registro 1: valor no finito"}},
        Caso{"Sgaapm", Reemplazar("sgaapm", 2, "4.0", "3e38"), "GENGAS", 1,
             {"Error escribiendo archivo: internos\\gengas en el registro 1: valor no finito"}},
        Caso{"Edispam", Reemplazar("edispam", 3, "97.0", "3e38"), "GENEO", 1,
             {"Error escribiendo archivo: internos\\geneo en el registro ", kNoFinito}},
        Caso{"SemMes", Reemplazar("sem_mes", 2, "1.000000", "3e38"), "GENTH", 1,
             {"Error escribiendo archivo: C000TER.MW en el registro ", kNoFinito}},
        Caso{"Cvpd", Reemplazar("cvpd", 1, "52.00", "3e38"), "GENTH", 1,
             {"Error escribiendo archivo: C000TER.MW en el registro ", kNoFinito}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

const std::string kCortado = ": registro cortado por el fin del archivo";
const std::string kVacio = ": el archivo no tiene registros";

// The end of the file inside a record, an empty file whose records the run needs, and values
// outside what their tables allow: each named with its file and line.
INSTANTIATE_TEST_SUITE_P(
    Registros, EntradasDelEjemplo,
    ::testing::Values(
        Caso{"EdmCortado", Cortar("edm"), "GENDM", -1, {"GENDM: Error al leer 'edm' en la linea 19."},
             {"EMD, demanda nula"}},
        Caso{"EsrmoCortado", Y(Mensual(), Cortar("esrmo")), "GENDM", -1, {"GENDM: Error al leer 'esrmo' en la linea 13."}},
        Caso{"PdmtypCortado", Cortar("pdmtyp"), "GENDM", -1, {"GENDM: Error al leer 'pdmtyp' en la linea 73."}},
        Caso{"PdmtypVacio", Vaciar("pdmtyp"), "GENDM", -1, {"Error en pdmtyp" + kVacio}},
        Caso{"TseanCortado", Cortar("tsean"), "GENDM", -1, {"GENDM: Error al leer 'tsean' en la linea 7."}},
        Caso{"CofcuaCortado", Y(Temperatura(), Cortar("cofcua")), "GENDM", -1,
             {"GENDM: Error al leer 'cofcua'.", "Error en cofcua, linea 25" + kCortado}},
        Caso{"SgaapbCortado", Cortar("sgaapb"), "GENGAS", 1,
             {"GENGAS: Error al leer 'sgaapb' en la linea 5; se deja de leer el archivo."}},
        Caso{"SgaapbSemanaFinal", Reemplazar("sgaapb", 2, "18 40", "18 53"), "GENGAS", 1,
             {"Error en sgaapb, linea 2: la semana final 53 fuera de 1 a 52"}},
        Caso{"TdispamCortado", Cortar("tdispam"), "GENTH", 1,
             {"Error al querer leer datos de tdispam en la linea 141, con error: 5005"}},
        Caso{"SemMesCortado", Cortar("sem_mes"), "GENTH", 1, {"Error en sem_mes, linea 124" + kCortado}},
        Caso{"SemMesLetra", Reemplazar("sem_mes", 2, "365", "x"), "GENTH", 1,
             {"Error en sem_mes, linea 2: valor ilegible"}},
        Caso{"SemMesSemana53", Reemplazar("sem_mes", 2, "  1   1", " 53   1"), "GENTH", 1,
             {"Error en sem_mes, linea 2: la semana 53 fuera de 1 a 52"}},
        Caso{"SemMesMes13", Reemplazar("sem_mes", 2, "  1   1", "  1  13"), "GENTH", 1,
             {"Error en sem_mes, linea 2: el mes 13 fuera de 1 a 12"}},
        Caso{"CalvptCortado", Cortar("calvpt"), "GENEO", 1, {"Error en calvpt, linea 7" + kCortado}},
        Caso{"CalvptVacio", Vaciar("calvpt"), "GENEO", 1, {"Error en calvpt" + kVacio}},
        Caso{"EdispamCortado", Cortar("edispam"), "GENEO", 1,
             {"GENEO: Error al leer 'edispam' en la linea 17; se deja de leer el archivo."}},
        Caso{"VeosemCortado", Cortar("veosem"), "GENEO", 1,
             {"GENEO: Error al leer 'veosem' en la linea 23; se deja de leer el archivo."}},
        Caso{"VeotypCortado", Cortar("veotyp"), "GENEO", 1,
             {"GENEO: Error al leer 'veotyp' en la linea 157; se deja de leer el archivo."}},
        Caso{"VeotypVacio", Vaciar("veotyp"), "GENEO", 1, {"Error en veotyp" + kVacio}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

const std::string kBloque = ": el bloque del anio 2027 no se pudo leer entero";

// The hydro and gas generators: every failure ends with status 1.
INSTANTIATE_TEST_SUITE_P(
    HidroYGas, EntradasDelEjemplo,
    ::testing::Values(
        Caso{"VslmaxLetra", Reemplazar("vslmax", 24, "  2400", "     x"), "GENHY", 1,
             {" ERREUR EN LECTURE - VALEUR NON NUMERIQUE", "Error en vslmax" + kBloque}},
        Caso{"VslmaxNaN", Reemplazar("vslmax", 24, "  2400", "   NaN"), "GENHY", 1, {"Error en vslmax" + kBloque}},
        Caso{"VslmaxInf", Reemplazar("vslmax", 24, "  2400", "   Inf"), "GENHY", 1, {"Error en vslmax" + kBloque}},
        Caso{"Vslmax1e40", Reemplazar("vslmax", 24, "  2400", "  1e40"), "GENHY", 1, {"Error en vslmax" + kBloque}},
        Caso{"QhlminLetra", Reemplazar("qhlmin", 24, "    25", "     x"), "GENHY", 1, {"Error en qhlmin" + kBloque}},
        Caso{"QhlmaxNaN", Reemplazar("qhlmax", 24, "   600", "   NaN"), "GENHY", 1, {"Error en qhlmax" + kBloque}},
        Caso{"VslmaxCortadoEnUnBloque", Primeras("vslmax", 29), "GENHY", 1,
             {" ERREUR EN LECTURE - FIN DE FICHIER DANS UN BLOC", "Error en vslmax" + kBloque}},
        Caso{"QhlmaxCortadoEnUnBloque", Primeras("qhlmax", 23), "GENHY", 1,
             {" ERREUR EN LECTURE - FIN DE FICHIER DANS UN BLOC", "Error en qhlmax" + kBloque}},
        Caso{"VslmaxVacio", Vaciar("vslmax"), "GENHY", 1,
             {" ERREUR EN LECTURE - ANNEE NON RECENSEE", "Error en vslmax" + kBloque}},
        Caso{"QhyapVacio", Vaciar("qhyap"), "GENHY", 1, {"Error en qhyap" + kVacio}},
        Caso{"NzhNegativo", Reemplazar("pgenhy", 3, "NZH = 5", "NZH = -1"), "GENHY", 1,
             {" ERREUR DE DIMENSION SUR LA VARIABLE NZHDIM VALEUR=  -1 NEGATIVE"}},
        Caso{"NfcevaNegativo", Reemplazar("pgenhy", 12, "NFCEVA = 4", "NFCEVA = -1"), "GENHY", 1,
             {" ERREUR DE DIMENSION SUR LA VARIABLE NFCDIM VALEUR=  -1 NEGATIVE"}},
        Caso{"Nga26", Reemplazar("pajgas", 3, "NGA = 1", "NGA = 26"), "GENGAS", 1,
             {" ERREUR DE DIMENSION SUR LA VARIABLE    NGA VALEUR=  26 > DIMENSION=  25"}},
        Caso{"NgaNegativo", Reemplazar("pajgas", 3, "NGA = 1", "NGA = -1"), "GENGAS", 1,
             {" ERREUR DE DIMENSION SUR LA VARIABLE    NGA VALEUR=  -1 NEGATIVE"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Where a message of its own names another file or value, one more line names the file at fault.
INSTANTIATE_TEST_SUITE_P(
    Mensajes, EntradasDelEjemplo,
    ::testing::Values(
        Caso{"SinCofcua", Y(Temperatura(), Borrar("cofcua")), "GENDM", -1,
             {"Error en cofcua" + kVacio, "GENDM: el sector NORRESID no tiene serie de temperatura (0) en la temporada 1."}},
        Caso{"SinSgaapb", Borrar("sgaapb"), "GENGAS", 1, {"Error en sgaapb" + kVacio}},
        Caso{"TergroVacio", Vaciar("tergro"), "GENTH", 1, {"Error en tergro: no tiene lineas de grupo"}},
        Caso{"QhyapSerie101", Reemplazar("qhyap", 2, "2019   1", "2019 101"), "GENHY", 1,
             {"Error en qhyap, linea 2: la serie 101 fuera de 1 a 100"}},
        Caso{"HyficSerie101", Reemplazar("hyfic", 2, "2019   1", "2019 101"), "GENHY", 1,
             {"Error en hyfic, linea 2: la serie 101 fuera de 1 a 100"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// The host exits with the first non-zero status line of the chain and names its program, also
// when later programs succeed and the driver's own status is theirs.
INSTANTIATE_TEST_SUITE_P(
    Anfitrion, EntradasDelEjemplo,
    ::testing::Values(Caso{"FallaElPrimero", Borrar("pgendm"), "GENDM", -1, {"GENDM: Error al abrir 'pgendm'."}},
                      Caso{"FallaUnoDelMedio", Borrar("pgenhy"), "GENHY", 1, {" FICHIER           : pgenhy"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST_F(Silencio, ElAnfitrionTerminaEnCeroSiNadaFalla) {
  const auto r = Host();
  EXPECT_EQ(r.estado, 0) << r.salida;
  EXPECT_EQ(r.salida.find("vorda: "), std::string::npos) << r.salida;
}

// ---- outputs that cannot be written

struct SalidaFallida {
  const char* nombre;
  const char* archivo;   // an output of the chain, left by a first run
  bool carpeta;          // a folder in its place, else the file read-only
  const char* programa;
  int32_t estado;
  std::vector<std::string> mensajes;
};

void PrintTo(const SalidaFallida& c, std::ostream* o) { *o << c.nombre; }

class SalidasDelEjemplo : public Silencio, public ::testing::WithParamInterface<SalidaFallida> {};

TEST_P(SalidasDelEjemplo, UnArchivoQueNoSePuedeEscribirHaceFallarLaCorrida) {
  const SalidaFallida& c = GetParam();
  ASSERT_EQ(Host().estado, 0);
  const std::string ruta = kCaso + c.archivo;
  const std::string antes = LeerArchivo(ruta);
  if (c.carpeta) {
    fs::remove(ruta);
    fs::create_directories(ruta);
  } else {
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  const auto r = Host(!c.carpeta);
  if (!r.permisos) GTEST_SKIP() << "file permissions do not hold for the run here (root or an administrator)";
  Verificar(Caso{c.nombre, {}, c.programa, c.estado, c.mensajes}, r);
  if (!c.carpeta) {
    EXPECT_EQ(LeerArchivo(ruta), antes) << "a read-only file is left as it was";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, SalidasDelEjemplo,
    ::testing::Values(
        SalidaFallida{"SdemtDeSoloLectura", "sdemt", false, "GENDM", -1, {"GENDM: Error al abrir 'sdemt'."}},
        SalidaFallida{"GendmCsvDeSoloLectura", "report/GENDM.CSV", false, "GENDM", -1,
               {"GENDM: Error al abrir 'report/GENDM.CSV': el reporte no se escribe."}},
        SalidaFallida{"TerMwDeSoloLectura", "C000TER.MW", false, "GENTH", 1, {"Error abriendo archivo: C000TER.MW con error: 13"}},
        SalidaFallida{"DesHidDeSoloLectura", "report/DES_HID.CSV", false, "GENHY", 1,
                      {" ERREUR: IMPOSSIBLE D OUVRIR LE FICHIER REPORT/DES_HID.CSV", " STATUT D OUVERTURE:     13"}},
        SalidaFallida{"CarpetaEnLugarDeInternosGendm", "internos/gendm", true, "GENDM", -1,
               {"Error abriendo archivo: internos\\gendm"}},
        SalidaFallida{"CarpetaEnLugarDeTerMw", "C000TER.MW", true, "GENTH", 1, {"Error abriendo archivo: C000TER.MW con error: 21"}},
        SalidaFallida{"CarpetaEnLugarDelTextoDePaliers", "fort.70", true, "GENTH", 1,
               {"Error escribiendo archivo: fort.70 en el registro 1: es una carpeta"}}),
    [](const ::testing::TestParamInfo<SalidaFallida>& i) { return std::string(i.param.nombre); });

// A full disk: no file of the run may grow past 100 kB, and "internos\gendm" needs more.
TEST_F(Silencio, DiscoLleno) {
  if (!vorda::prueba::DiscoLleno::Disponible()) GTEST_SKIP() << "no limit of a file's size on this platform";
  const auto r = Host(false, 100 * 1024);
  Verificar(Caso{"DiscoLleno",
                 {},
                 "GENDM",
                 -1,
                 {"Error escribiendo archivo: internos\\gendm en el registro ", ": el archivo pasa del tama\xF1o permitido"}},
            r);
  EXPECT_LE(fs::file_size(kCaso + "internos/gendm"), 100u * 1024u);
}

}  // namespace
