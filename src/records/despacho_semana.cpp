/*
 * Gives the weekly dispatch's side results their single storage, constant-initialised so that no
 * start-up order matters.
 */
#include "records/despacho_semana.h"

namespace vorda {

constinit Arreglo<float, 1, kDespachoBloques, 1, kDespachoSemanas, 1, kDespachoUnidades> CargaInterPalier;
constinit Arreglo<float, 1, kDespachoBloques, 1, kDespachoSemanas, 1, kDespachoCentrales> CargaInterCentral;
// The four tranche arrays have no block index, so each block's amounts replace those of the block
// before.
constinit Arreglo<float, 1, kDespachoInterconexiones> ImportacionTramo1;
constinit Arreglo<float, 1, kDespachoInterconexiones> ImportacionTramo2;
constinit Arreglo<float, 1, kDespachoInterconexiones> ExportacionTramo1;
constinit Arreglo<float, 1, kDespachoInterconexiones> ExportacionTramo2;
// The line index comes first here, whereas the inter loads put the block first.
constinit Arreglo<float, 1, kDespachoLineas, 1, kDespachoBloques> PerdidasLinea;
constinit Arreglo<float, 1, 3, 1, kDespachoUnidades> PrecioPicoUnidad;
constinit bool OrdenMeritoAvisado = false;

}  // namespace vorda
