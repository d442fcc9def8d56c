/*
 * Gives the four yearly readers and the park step bodies that read nothing, change no record and
 * return 0, the success status.
 */
#include "modeldata/interface/lectores.h"

namespace vorda {

int32_t LeerGendm(int32_t*, int32_t*, int32_t*, int32_t*) { return 0; }
int32_t LeerGenth(int32_t*, int32_t*, int32_t*, int32_t*) { return 0; }
int32_t LeerGeneo(int32_t*, int32_t*, int32_t*, int32_t*) { return 0; }
int32_t LeerGenhy(int32_t*, int32_t*, int32_t*, int32_t*) { return 0; }
int32_t AgregarParquesComoMaquinas() { return 0; }

}  // namespace vorda
