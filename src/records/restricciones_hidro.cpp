/*
 * Defines the hydro rule tables, two of which need start values other than zero.
 */
#include "records/restricciones_hidro.h"

namespace vorda {

// Zero in QMINEXPI would read as a given minimum flow, so it starts negative.
constinit RestriccionesHidro restriccionesHidro = RestriccionesHidro::Inicial();
constinit TablaCotaVolumen tablaCotaVolumen;
constinit FamiliasRendimiento familiasRendimiento = FamiliasRendimiento::Inicial();
constinit ReglasEmbalses reglasEmbalses;
constinit ReporteReglasHidro reporteReglasHidro;
constinit Arreglo<float, 1, kReglasCentrales> CoeficienteSemanal;

}  // namespace vorda
