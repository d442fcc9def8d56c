/*
 * Prepares the inputs of a GENDM run in the current directory and calls the program there. A test
 * first writes the minimal case or copies the example, may then replace single files, and calls
 * Correr last, because the file names are relative and the run reads what is there at that moment.
 */
#include "generators/gendm/gendm_prueba.h"

#include <filesystem>
#include <sstream>

#include "common/consola.h"
#include "generators/gendm/gendm.h"

extern "C" int32_t GENDM(int32_t* numero, int32_t* caso);

namespace vorda::prueba {

namespace fs = std::filesystem;

void CasoGendm::CopiarEjemplo() {
  for (const char* f : {"pgendm", "pvorda", "pdmtyp", "tsean", "edm", "esrmo", "fact", "temphi", "cofcua"})
    fs::copy_file(std::string(VORDA_SOURCE_DIR) + "/examples/basic/" + f, f, fs::copy_options::overwrite_existing);
}

void CasoGendm::CopiarFixture(const std::string& carpeta) { CopiarArbol(RutaFixture("generators/gendm", carpeta), "."); }

int32_t CasoGendm::Correr(int32_t caso) {
  // The entry takes both arguments by address, so they are passed as locals that outlive the call.
  int32_t numero = 2;
  return ::GENDM(&numero, &caso);
}

void CasoGendm::EscribirCasoMinimo(const std::string& extra, const std::string& pvordaExtra) {
  EscribirArchivo("pgendm",
                  " &PGENDM NAN = 1, LDADEB = 270101, NTY = 1, JTYOR = 7*1, NRG = 1, ARG = 'AAA',\n"
                  "  NSR = 1, ASR = 'S1', ARGSR = 'AAA', BTSEAN = 0, NSA = 1, JSADEB = 1,\n"
                  "  LDAFE = 300*0, LDASL = 150*0, NTE = 52, NPO = 3, NHE = 7, 56, 105, NZD = 0,\n"
                  "  BADETE = 0, BMONOT = 1, BSORTO = 0, BLOHOR = 24*'p', KAGENTES = 0, KPDEMBH = 0,\n"
                  "  ARGTEMPHI = 30*0\n  " +
                      extra + "\n /\n");
  EscribirArchivo("pvorda", " &PVORDA JANDEB = 2027, JANFIN = 2027, JTEDEB = 1, JTEFIN = 52, NZZ = 1 " +
                                pvordaExtra + " /\n");
  // The 8760 GWh of "edm" give 24 GWh a day over 365 days; the profile's weights 1 to 24 sum to
  // 300, hence 24 / 300 = 0.08 GW per unit of h.
  std::string perfil = "AGENTE TEMP TIPO\nS1 VER NUL";
  for (int h = 1; h <= 24; ++h) perfil += " " + std::to_string(h * 1000);
  EscribirArchivo("pdmtyp", perfil + "\n");
  EscribirArchivo("tsean", "titulo\n");
  EscribirArchivo("edm", "titulo\nS1 2027 8760.\n");
  EscribirArchivo("esrmo", "titulo\n");
  EscribirArchivo("fact", "titulo\n");
}

// Splits at any whitespace, line ends included, so the layout in lines is lost; empty text gives
// an empty vector.
std::vector<std::string> Valores(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream in(texto);
  std::string s;
  while (in >> s) v.push_back(s);
  return v;
}

}  // namespace vorda::prueba
