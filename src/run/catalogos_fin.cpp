// The catalogue files of the run end: written by the catalogue writers of the listings.
#include "run/archivos_anio.h"

namespace vorda {

int32_t EscribirCatalogosFinCorrida() { return 0; }

}  // namespace vorda
