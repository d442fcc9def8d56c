/*
 * Defines the seven shared yearly tables; constinit makes compilation fail if one needed run-time
 * initialisation.
 */
#include "records/tablas_anuales.h"

namespace vorda {

constinit TablaGas tablaGas;
constinit TablaScnap tablaScnap;
constinit TablaQapprv tablaQapprv;
constinit TablaXtrmax tablaXtrmax;
constinit FactoresFact factoresFact;
constinit TablaTrcont tablaTrcont;
constinit TablaInter tablaInter;

}  // namespace vorda
