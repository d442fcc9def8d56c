// The example case after the generators, with the main model's own inputs that the case does not
// hold yet: a cvb block for each study year, empty machine limits and risk table, and the two
// files that must exist and are never read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "modeldata/prueba_carga.h"
#include "records/caso.h"
#include "run/serie_semanas.h"
#include "run/vorda.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda::prueba {

// One block of the example's grid: one group of ALT (10 intervals of 240 hm3) and MED (10 of
// 90 hm3), 121 states, every value `valor`.
inline std::string BloqueEjemplo(int32_t anio, float valor) {
  std::string b = " " + std::to_string(anio) + " 2027 2028 1 52\n 1\n 2\nALTMED\n 10 10\n 240.0 90.0\n 121\n 0 121\n 1 11\n";
  const std::string v = " " + std::to_string(valor);
  for (int i = 0; i < 52 * 121; ++i) b += v;
  return b + "\n";
}

// Weeks that do nothing: these tests look at the run's frame, not at the dispatch.
inline void SinPaso() {}
inline void SinDespacho(int32_t, int32_t& estado, char) { estado = 0; }
inline void SinBloques(char) {}
inline void SinReserva(char, int32_t) {}
inline double SinReloj() { return 0.0; }

class CasoVorda : public CasoEjemplo {
 protected:
  void SetUp() override {
    CasoEjemplo::SetUp();
    const PasosSemana p{&SinPaso, &SinDespacho, &SinBloques, &SinPaso, &SinPaso, &SinReserva, &SinReloj};
    FijarPasosParaPruebas(&p);
    for (const char* d : {"report", "sctd/internos"}) std::filesystem::create_directories(d);
    CorrerGeneradores();
    EscribirArchivo("cvb", BloqueEjemplo(2028, 2.0f) + BloqueEjemplo(2027, 1.0f));
    EscribirArchivo("control", "Sin uso\n");
    EscribirArchivo("explim", "Sin uso\n");
    EscribirArchivo("ccrestri", "Maquina Anio Codigo\nSemanas\n");
    EscribirArchivo("ftriesgo", "Region Tipo Anio\n");
    datosCaso.caso = 7;
    datosCaso.subcaso = 0;
    CapturarConsola();
    OlvidarConsola();
  }
  // Replaces the item of "pvorda" (the whole "NAME = value" text).
  void CambiarPvorda(const std::string& antes, const std::string& despues) {
    std::string s = LeerArchivo("pvorda");
    const auto i = s.find(antes);
    ASSERT_NE(i, std::string::npos) << antes;
    s.replace(i, antes.size(), despues);
    EscribirArchivo("pvorda", s);
  }
  int32_t Correr() {
    int32_t n = 5;
    return VORDA(&n);
  }
};

}  // namespace vorda::prueba
