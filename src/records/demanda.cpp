/*
 * Holds the shared demand records, one instance each for the whole process.
 */
#include "records/demanda.h"

namespace vorda {

DatosDemanda datosDemanda;
OrdenHorasDemanda ordenHorasDemanda;
TemperaturasDemanda temperaturasDemanda;

}  // namespace vorda
