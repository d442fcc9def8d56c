// The classification table "sctd/input/sctdClasif" (per classification its name, number, type
// and concept, and 17 unit values: fixed cost, remunerations, variable costs) and the machine
// classifications of "sctdClasifMaqTer", "sctdClasifMaqHid" and "sctdClasifMaqRen": one index
// into the table per study year, week and machine (-1: none).
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// A value that the line does not give (the line ends early with "/", or an empty value between
// two commas); columns 18 to 20 always.
inline constexpr float kValorFaltanteClasif = -999.9f;

struct Clasificacion {
  int32_t NumeroLinea = 0;
  Texto<12> Nombre;
  int32_t Numero = 0;
  Texto<3> Tipo;
  Texto<8> Concepto;
  Arreglo<float, 1, 20> Valores;
};

// One record per data line of "sctdClasif", in file order.
struct TablaClasificaciones {
  ArregloDinamico<Clasificacion, 1> Clasificaciones;
  int32_t Cantidad = 0;
};
extern TablaClasificaciones tablaClasificaciones;

// Status 0, or 1 when the file cannot be opened or a record read (logged).
int32_t LeerSctdClasif();
// The NumeroLinea of the first record with the four keys, compared as blank-padded texts (a
// concept longer than 4 characters never matches); -1 with a log message when none.
int32_t BuscarClasificacion(const Texto<12>& nombre, int32_t numero, const Texto<3>& tipo, const Texto<4>& concepto);
// The record of an index of the machine classifications; null for -1 (or any index outside).
const Clasificacion* ClasificacionDe(int32_t indice);

// Each line sets the machine's classification from its year and week on (weeks week..52, then
// every later study year); status 0, or 1 when the file cannot be opened or a record read.
int32_t LeerClasifMaqTer();
int32_t LeerClasifMaqHid();
int32_t LeerClasifMaqRen();
void LiberarClasificaciones();

bool TieneClasifTer(int32_t indiceAnio, int32_t semana, int32_t maquina);
bool TieneClasifHid(int32_t indiceAnio, int32_t semana, int32_t maquina);
// Column 1 of the renewable machine's classification in that week; 0 with a log message when it
// has none.
float CostoFijoClasifRen(int32_t indiceAnio, int32_t semana, int32_t maquina);
// resultado(year index, month, hydro machine): availability x column 1 of the classification of
// the month's first week x HRP of the month; 0 where that week has none. Status 0, or 1 when the
// table cannot be allocated.
int32_t CalcularCostoFijoHidMensual(ArregloDinamico<float, 3>& resultado);

}  // namespace vorda
