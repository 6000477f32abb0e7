#pragma once

// The record types of the column sets a document builds, in the order it builds them.
constexpr int kColumnSetTypes[] = {7391, 7403, 7406, 7421, 7423, 9669, 9681, 9716, 7426, 8168,
                                   7428, 7430, 7432, 7434, 7372, 7405, 10196, 10225, 8518, 9361,
                                   9409, 7448, 7478, 7482, 7488, 8717, 8890, 8903, 9057};
