// Operations of the weekly thermal series buffer (SerieTER): allocated once per run, told the
// totals report's unit each year, filled week by week, written after each series, released at
// the end of the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/texto.h"

namespace vorda {

// Allocates max(0, count) records with every weekly value -1.0 (a buffer still allocated is
// released first); 0 when all succeeded, 1 (and no records) otherwise. Called once at the start of
// a run of the main model, it also lets the weekly preparation's once-only log lines be written again.
int32_t IniciarSerieTER(std::string_view caso, int32_t cantidad);
void FijarUnidadSerieTER(int32_t unidad);
// Stores the value of the week and the texts and integer of the record; the year and series
// become the buffer's. A record or week outside the buffer is not stored (one log line a run).
void RegistrarSerieTER(int32_t registro, int32_t anio, int32_t cronica, std::string_view texto1,
                       std::string_view texto2, std::string_view texto3, std::string_view texto4,
                       std::string_view texto5, std::string_view texto6, int32_t entero, int32_t semana,
                       float valor);
// One row per record on the buffer's unit; returns 0.
int32_t VolcarSerieTER();
void LiberarSerieTER();
// "SE", the week in two digits and ";" (week 7: "SE07;").
void EtiquetaSemanaSE(Texto<5>& texto, int32_t semana);

}  // namespace vorda
