#pragma once

// Non-negative least squares (Lawson and Hanson's active-set method): minimises |A x - b|
// subject to x >= 0. A is m x n, stored column by column with leading dimension mda >= m.
// A and b are overwritten. rnorm receives the residual norm, w (n values) the dual vector;
// zz (m values) and index (n ints) are work arrays. mode: 1 solved, 2 m or n not positive
// (nothing else done), 3 iteration limit (3n) reached, the solution so far left in x.
void SolveNNLS(double* a, int mda, int m, int n, double* b, double* x, double& rnorm, double* w, double* zz,
               int* index, int& mode);
