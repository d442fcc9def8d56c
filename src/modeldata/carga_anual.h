// The models' yearly loader: one study year of the interface files, of the year-bounded groups
// of "pvorda" and of the yearly inputs, with the checks that tie them together.
#pragma once

#include <cstdint>

namespace vorda {

// Loads the year for either model (the program mode changes nothing here). The models open
// every input before their first year; the caller sets SemanaInicial first. Returns 0, or 1 when
// the year cannot be used: the demand file does not cover the study years, an interface file or
// a stock file fails, a count or a chronicle choice does not fit its table, "pvorda" has a
// malformed SYSTEM or CONNEX record or no PARDEF record for the year, "xtrmax" or "trcont" names
// what the data do not hold, or a record of a yearly input could not be read.
int32_t CargarDatosAnuales(int32_t& anio);

}  // namespace vorda
