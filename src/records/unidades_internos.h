// The file units of the five interface files. Each generator sets its own entry when it opens
// its file for writing; the models set them again when they open the files for reading.
#pragma once

#include <cstdint>

namespace vorda {

struct UnidadesInternos {
  int32_t gendm = 0;   // "internos\gendm"
  int32_t genth = 0;   // "internos\genth"
  int32_t genhy = 0;   // "internos\genhy"
  int32_t geneo = 0;   // "internos\geneo"
  int32_t gengas = 0;  // "internos\gengas"
};
extern UnidadesInternos unidadesInternos;

}  // namespace vorda
