// Newton's method for systems of up to three equations, with Gauss-Jordan inversion of the Jacobian.
#pragma once

#include "core/GearPairState.h"

namespace gerolan {

// Fills newtonJ and then newtonF at the current newtonU for one equation set.
using EquationSystem = void (*)(GearPairState&, int system);

// Improves newtonU in place until the largest correction is below 1e-11. Returns false when
// the step bound is reached first (newtonU then holds the last iterate).
bool solveNewton(GearPairState& s, int n, int system, EquationSystem evaluateSystem);

// Gauss-Jordan inversion of the n x n matrix A into inv; A is not changed. A zero pivot ends
// the inversion early and inv keeps the state reached; returns false then.
bool invertMatrix(int n, const double A[3][3], double inv[3][3]);

} // namespace gerolan
