// Results by value with three SQL arguments (the frame's macros stop at two).
#pragma once

#include "frame/adapter.h"

#ifndef VEXAL_BY_VALUE3
#define VEXAL_BY_VALUE3(name, F)                                                  \
    VEXAL_DEF_(name, F, ByValue, ::vexal::frame::TraitsOf<F>::result,             \
               (VEXAL_P_(F, 0), VEXAL_P_(F, 1), VEXAL_P_(F, 2)), (a0, a1, a2))
#endif
