// What each input fault of GENDM writes, and the status it ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

// One row of the fault table. The test starts from the minimal case, which runs on valid inputs,
// and spoils it through `extra`, through one file, or through both, so that the expected lines can
// be put down to that change.
struct Falla {
  const char* nombre;
  const char* extra;    // appended to PGENDM
  const char* archivo;  // a file to rewrite ("" none; "-name" removes it)
  // Used only when `archivo` names a file to rewrite; it then replaces the whole file, title line
  // included.
  const char* contenido;
  // -1 when the fault ends the run, 0 when GENDM logs the error and still returns normally. A row
  // with 0 can therefore expect error lines too.
  int32_t estado;
  std::vector<std::string> lineas;  // log lines expected, in order (others may come between)
};

// CasoGendm supplies the run directory and the helpers, WithParamInterface the row. GoogleTest
// builds a new fixture for each row, so a file removed by one is written again for the next.
class FallasGendm : public CasoGendm, public ::testing::WithParamInterface<Falla> {};

TEST_P(FallasGendm, MensajeYEstado) {
  const Falla& f = GetParam();
  EscribirCasoMinimo(f.extra);
  const std::string archivo = f.archivo;
  // This has to follow EscribirCasoMinimo, which would otherwise write the file back. The leading
  // '-' is cut off to get the name: "-edm" would remove "edm".
  if (!archivo.empty() && archivo[0] == '-') std::filesystem::remove(archivo.substr(1));
  else if (!archivo.empty()) prueba::EscribirArchivo(archivo, f.contenido);
  EXPECT_EQ(Correr(), f.estado);
  const auto log = Log();
  // `i` counts the expected lines found so far and moves on only when a log line equals the next
  // one exactly. Lines in the wrong order thus stay unmatched: if the error note came only before
  // its message, `i` would stop at 1 of 2.
  std::size_t i = 0;
  for (const auto& l : log)
    if (i < f.lineas.size() && l == f.lineas[i]) ++i;
  // The index is tested again before the message is built, since `lineas[i]` would be past the end
  // when all were found.
  EXPECT_EQ(i, f.lineas.size()) << (i < f.lineas.size() ? "missing: " + f.lineas[i] : "");
}

// The leading space belongs to the logged line, as the comparison is exact.
const std::string kError = " ERROR EN GENDM";

// The numbers are chosen to step just outside a limit. NHE = 7, 56, 106 sums to 169 hours, and 52
// x 169 = 8788 passes 8784; NHE = 7, 0, 161 keeps the sum at 168, so only the empty block is
// reported. The 15 years from 2027 end in 2041, which leaves 2043 out. The lambda makes `nombre`
// the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Entradas, FallasGendm,
    ::testing::Values(
        Falla{"SinPgendm", "", "-pgendm", "", -1, {"GENDM: Error al abrir 'pgendm'.", kError}},
        Falla{"SinTsean", "", "-tsean", "", -1, {"GENDM: Error al abrir 'tsean'.", kError}},
        Falla{"SinFact", "", "-fact", "", -1, {"GENDM: Error al abrir 'fact'.", kError}},
        Falla{"SinGrupoPgendm", "", "pgendm", "nada\n", -1,
              {"GENDM: Error al leer 'pgendm': no tiene el grupo &PGENDM.", kError}},
        Falla{"SinGrupoPvorda", "", "pvorda", " &SYSTEM /\n", -1,
              {"GENDM: Error al leer 'pvorda': no tiene el grupo &PVORDA.", kError}},
        Falla{"DimensionNan", "NAN = 16", "", "", -1,
              {" ERREUR DE DIMENSION SUR LA VARIABLE    NAN VALEUR=  16 > DIMENSION=  15", kError}},
        Falla{"DimensionNpoNegativo", "NPO = -1", "", "", -1,
              {" ERREUR DE DIMENSION SUR LA VARIABLE    NPO VALEUR=  -1 NEGATIVE", kError}},
        Falla{"Badete", "BADETE = 1", "", "", -1,
              {"GENDM: BADETE = 1 no se admite: 0 da series aleatorias y 2 series por temperatura.", kError}},
        Falla{"Bmoene2", "BMOENE = 2", "", "", -1,
              {"GENDM: BMOENE = 2 no se admite: ningun archivo da energias semanales.", kError}},
        Falla{"TipoDeDia", "JTYOR = 1, 1, 1, 1, 1, 2, 1", "", "", -1,
              {"GENDM: JTYOR(6) = 2 fuera de los tipos de dia 1 a NTY (1).", kError}},
        Falla{"SemanaDeTemporada", "JSADEB = 53", "", "", -1, {"GENDM: JSADEB(1) = 53 fuera de las semanas 1 a 52.", kError}},
        Falla{"HorasDelAnio", "NHE = 7, 56, 106", "", "", -1,
              {"GENDM: las horas de los pasos del anio (NTE x suma de NHE = 8788) pasan de las 8784 de un anio.", kError}},
        Falla{"BloqueSinHoras", "NHE = 7, 0, 161", "", "", 0,
              {"  ERREUR EN LECTURE : NAMELIST PGENDM   DUREE DE POSTE INCORRECTE  NUMERO DU POSTE   :   2  DUREE EN HEURE    :   0",
               kError}},
        Falla{"RegionDesconocida", "ARGSR = 'BBB'", "", "", 0,
              {"  ERREUR EN LECTURE : NAMELIST PGENDM   NOM DE REGION INCORRECT  NOM DU SECTEUR    : S1        NOM DE REGION     : BBB",
               kError}},
        Falla{"AgenteDesconocidoEnPdmtyp", "", "pdmtyp", "titulo\nS9 VER NUL 24*1000.\n", 0,
              {" error en region. pdmtyp          52S9", kError}},
        Falla{"EdmNoCubreLosAnios", "NAN = 2", "", "", 0,
              {"ERREUR EN LECTURE  : ANNEE MANQUANTE. UNITE LOGIQUE: 53. ANNEE INITIALE LUE : 2027. ANNEE FINALE LUE: "
               "2027. PERIODE ETUDIEE: ANNEE INITIALE: 2027. ANNEE FINALE: 2028.",
               kError}},
        Falla{"EdmMasDe15Anios", "", "edm", "titulo\nS1 2043 1.\n", -1,
              {"GENDM: 'edm' linea 2: el anio 2043 pasa de los 15 anios de estudio desde 2027.", kError}},
        Falla{"EsrmoMalFormado", "BMOENE = 1", "esrmo", "titulo\nS1 2027 uno\n", -1,
              {"GENDM: Error al leer 'esrmo' en la linea 2.", kError}},
        Falla{"CofcuaMalFormado", "BADETE = 2", "cofcua", "titulo\nS1 x 1 0 0 0 1 0 0\n", -1,
              {"GENDM: Error al leer 'cofcua'."}},
        Falla{"TemphiSinLaUltimaCronica", "BADETE = 2, NZD = 2", "temphi", "titulo\n1 1 52*0.5\n", -1,
              {" Error en cant. de cr\xF3n. de desv\xEDo de temperatura  temphi.dat            1           2", kError,
               "GENDM: el sector S1 no tiene serie de temperatura (0) en la temporada 1.", kError}}),
    [](const ::testing::TestParamInfo<Falla>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda
