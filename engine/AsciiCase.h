// Kept for the reflection layer, which includes the letter-case rules under this name; they live in
// Chars.h with the engine's other character classes.
#pragma once

#include "Chars.h"
