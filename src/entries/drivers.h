// The suite drivers: the chains of programs that a host runs.
#pragma once

#include <cstdint>

#include "records/caso.h"

namespace vorda {

// A program of the chains: program number and case number by address (only GENDM reads the
// second), status 0 for success.
using Programa = int32_t (*)(int32_t* numero, int32_t* caso);

// The programs the drivers call; an entry that is null (a program not built yet) is passed over.
struct ProgramasCadena {
  Programa GENDM = nullptr;
  Programa GENGAS = nullptr;
  Programa GENHY = nullptr;
  Programa GENTH = nullptr;
  Programa GENEO = nullptr;
  Programa VORDA = nullptr;
  Programa TAVIR = nullptr;
};
// The chain as built into the library.
ProgramasCadena CadenaDelSistema();
// Tests put stand-in programs into the chain through this; null restores the library's own.
void FijarCadenaParaPruebas(const ProgramasCadena* cadena);

void CerrarUnidades();
void vordadll(int32_t caso, int32_t subcaso, double* estado, int32_t reportes);
int32_t TAVIRDLL();

}  // namespace vorda

extern "C" {
__attribute__((visibility("default"))) void vordadll(int32_t caso, int32_t subcaso, double* estado, int32_t reportes);
__attribute__((visibility("default"))) int32_t TAVIRDLL();
}
