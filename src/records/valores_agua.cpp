#include "records/valores_agua.h"

namespace vorda {

constinit ValoresAgua valoresAgua;

}  // namespace vorda
