// The over-cost program's own message log: one file per case under "sctd/logs", the first 20
// messages of a run also on standard output, then one line that sends the user to the file.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/texto.h"

namespace vorda {

struct EstadoLogSctd {
  Texto<30> Nombre;
  int32_t Cuenta = 0;
  // -1 while no log is open: a message is then shown but written to no file.
  int32_t Unidad = -1;
};
extern EstadoLogSctd estadoLogSctd;

// sctd/logs/C<case in three digits>_sctdLogs.log, replaced; the count starts again. The unit
// is -1 when the file cannot be opened.
void AbrirLogSctd(int32_t caso);
// One message: to the file, counted, and while the count is at most 20 to standard output; the
// 21st message shows one warning line instead. A count that would pass the largest 32-bit value
// stops the program.
void EscribirLogSctd(std::string_view texto);
// The console line with the name and the count, then the log is closed.
void CerrarLogSctd();
// Closes the log without a word (the over-cost run at its end).
void CerrarLogSctdSilencioso();

}  // namespace vorda
