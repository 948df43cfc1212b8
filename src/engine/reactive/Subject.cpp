/*
 * Instantiates, once, the two forms that the header declares extern.
 */
#include "engine/reactive/Subject.h"

namespace engine {

template class Subject<>;
template class Subject<bool>;

}  // namespace engine
