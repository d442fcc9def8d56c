// The causes of the statuses of opens, writes and reads, in the words of the system's messages.
#include <cerrno>
#include <string>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda::textio {

// Turns a status into text for a message by a linear search of a fixed table; the result is a
// fresh string that the caller owns.
std::string CausaDeEstado(int estado) {
  struct Causa {
    int estado;
    const char* texto;
  };
  // Several statuses share one text, such as EACCES with EPERM and kErrorCampo with kErrorLibre,
  // so a text does not identify its status. EDQUOT is guarded because not every platform defines
  // it.
  static const Causa causas[] = {
      {-1, "fin de archivo"},
      {EstadoDeErrno(ENOSPC), "disco lleno"},
#ifdef EDQUOT
      {EstadoDeErrno(EDQUOT), "cuota de disco agotada"},
#endif
      {EstadoDeErrno(EFBIG), "el archivo pasa del tama\xF1o permitido"},
      {EstadoDeErrno(EACCES), "permiso denegado"},
      {EstadoDeErrno(EPERM), "permiso denegado"},
      {EstadoDeErrno(EROFS), "sistema de archivos de solo lectura"},
      {EstadoDeErrno(EISDIR), "es una carpeta"},
      {EstadoDeErrno(ENOTDIR), "no es una carpeta"},
      {EstadoDeErrno(ENOENT), "no existe"},
      {EstadoDeErrno(EIO), "error de entrada/salida"},
      {38, "abierto en otro programa"},
      {kErrorFormato, "formato invalido"},
      {kErrorCampo, "valor ilegible"},
      {kErrorFinTexto, "texto demasiado corto"},
      {kErrorNoFinito, "valor no finito"},
      {kErrorRegistroCortado, "registro cortado por el fin del archivo"},
      {kErrorLibre, "valor ilegible"},
  };
  // The first match wins, so order matters if two entries hold the same number.
  for (const Causa& c : causas)
    if (c.estado == estado) return c.texto;
  // An unlisted status keeps its number: an unlisted 7 gives "error 7".
  return "error " + std::to_string(estado);
}

}  // namespace vorda::textio
