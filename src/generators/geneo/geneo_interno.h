// What the files of the wind and solar generator share: its fixed units and its ways of
// reporting.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorda {

namespace unidades_geneo {
inline constexpr int kPgeneo = 81;
inline constexpr int kVeosem = 82;
inline constexpr int kVeotyp = 83;
inline constexpr int kEdispam = 84;
inline constexpr int kCalvpt = 88;
inline constexpr int kAxEol = 511;
inline constexpr int kAxSol = 512;
}  // namespace unidades_geneo

// A block of lines ("\n" between them) to standard output and straight to the run log's unit,
// then the error note.
void EscribirBloqueGeneo(std::string_view bloque);
// A composed line to the console and the run log through BufferMensaje, then the error note.
void LineaGeneoConNota(std::string_view linea);
// BufferMensaje as it stands to the console and the run log, then the error note.
void BufferGeneoConNota();

}  // namespace vorda
