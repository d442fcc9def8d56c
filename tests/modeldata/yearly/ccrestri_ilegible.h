// Files of "ccrestri" whose second record cannot be read (the first one sets CC_NORTE's power
// factors to 0.25 in 2028), shared by the tests of the reader and of the models that call it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda::prueba {

struct CasoCcrestriIlegible {
  const char* nombre;
  std::string contenido;
  int32_t estado;  // the read status
  int32_t linea;   // the bad record's first line
};

inline std::string ValoresCcrestri(int32_t n) {
  std::string s;
  for (int32_t k = 1; k <= n; ++k) s += " 0.25";
  return s;
}

inline std::vector<CasoCcrestriIlegible> CasosCcrestriIlegible() {
  const std::string primero = "h1\nh2\n'CC_NORTE' 2028 'P'" + ValoresCcrestri(52) + "\n";
  return {
      {"LetraEnUnValor",
       primero + "'CC_NORTE' 2028 'E'" + ValoresCcrestri(10) + " x" + ValoresCcrestri(41) + "\n'CC_NORTE' 2028 'E'" +
           ValoresCcrestri(52) + "\n",
       textio::kErrorLibre, 4},
      {"CortadoPorElFin", primero + "'CC_NORTE' 2028 'E'" + ValoresCcrestri(30) + "\n", textio::kErrorRegistroCortado, 4},
      {"CortadoEnVariasLineas",
       primero + "'CC_NORTE' 2028 'E'\n" + ValoresCcrestri(30) + "\n" + ValoresCcrestri(10) + "\n",
       textio::kErrorRegistroCortado, 4},
  };
}

}  // namespace vorda::prueba
