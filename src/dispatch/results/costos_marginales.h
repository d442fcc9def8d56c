// The prices of a solved week: the marginal cost of operation and the three area prices of every
// sub-system and load block, the week's peak price PMINPI, the water value of every hydro plant,
// and the thermal offer lists of the debug levels.
#pragma once

namespace vorda {

// For SemanaActual and CronicaActual, after the week's results have been extracted: groups the
// sub-systems of each load block into islands and price areas of equal dual, prices each area
// from the thermal merit order and writes costosMarginales for that week and series only. With
// K240IMP at 1 or more it writes its debug tables to the year log, and from 10 on the offer rows
// to unit 151.
void CalcularCostosMarginales();

// The water value of every hydro plant at the stored volume of its reservoir at the week's end,
// as CalcularCostosMarginales computes it, alone.
void BuscarTramoVolumen();

}  // namespace vorda
