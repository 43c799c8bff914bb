#pragma once
// Includes an area after its own: the order check must refuse it.

#include "core/plan/FszModel.h"
