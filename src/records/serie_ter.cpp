#include "records/serie_ter.h"

namespace vorda {

constinit SerieTER serieTER;

}  // namespace vorda
