// GENDM's own read of keyword group PVORDA: the series tables and the shared counts go straight
// into Dimensiones, as read, without the model reader's limits and normalisations; the other
// items go to GENDM's copies. No default is set before the read.
#include "common/parametros.h"
#include "common/textio/grupos.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

PvordaGendm pvordaGendm;

void VincularPvorda(textio::GrupoClave& g) { VincularItemsPvorda(g, pvordaGendm, pvordaGendm, dimensiones); }

int32_t NumeroSeriesModelo() { return dimensiones.NZZ; }

}  // namespace vorda
